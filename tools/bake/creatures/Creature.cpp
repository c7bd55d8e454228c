/*
 * Reads a creature's rig.toml and clip.toml into one Creature. The order matters: the looks come
 * first, buildSkeleton then makes one skeleton out of the parts of all looks, and limbs, chains
 * and labels refer to its bones. Mistakes are reported through Fields, and readCreature tests the
 * shared hasFailed flag between the stages rather than after each entry, so one run can name
 * several mistakes.
 */
#include "bake/creatures/Creature.h"

#include <fnmatch.h>
#include <algorithm>

#include <fmt/core.h>

#include "bake/Content.h"
#include "bake/core/Fields.h"
#include "bake/creatures/ClipReader.h"
#include "bake/creatures/Needs.h"

namespace bake {
namespace {

// Holds for a jointed part that no usable pattern under "limits" matches.
constexpr AngleRange kUsualLimits{-45, 45};

// Checks the keys that are given, then fills in the missing ones with the defaults below. A
// negative value is reported but still returned, as it is for readCreature to give up.
Material readMaterial(const Fields& body) {
    body.allowOnly({"friction", "restitution", "linearDamping", "angularDamping"});
    for (const std::string& key : body.getKeys()) {
        if (body.getNumber(key) < 0) body.fail(key, fmt::format("\"{}\" cannot be negative", key));
    }
    return {body.getNumber("friction", 0.6), body.getNumber("restitution", 0.1),
            body.getNumber("linearDamping", 0.1), body.getNumber("angularDamping", 1)};
}

std::vector<Look> readLooks(const Fields& rig, const std::string& folder, Content& content) {
    std::vector<Look> looks;
    const std::vector<Fields> entries = rig.getTables("look");
    if (entries.empty()) rig.fail("look", "a creature needs a [[look]]");
    for (const Fields& entry : entries) {
        entry.allowOnly({"drawing", "suffix", "pictures", "picturesOnly", "room"});
        // The first look's figure is handed to the reading of each later one, and the first look
        // itself gets null. The pointer is good only until the next push_back, which may move the
        // looks.
        std::optional<Figure> figure = readFigure(folder + "/" + entry.getText("drawing"),
                                                  looks.empty() ? nullptr : &looks[0].figure, content);
        // One figure that cannot be read empties the whole list, and readCreature then stops
        // before it builds a skeleton.
        if (!figure) return {};
        Look look{.figure = std::move(*figure),
                  .suffix = entry.getText("suffix"),
                  .isPicturesOnly = entry.getFlag("picturesOnly"),
                  .room = static_cast<int>(entry.getNumber("room"))};
        if (look.room < 0) entry.fail("room", "the room cannot be negative");
        const Fields pictures = entry.getTable("pictures");
        for (const std::string& prefix : pictures.getKeys())
            look.scalesByPrefix[prefix] = pictures.getNumber(prefix);
        // addLook makes one picture of a body part for each prefix, so without any the look would
        // have no pictures.
        if (look.scalesByPrefix.empty()) entry.fail("pictures", "a look needs its pictures");
        looks.push_back(std::move(look));
    }
    return looks;
}

// The keys are shell patterns, so "leg*" fits "legUpper". The first fitting pattern with a proper
// pair wins, in the order that getKeys gives. A bad pair is reported and the search goes on.
AngleRange findLimits(const Fields& limits, const std::string& endPart) {
    for (const std::string& pattern : limits.getKeys()) {
        if (fnmatch(pattern.c_str(), endPart.c_str(), 0) != 0) continue;
        const std::vector<double> angles = limits.getNumbers(pattern);
        if (angles.size() == 2 && angles[0] <= angles[1]) return {angles[0], angles[1]};
        limits.fail(pattern, "limits are [lower, upper]");
    }
    return kUsualLimits;
}

// A part joined head first takes the limits found under its parent's name, seen from the other
// side of the joint. The signs flip and the ends change places to keep lower before upper: [-10,
// 60] becomes [-60, 10].
AngleRange findRange(const Fields& limits, const Figure& figure, const Part& part) {
    if (!part.hasJoint) return {};
    if (!figure.isJoinedHeadFirst(part)) return findLimits(limits, part.name);
    const AngleRange ofParent = findLimits(limits, part.parent);
    return {-ofParent.upper, -ofParent.lower};
}

// Returns the index of the part's bone, adding it if needed. Looks share bones by part name, so
// the first look that has a part settles its pivot and range.
std::size_t addBone(Creature& creature, const Figure& figure, const Part& part, const Fields& limits) {
    std::vector<Bone>& bones = creature.skeleton.bones;
    if (const auto known = findNamed(bones, part.name)) return *known;
    Bone bone{.name = part.name,
              .spriteName = creature.getBodyId(part),
              .pivot = part.pivot,
              .range = findRange(limits, figure, part),
              .hasAbsoluteAngle = part.kind == PartKind::prop};
    // The parent is added before the bone itself, so a parent's index is always lower than its
    // child's. Pushing the bone first would break that order.
    if (const Part* parent = figure.findParent(part))
        bone.parent = addBone(creature, figure, *parent, limits);
    bones.push_back(std::move(bone));
    return bones.size() - 1;
}

// Empty when the entry's parts are too few, or do not each hang on the one before.
std::vector<std::size_t> readLinks(const Fields& entry, const Skeleton& skeleton, std::size_t least) {
    std::vector<std::size_t> links;
    for (const std::string& name : entry.getTexts("parts")) {
        const auto bone = findNamed(skeleton.bones, name);
        // The first part may hang on anything. Each later one must have the bone before it as its
        // direct parent, so no link of a limb or chain can be skipped.
        if (!bone || (!links.empty() && skeleton.bones[*bone].parent != links.back())) {
            entry.fail("parts", fmt::format("\"{}\" is not a part that hangs on the one before it", name));
            return {};
        }
        links.push_back(*bone);
    }
    if (links.size() >= least) return links;
    entry.fail("parts", fmt::format("this needs at least {} parts", least));
    return {};
}

void readLimbs(const Fields& limbs, Skeleton& skeleton) {
    for (const std::string& name : limbs.getKeys()) {
        const Fields entry = limbs.getTable(name);
        entry.allowOnly({"parts", "bend", "give", "hock"});
        const std::vector<std::size_t> links = readLinks(entry, skeleton, 3);
        if (links.empty()) continue;
        // The distances tested are from the first pivot to the second, and from the second to the
        // last, which need not be the third. Each must be at least 1.
        const auto isApart = [&](std::size_t a, std::size_t b) {
            return (skeleton.bones[a].pivot - skeleton.bones[b].pivot).length() >= 1;
        };
        if (!isApart(links[0], links[1]) || !isApart(links[1], links.back())) {
            entry.fail("parts", "a limb's pivots must lie apart");
        }
        // Only the sign of "bend" counts. Without it the middle of the second bone's range
        // decides: [-120, 10] adds up to -110 and gives -1, while an even [-45, 45] adds up to 0
        // and gives 1.
        const AngleRange& knee = skeleton.bones[links[1]].range;
        skeleton.limbs.push_back({name, links, entry.getNumber("bend", knee.lower + knee.upper) < 0 ? -1 : 1,
                                  entry.getNumber("give"), entry.getNumber("hock")});
    }
}

void readChains(const Fields& chains, Skeleton& skeleton) {
    for (const std::string& name : chains.getKeys()) {
        const Fields entry = chains.getTable(name);
        entry.allowOnly({"parts", "lag"});
        skeleton.chains.push_back({name, readLinks(entry, skeleton, 1), entry.getNumber("lag")});
    }
}

// Sensors get no bone of their own here, so a clip does not list them and a contact sheet places
// them by their parents.
void buildSkeleton(Creature& creature, const Fields& rig) {
    const Fields limits = rig.getTable("limits");
    for (const Look& look : creature.looks) {
        for (const Part& part : look.figure.parts) {
            if (part.kind != PartKind::sensor) addBone(creature, look.figure, part, limits);
        }
    }
    // Limbs and chains hold bone indices, so they can be read only after the parts of every look
    // have been added.
    readLimbs(rig.getTable("limb"), creature.skeleton);
    readChains(rig.getTable("chain"), creature.skeleton);
}

}  // namespace

// Both ends of a span belong to the strike: one from 5 to 8 holds at 5 and at 8, but not at 9.
bool Label::strikesAt(int frame) const {
    return std::ranges::any_of(strikes,
                               [&](FrameSpan span) { return frame >= span.first && frame <= span.last; });
}

std::optional<Creature> readCreature(const std::string& folder, Content& content) {
    Problems& problems = content.bakery.getProblems();
    const std::optional<toml::table> rigFile = readToml(folder + "/rig.toml", problems);
    const std::optional<toml::table> clipFile = readToml(folder + "/clip.toml", problems);
    // Both files are read before either is tested, so that trouble in both shows up in one run.
    if (!rigFile || !clipFile) return std::nullopt;

    bool hasFailed = false;
    const Fields rig(*rigFile, problems, hasFailed);
    rig.allowOnly({"centred", "look", "body", "limb", "chain", "limits", "needs"});
    // The id is the last part of the path, so "creatures/boar" gives "boar". Without a slash, npos
    // + 1 wraps to 0 and the whole text is the id.
    Creature creature{.id = folder.substr(folder.rfind('/') + 1),
                      .isCentred = rig.getFlag("centred"),
                      .material = readMaterial(rig.getTable("body")),
                      .looks = readLooks(rig, folder, content)};
    if (creature.looks.empty()) return std::nullopt;
    buildSkeleton(creature, rig);
    // The labels are animated on the skeleton, so a rig with mistakes stops here, before the clip
    // is looked at.
    if (hasFailed) return std::nullopt;
    creature.labels = readLabels(Fields(*clipFile, problems, hasFailed), creature.skeleton);
    if (hasFailed) return std::nullopt;

    // A creature that falls short is still handed on, so that an unfinished one can be looked at.
    checkNeeds(rig.getTable("needs"), creature);
    return creature;
}

}  // namespace bake
