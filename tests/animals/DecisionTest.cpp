// Each situation lists every plan that the animal may come to, and the animal is asked until it has
// come to all of them.
#include <set>

#include "AnimalTest.h"

namespace {

using Plans = std::set<std::string>;

// An empty side brings no space with it, so a skipped optional part leaves no trace. askForPlan
// joins its words here too, which lets expected and real plans be compared as plain strings.
std::string join(const std::string& first, const std::string& second) {
    return first.empty() || second.empty() ? first + second : first + ' ' + second;
}

// Spells out "a (b | c d) [e]": a choice in round brackets, and an optional one in square brackets.
Plans expand(std::string_view& text) {
    // Brackets are handled by recursion. `text` is a reference, so an inner call eats its part up
    // to and including the closing bracket, and the caller goes on right behind it. `branch` holds
    // the plans of the alternative being read, `all` those already closed by "|". The text "a (b |
    // c d) [e]" gives "a b", "a b e", "a c d" and "a c d e".
    Plans all;
    // One empty plan, not none, since the loops below can only extend what is there. An empty text
    // thus yields the empty plan alone.
    Plans branch{""};
    while (!text.empty()) {
        const char mark = text.front();
        const std::string word(text.substr(0, text.find_first_of(" ()[]|")));
        // On a bracket, bar or space `word` is empty; dropping at least one character keeps the
        // loop moving.
        text.remove_prefix(std::max<std::size_t>(word.size(), 1));
        if (mark == ')' || mark == ']') break;
        if (mark == '|') {
            all.merge(branch);
            branch = {""};
            continue;
        }
        // A space comes through as an empty word, and join then changes nothing. Brackets may
        // therefore touch in the strings below, but two bare labels need a space between them.
        Plans endings = mark == '(' || mark == '[' ? expand(text) : Plans{word};
        if (mark == '[') endings.insert("");
        Plans longer;
        // Pairs what has been read so far with the endings: {"a"} with {"b", "c d"} becomes {"a
        // b", "a c d"}.
        for (const auto& start : branch) {
            for (const auto& ending : endings) longer.insert(join(start, ending));
        }
        branch = longer;
    }
    // The last alternative has no "|" behind it, so it is added here, whether the text ran out or
    // a bracket closed.
    all.merge(branch);
    return all;
}

// askForPlan turns one of these into the state of the field and the animal; `calm` matches none of
// its checks.
enum Circumstance { calm, hunterDead, hunterAiming, wayBlocked, wornDown, bodyFull, headFull, bothFull };

struct Situation {
    std::string name;
    int theme;
    float distance;
    Circumstance circumstance;
    std::string plans;  // "cut" opens a plan that ends the present label's repeats.
    // Looked for as a substring, so "walking" also counts "<walking". If it is empty, no share is
    // checked.
    std::string marker = {};
    double markerOdds = 0;  // The share of plans that hold the marker, on day 50.
};

// To expand, "<" and "..." are ordinary characters of a label, so they must be spelled just as
// describeQueue writes them. A fragment that holds "|" without outer brackets, such as kCounter or
// kSwipeOrHop, has to be bracketed where it is used, or its "|" would split the plan around it.
const std::string kStroll = "(walking | <walking)";
const std::string kMaybeStroll = "[walking | <walking]";
const std::string kWindDown = "(walking | <walking | base)";
const std::string kGuardT1 = "defense3_up [defense3_step] defense3_down";
// Either step may be left out but their order is fixed, which makes four plans; kGuardT1 makes
// two.
const std::string kGuardT2 = "defense3_up [defense3_step1] [defense3_step2] defense3_down";
const std::string kCharge = "attack3_ready attack3_run...";
const std::string kKick = "attack1_start attack1_kickEnd";
const std::string kKickBack = "<attack1_kickEnd <attack1_start";
const std::string kRetreat = "(<attack1_kickEnd | <attack1_end) <attack1_start";
const std::string kRunBack = "<attack1_end <attack1_run <attack1_start";
const std::string kRun = "attack1_start attack1_run... (attack1_kickEnd | attack1_end)";
const std::string kFeint = "attack3_start attack3_end";
// Reads kKick during its own initialisation, so kKick must stay above it: strings at namespace
// scope are set up from top to bottom.
const std::string kCounter = "attack2 | " + kKick + " | defense1 | defense3";
const std::string kDisplay = "defense2_start [defense2_act] defense2_end";
const std::string kLongDisplay = "defense2_start defense2_act defense2_end";
const std::string kBeakChase = "attack3_start attack3_act attack3_run...";
const std::string kChase = "attack3_start attack3_run...";
const std::string kDefence = "(defense1 | defense2 | defense3)";
const std::string kSwipeOrHop = "defense2 | defense3 | <defense3";

// Distances one apart pin where behaviour changes: 292 allows the empty plan alone, 293 only plans
// that begin with "cut attack1". TargetFar stands for nine of them, three choices for the middle
// (none included) times three for the end.
std::vector<Situation> listTargetSituations() {
    return {
        {"TargetAboveFallenHunter", 0, 99, hunterDead, "cut <walking " + kDefence + kWindDown, "defense3",
         0.5},
        {"TargetFar", 0, 293, calm, "cut attack1 [walking | attack2] [defense3 | defense1]", "walking", 0.44},
        {"TargetAtAttackDistance", 0, 292, calm, ""},
        {"TargetClose", 0, 120, calm, "cut attack2"},
        {"TargetWithFullHead", 0, 250, headFull,
         "shakeBody [walking | <walking | defense1 | defense2] [defense3]", "walking", 0.69},
        {"TargetAimedAt", 0, 250, hunterAiming,
         "[" + kMaybeStroll + "(" + kMaybeStroll + "[" + kStroll + "| defense1] defense2 | [defense1] [" +
             kStroll + "| defense2]" + kMaybeStroll + "defense3)]"},
        {"TargetBatteredAndNear", 0, 200, wornDown,
         "[attack2]" + kMaybeStroll + "[" + kStroll + "| defense1 | defense2] attack2 | defense3 [" +
             kStroll + "| defense1] [attack2]"},
    };
}

// A bracket round a whole list adds the empty plan. GiantWornDown has three openings, none
// included, times two endings, and the empty plan as the seventh; its marker "cut" thus measures
// how often the plan is not empty. ChargerAimedAt allows at most one backward guard step,
// ChargerNear also both.
std::vector<Situation> listHeavySituations() {
    return {
        {"GiantBesideFallenHunter", 1, 240, hunterDead, ""},
        {"GiantPastFallenHunter", 1, 241, hunterDead,
         "cut attack1 (defense3_up defense3_down | defense2 | defense1)" + kWindDown, "defense3_up", 0.3},
        {"GiantFar", 1, 289, calm, "cut attack1 [attack2] [walking] [" + kGuardT1 + "]", "attack2", 0.56},
        {"GiantBlocked", 1, 250, wayBlocked, "cut attack2"},
        {"GiantWornDown", 1, 205, wornDown, "[cut [defense2 | attack1] (defense1 | attack2)]", "cut", 0.5},
        {"GiantShakesBodyFirst", 1, 250, bothFull,
         "shakeBody [attack2 | attack1 | defense2] [" + kGuardT1 + "]", "attack2", 0.56},
        {"GiantWithoutLungeRoom", 1, 204, headFull, "shakeHead [" + kGuardT1 + "| defense1]", "defense3_step",
         0.16},
        {"GiantAimedAt", 1, 250, hunterAiming,
         "[[attack2 | attack1 | <walking] ((defense1 | <walking | attack2) defense2 | [defense2]" + kGuardT1 +
             ")]",
         "defense3_up", 0.47},
        {"GiantNear", 1, 200, calm, "[walking | defense2] attack2 | <walking attack1 |" + kGuardT1, "attack1",
         0.18},

        {"ChargerAboveFallenHunter", 2, 99, hunterDead,
         "cut <walking (attack3_ready | defense2 | defense1 | defense3_up defense3_down)" + kWindDown,
         "defense2", 0.21},
        {"ChargerFar", 2, 279, calm,
         "[attack1 | attack2]" + kCharge + "| cut attack1 [attack2] [walking] [defense3_up defense3_down]",
         "attack3_run", 0.58},
        {"ChargerWornDown", 2, 250, wornDown, "[cut (" + kGuardT2 + "| attack1 | attack2)]", "defense3_up",
         0.13},
        {"ChargerShakesBodyFirst", 2, 250, bothFull, "shakeBody [attack2 | defense2] [" + kGuardT2 + "]",
         "attack2", 0.66},
        {"ChargerWithFullHead", 2, 250, headFull, "shakeHead [" + kGuardT2 + "| defense1]", "defense1", 0.25},
        {"ChargerAimedAt", 2, 250, hunterAiming,
         "[" + kCharge +
             "| [attack2 | attack1 | <walking] [attack2] ([defense1 | <walking] defense2 | [defense2] "
             "<defense3_down [<defense3_step1 | <defense3_step2] <defense3_up)]",
         "attack3_run", 0.27},
        {"ChargerNear", 2, 200, calm,
         kCharge + "| [attack1] (<defense3_down [<defense3_step1] [<defense3_step2] <defense3_up | [walking "
                   "| defense2] attack2 | [attack2] defense3_up defense3_down)",
         "attack3_run", 0.38},
    };
}

// The odds count askings, not listed plans: "attack3_run" is in one of BirdOutOfRange's seven
// plans, yet is expected in 0.4 of the answers. BirdNear is marked by "attack3_act" instead,
// because "attack3_run" would also match the plan with "<attack3_run".
std::vector<Situation> listBirdSituations() {
    // Needs its own brackets, as it is put straight behind other labels and its "|" would
    // otherwise end their plan.
    const std::string ending = "(" + kLongDisplay + "| <defense1 | defense3)";
    return {
        {"BirdPastFallenHunter", 3, 241, hunterDead,
         "cut attack1_start attack1_end (attack3_start attack3_act attack3_end |" + kLongDisplay +
             "| defense1 | defense3)" + kWindDown},
        {"BirdOutOfRange", 3, 280, calm, kKick + " " + kBeakChase + "| cut " + kRun + ending, "attack3_run",
         0.4},
        {"BirdFarButInRange", 3, 279, calm,
         "[" + kKick + "| attack2]" + kBeakChase + "| cut (" + kRun + "| [attack2]" + kKick + ")" + ending,
         "attack1_run", 0.27},
        {"BirdClose", 3, 120, calm, "cut (attack2 |" + kKick + ")", "attack2", 0.6},
        {"BirdWornDown", 3, 250, wornDown,
         "[cut (defense3 |" + kDisplay + "(" + kCounter + ") | defense1 " + kKick + "|" + kKickBack +
             " <defense3 |" + kFeint + "[attack2])]",
         "cut", 0.45},
        {"BirdShakesBodyFirst", 3, 250, bothFull,
         "shakeBody [attack2 |" + kKick + "| defense3] [<defense1 |" + kDisplay + "[" + kCounter + "]]",
         "defense2_start", 0.25},
        {"BirdWithFullHead", 3, 250, headFull,
         "shakeHead (attack2 |" + kKickBack + "| defense3) [" + kDisplay + " " + kFeint + "[" + kCounter +
             "] | defense1]",
         "attack3_start", 0.5},
        {"BirdAimedAtWithRunRoom", 3, 260, hunterAiming,
         "[[attack2 |" + kRetreat + "| <defense1]" + kBeakChase +
             "| [attack2] ([<defense3 | <defense1] attack1_start attack1_run attack1_end <defense3 | [" +
             kKickBack + "| defense1] defense3 |" + kRunBack + "| [<defense3]" + kDisplay + "[" + kCounter +
             "])]",
         "attack3_run", 0.3},
        {"BirdNear", 3, 200, calm,
         "(<defense3 |" + kRetreat + ") [attack2]" + kBeakChase + "| (" + kKick +
             "[<defense1 | <defense3] |" + kRunBack + "|" + kDisplay + "|" + kKickBack +
             "| defense3 | <defense1 | attack3_start <attack3_run attack3_end) [attack2]",
         "attack3_act", 0.4},
    };
}

// CatNear's marker keeps its dots so that plans with "<attack3_run attack3_end" stay out of the
// count. Between 240 and 239 the run before the chase gives way to an optional attack2, and
// between 201 and 200 the empty plan gives way to the full list.
std::vector<Situation> listCatSituations() {
    const std::string backOff = "<attack2 |" + kKickBack;
    return {
        {"CatAboveFallenHunter", 4, 99, hunterDead,
         "cut <walking (" + kFeint + "|" + kDefence + ")" + kWindDown, "defense1", 0.28},
        {"CatTooFarToChase", 4, 320, calm, "cut " + kRun + kDefence, "attack1_kickEnd", 0.6},
        {"CatFar", 4, 240, calm,
         "attack1_start attack1_run attack1_kickEnd " + kChase + "| cut " + kRun + kDefence, "attack3_run",
         0.4},
        {"CatFarButInRange", 4, 239, calm, "[attack2]" + kChase + "| cut [attack2]" + kKick + kDefence},
        {"CatWornDown", 4, 220, wornDown,
         "cut (defense1 " + kKick +
             "| <attack3_catchEnd attack3_jump attack3_run... | (defense2 attack1_start | <attack1_kickEnd) "
             "attack1_run... attack1_kickEnd |" +
             kKick + "[attack2]) (" + kSwipeOrHop + "| defense1)",
         "attack3_jump", 0.28},
        {"CatShakesHeadFirst", 4, 220, bothFull,
         "shakeHead [" + kSwipeOrHop + "| attack2 |" + backOff + "] [" + kFeint + "[" + kCounter +
             "] | defense1]",
         "defense2", 0.4},
        {"CatWithFullBody", 4, 220, bodyFull,
         "shakeBody [" + kSwipeOrHop + "| attack2 |" + kKick +
             "] [defense1 | attack2 | <attack2 attack1_start attack1_run attack1_kickEnd | defense3]"},
        {"CatAimedAt", 4, 220, hunterAiming,
         "[<attack2 |" + kRetreat + "| defense1]" + kChase +
             "| (<attack3_catchEnd attack3_jump attack3_end |" + kKick + ") (<defense3 | defense2) | [" +
             backOff + "| defense1] defense3 | defense2 [" + kCounter + "| defense2]",
         "attack3_jump", 0.24},
        {"CatUnnoticed", 4, 201, calm, ""},
        {"CatNear", 4, 200, calm,
         "(" + kSwipeOrHop + "|" + kRetreat + ") [attack2]" + kChase + "| (" + kKick +
             "[defense1 | <defense3] |" + backOff +
             "| defense3 | defense1 | attack3_start <attack3_run attack3_end) [attack2]",
         "attack3_run...", 0.4},
    };
}

class DecisionTest : public AnimalTest, public testing::WithParamInterface<Situation> {
protected:
    // The field is set before the animal is made and its brain woken, so that the decision meets
    // the situation. The animal is made anew for each asking.
    std::string askForPlan() {
        const Situation& situation = GetParam();
        const Circumstance circumstance = situation.circumstance;
        field->distance = situation.distance;
        field->hunter.isDeath = circumstance == hunterDead;
        field->hunter.isDrawingBack = field->hunter.isThrowReady = circumstance == hunterAiming;
        field->isBlocked = circumstance == wayBlocked;
        field->bodyWeapons = circumstance == bodyFull || circumstance == bothFull ? 5 : 2;
        field->headWeapons = circumstance == headFull || circumstance == bothFull ? 5 : 2;

        makeAnimal(situation.theme);
        animal->setShockCount(circumstance == wornDown ? 6 : 5);
        animal->setIsShock(circumstance == wornDown);
        wakeBrain();
        runTimers(1);
        // A frame repeat of 0 is written as "cut" before the queue. If the queue's text is empty,
        // the answer is "cut" alone or, with another repeat, the empty plan.
        return join(animal->getFrameRepeat() == 0 ? "cut" : "", describeQueue());
    }
};

TEST_P(DecisionTest, ComesToEveryPlanOfTheSituationAndToNoOther) {
    // A share of 0.5 taken over 1500 askings has a standard error of about 0.013, so the tolerance
    // of 0.04 below spans three of them. Fewer askings would bring more chance failures.
    constexpr int kLeastAsked = 1500;
    // Ends the wait for a plan that does not come, which is then reported as unseen.
    constexpr int kMostAsked = 60000;
    // expand eats the view that it is given, so it gets a local one; the parameter's string stays
    // whole.
    std::string_view grammar = GetParam().plans;
    const Plans allowed = expand(grammar);

    Plans unseen = allowed;
    int asked = 0;
    int marked = 0;
    for (; asked < kLeastAsked || (!unseen.empty() && asked < kMostAsked); ++asked) {
        const std::string plan = askForPlan();
        ASSERT_TRUE(allowed.contains(plan)) << plan;
        unseen.erase(plan);
        if (plan.find(GetParam().marker) != std::string::npos) ++marked;
    }
    EXPECT_THAT(unseen, testing::IsEmpty());
    // An empty marker is found in any plan, so `marked` would equal `asked` and the share would
    // say nothing.
    if (!GetParam().marker.empty()) {
        EXPECT_NEAR(1.0 * marked / asked, GetParam().markerOdds, 0.04);
    }
}

// GoogleTest ends the test's name with this; it must be unique within the suite and hold only
// letters, digits and underscores.
const auto kByName = [](const auto& info) { return info.param.name; };
INSTANTIATE_TEST_SUITE_P(Target, DecisionTest, testing::ValuesIn(listTargetSituations()), kByName);
INSTANTIATE_TEST_SUITE_P(Heavy, DecisionTest, testing::ValuesIn(listHeavySituations()), kByName);
INSTANTIATE_TEST_SUITE_P(Bird, DecisionTest, testing::ValuesIn(listBirdSituations()), kByName);
INSTANTIATE_TEST_SUITE_P(Cat, DecisionTest, testing::ValuesIn(listCatSituations()), kByName);

}  // namespace
