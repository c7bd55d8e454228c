/*
 * Builds the small animals that the animal tests play with, on a field whose world has no gravity.
 * A clip with 60 identical frames per label is made once per theme and takes its travels from the
 * baked file, so moves match the game while the poses stay simple. makeAnimal gives the bare
 * animal, and buildAnimal adds bodies and starts the clip; wakeBrain and runTimers then drive the
 * thinking, and describeQueue turns its decisions into text. Field values that are read during
 * building, such as the scale, have to be set first.
 */
#include "AnimalTest.h"

#include <regex>

#include <fmt/core.h>

#include "animals/ActorAnimalHead.h"
#include "animals/ClipActorAnimal.h"
#include "animals/Species.h"
#include "data/AppData.h"
#include "engine/io/Files.h"
#include "engine/render/FrameCache.h"
#include "support/Paths.h"
#include "velmoraCppLibs/scheduler/XQPassiveScheduler.h"
#include "velmoraCppLibs/utils/XQStringUtils.h"

namespace {

constexpr const char* kLabels =
    "idle base walking shakeHead shakeBody attack1 attack1_start attack1_run attack1_end attack1_kickEnd "
    "attack2 attack3_ready attack3_start attack3_act attack3_run attack3_catch attack3_catchEnd attack3_kick "
    "attack3_jump attack3_end defense1 defense2 defense2_start defense2_act defense2_end defense3 "
    "defense3_up "
    "defense3_step defense3_step1 defense3_step2 defense3_down";

// The travels of the baked clip, so that each label moves the animal as in the game.
void copyTravels(XQClipData& clip) {
    const auto baked =
        engine::readWholeFile(fmt::format("{}/app_xml/clipData_{}.xml", resourceFolder(), clip.getID()));
    // Group 1 is the label and group 2 the travel, which may be negative or have decimals. An
    // element is matched only if its travel follows the label directly.
    static const std::regex kTravel(R"re(<frames label="(\w+)" travel="(-?[\d.]+)")re");
    for (std::sregex_iterator match(baked->begin(), baked->end(), kTravel); match != std::sregex_iterator();
         ++match)
        clip.setTravel((*match)[1], std::stof((*match)[2]));
}

engine::Retained<XQPropData> makeProp(engine::Vec2 position) {
    auto prop = engine::make<XQPropData>();
    prop->setPosition(position);
    return prop;
}

XQBodyData* createBody(const std::string& bodyID, engine::Vec2 position, float scale) {
    XQBodyData* body = XQBodyData::create();
    body->setBodyID(bodyID);
    body->setImagePath("game_part.png");
    body->setBodyType(b2_dynamicBody);
    body->setPosition(position);
    body->setBodyScale(scale);
    body->setShapeAsCircle(8);
    // In Box2D, shapes that share a negative group never collide, so the parts of an animal cannot
    // push each other apart.
    body->setBodyAllGroupIndex(-1);
    body->getJointPointMp() = {{"eye", {-4, 3}}, {"naris", {-10, 0}}};
    return body;
}

}  // namespace

bool TestField::init() {
    if (!XQWorldLayer::init()) return false;
    startWorldWithGravity({0, 0}, false, false);
    return true;
}

AnimalTest::AnimalTest() : field(engine::make<TestField>()) {
    folder.writePicture("game_part.png", 16, 16);
    writeEffectSheet();
    show(field);
}

engine::Retained<XQClipData> AnimalTest::makeClip(const std::string& id) {
    auto frame = engine::make<XQFrameData>();
    frame->getPropDataMp() = {{id + "BodyA1", makeProp({0, 40})}, {id + "HeadA1", makeProp({-30, 50})}};
    auto clip = engine::make<XQClipData>();
    clip->setID(id);
    // One frame object serves every label and every frame number, so the trunk and the head keep
    // their pose throughout, and a change to that frame would show in all labels.
    for (const auto& label : XQStringUtils::getSplitVector(kLabels, ' '))
        clip->getFramesMp()[label].assign(kLabelFrames, frame);
    copyTravels(*clip);
    return clip;
}

void AnimalTest::makeAnimal(int theme, int camp) {
    // The old animal has to be gone before the next is made: its timers are cancelled, the
    // fixture's hold on it is dropped, and the pool is drained so that releases still waiting take
    // place now.
    field->getWorldScheduler()->unscheduleAll();
    animal = nullptr;
    engine::drainReleasePool();

    AppData::getInstance()->setCurrentTheme(theme);
    auto& clip = clips[theme];
    if (!clip) clip = makeClip(fmt::format("animalT{}", theme));
    field->isWooden = getSpeciesOfTheme(theme).isWooden;
    animal = getSpeciesOfTheme(theme).createAnimal(clip, field, camp);
}

void AnimalTest::buildAnimal(int theme, const std::vector<std::string>& otherParts, int camp) {
    makeAnimal(theme, camp);
    const auto addPart = [this](XQActor* part, const std::string& name, engine::Vec2 position) {
        part->setDisplayID(field->getWorldScheduler()->getNewKey());
        // The body takes the field's scale at this moment; changing field->scale later does not
        // reach parts already made.
        field->addWorldActor(part, createBody(animal->getClipData()->getID() + name, position, field->scale));
        animal->addActor(part);
    };
    addPart(ActorBase::create(), "BodyA1", {0, 40});
    addPart(ActorAnimalHead::create(), "HeadA1", {-30, 50});
    for (const auto& name : otherParts) addPart(ActorBase::create(), name, {-50, 60});
    animal->setupAnimal();
    animal->startAutoUpdate();
}

XQActor* AnimalTest::getPart(const std::string& name) const {
    return animal->getActor(animal->getClipData()->getID() + name);
}

void AnimalTest::runTimers(float seconds) {
    field->getWorldScheduler()->update(seconds);
}

void AnimalTest::wakeBrain(const std::string& label, int repeat, bool reverse) {
    runTimers(1);
    animal->play(label, repeat, reverse);
    // The brain is switched on last, once a label is playing, because it does not think while
    // nothing plays.
    animal->setIsAutoBrain(true);
}

std::string AnimalTest::describeQueue() const {
    std::string text;
    for (const auto& entry : animal->getLabelListVec()) {
        // A repeat below zero is endless, and one of 100 or more is treated alike. A queue of
        // attack3_end, a reversed walking and such a run reads "attack3_end <walking
        // attack3_run...".
        const bool isRun = entry.repeat < 0 || entry.repeat >= 100;
        text += fmt::format("{}{}{}{}", text.empty() ? "" : " ", entry.isReverse ? "<" : "", entry.label,
                            isRun ? "..." : "");
    }
    return text;
}

void AnimalTest::writeEffectSheet() {
    std::string frames;
    for (const char* name : {"game_steam", "game_animalFace_eyeA1", "game_animalFace_eyeB1",
                             "game@200x_animalFace_eyeA1", "game@200x_animalFace_eyeB1"}) {
        // Numbers have two digits, from _01 to _27, and the tests read these names back to tell
        // how far an effect has played. All entries share one small picture.
        for (int number = 1; number <= 27; ++number) {
            frames += fmt::format(
                "<key>@effect_{}_{:02}.png</key><dict><key>width</key><integer>4</integer></dict>", name,
                number);
        }
    }
    folder.write("effects.plist",
                 "<plist><dict><key>image</key><string>game_part.png</string><key>frames</key><dict>" +
                     frames + "</dict></dict></plist>");
    engine::frameCache().addSheet("effects.plist");
}

void AnimalTest::writeSounds(const std::vector<std::string>& files) {
    for (const auto& file : files) folder.write(file, "");
}
