/*
 * Turns a clip's tables of poses and labels into named runs of frames. For each label,
 * `ClipReader` fills a `Motion` with key tracks, steps, strides and waves, and `animate` makes the
 * frames from it. Everything is stored by channel, the number of one axis of one bone or limb,
 * which the skeleton finds from a name. Most faults are reported and replaced by a fallback, so
 * that reading goes on and one pass can find several.
 */
#include "bake/creatures/ClipReader.h"

#include <algorithm>
#include <cmath>
#include <map>

#include <fmt/core.h>

#include "bake/core/Fields.h"

namespace bake {
namespace {

using Pose = std::map<std::size_t, double>;  // Values by channel.

constexpr const char* kBasePose = "base";
constexpr int kMaxPoseDepth = 16;  // Only poses that start from each other nest deeper.
constexpr double kMaxFrameCount = 2000;
// The order matters: `addAxisValues` matches the list [x, y, angle] to the first three entries.
constexpr std::pair<const char*, Axis> kAxes[] = {
    {"x", Axis::x}, {"y", Axis::y}, {"r", Axis::r}, {"free", Axis::free}};
constexpr std::pair<std::string_view, Ease> kEases[] = {
    {"smooth", Ease::smooth}, {"linear", Ease::linear}, {"in", Ease::in},    {"out", Ease::out},
    {"inOut", Ease::inOut},   {"back", Ease::back},     {"hold", Ease::hold}};

Ease readEase(const Fields& key) {
    const std::string name = key.getText("ease", "smooth");
    for (const auto& [known, ease] : kEases) {
        if (name == known) return ease;
    }
    key.fail("ease", fmt::format("\"{}\" is not an ease", name));
    // The fallback lets the rest of the label be read after the report.
    return Ease::smooth;
}

// The whole label when the key is absent.
FrameSpan readSpan(const Fields& fields, const char* key, const Motion& motion) {
    // Both ends must lie within the label and the first must be the smaller. Anything else is
    // reported and gives the whole label.
    const std::vector<double> ends = fields.getNumbers(key);
    const FrameSpan whole{1, motion.getEndFrame()};
    if (ends.empty()) return whole;
    if (ends.size() == 2 && ends[0] >= 1 && ends[0] < ends[1] && ends[1] <= whole.last)
        return {ends[0], ends[1]};
    fields.fail(key, fmt::format("\"{}\" needs two rising frames of the label", key));
    return whole;
}

// The value `share` of the way through the list.
double spread(const std::vector<double>& values, double share) {
    // The list must not be empty. For the values 0, 10, 40 and a share of 0.75 the place is 1.5,
    // halfway from 10 to 40, which gives 25. At a share of 1 floor and ceil both pick the last
    // value, so nothing past the end is read.
    const double place = share * (values.size() - 1);
    return std::lerp(values[std::floor(place)], values[std::ceil(place)], place - std::floor(place));
}

// Keeps the track sorted by frame with one key to a frame, so a later key replaces an earlier one
// at the same frame. `readTracks` relies on this to lay poses over each other.
void setKey(std::vector<Key>& track, const Key& key) {
    std::erase_if(track, [&](const Key& other) { return other.frame == key.frame; });
    track.insert(std::ranges::upper_bound(track, key.frame, {}, &Key::frame), key);
}

class ClipReader {
public:
    // The skeleton is held by reference and must outlive the reader.
    ClipReader(const Fields& clip, const Skeleton& skeleton)
        : poses(clip.getTable("pose")), skeleton(skeleton) {}

    std::optional<Motion> readMotion(const Fields& label) const {
        label.allowOnly({"frames", "loop", "from", "to", "keys", "travel", "travelAt", "travelPower", "steps",
                         "gait", "waves"});
        const double frameCount = label.getNumber("frames");
        // The count is checked first because the spans and tracks below are measured against it.
        // It is the one fault that gives up the label.
        if (frameCount < 2 || frameCount > kMaxFrameCount) {
            label.fail("frames", fmt::format("a label has from 2 to {} frames", kMaxFrameCount));
            return std::nullopt;
        }
        Motion motion{.frameCount = static_cast<int>(frameCount),
                      .isLoop = label.getFlag("loop"),
                      .travel = label.getNumber("travel")};
        // The frame count and loop flag must be set by now, since `readSpan` asks the motion for
        // its end frame. `readSteps` likewise needs the travel.
        motion.travelSpan = readSpan(label, "travelAt", motion);
        motion.travelPower = label.getNumber("travelPower", 1);
        readTracks(label, motion);
        readSteps(label, motion);
        readGait(label.getTable("gait"), motion);
        for (const Fields& wave : label.getTables("waves")) readWave(wave, motion);
        return motion;
    }

private:
    // The pose that `key` of `user` names.
    Pose findPose(const Fields& user, const char* key, int depth = 0) const {
        const std::string name = user.getText(key, kBasePose);
        Pose pose;
        // The base pose starts with 0 in each channel, so it is complete even if the clip says
        // nothing about it. Another pose holds just what it names, plus what it takes over through
        // its own "pose" key.
        if (name == kBasePose) {
            for (std::size_t channel = 0; channel < skeleton.getChannelCount(); ++channel) pose[channel] = 0;
        } else if (!poses.find(name) || depth > kMaxPoseDepth) {
            user.fail(key, fmt::format("the pose \"{}\" is missing, or starts from itself", name));
            return pose;
        }
        // The base branch above has no depth test, so this one ends the descent when the base pose
        // starts from itself.
        if (depth <= kMaxPoseDepth) addValues(poses.getTable(name), pose, depth + 1);
        return pose;
    }

    // Later writes win: first the pose that this one starts from, then chains, then single bones
    // and limbs. Channels that are not named stay out of `pose`, or keep what they had. Both poses
    // and the entries of "keys" are read here, which is why "at" and "ease" are passed over.
    void addValues(const Fields& fields, Pose& pose, int depth = 0) const {
        if (fields.find("pose")) {
            for (const auto& [channel, value] : findPose(fields, "pose", depth)) pose[channel] = value;
        }
        // Chains come first, so that one of their links may be given a value of its own.
        for (const Chain& chain : skeleton.chains) addChainValues(fields, chain, pose);
        for (const std::string& name : fields.getKeys()) {
            if (const auto bone = findNamed(skeleton.bones, name)) {
                addAxisValues(fields, name, Skeleton::getBoneChannel(*bone, Axis::x), pose);
                checkRange(fields, name, *bone, pose);
            } else if (const auto limb = findNamed(skeleton.limbs, name)) {
                addAxisValues(fields, name, skeleton.getLimbChannel(*limb, Axis::x), pose);
            } else if (name != "pose" && name != "at" && name != "ease" &&
                       !findNamed(skeleton.chains, name)) {
                fields.fail(name, fmt::format("\"{}\" is not a part, limb or chain", name));
            }
        }
    }

    void addChainValues(const Fields& fields, const Chain& chain, Pose& pose) const {
        const std::vector<double> angles = fields.getNumbers(chain.name);
        if (angles.empty()) return;
        for (std::size_t link = 0; link < chain.bones.size(); ++link) {
            // Spaces the links evenly from 0 to 1, so the angles 0 and 20 over three links give 0,
            // 10 and 20. The lower limit of 1 keeps a chain of one link from dividing by zero; it
            // takes the first angle.
            const double share = link / std::max(chain.bones.size() - 1.0, 1.0);
            pose[Skeleton::getBoneChannel(chain.bones[link], Axis::r)] = spread(angles, share);
            checkRange(fields, chain.name, chain.bones[link], pose);
        }
    }

    // A single number is an angle, while a list starts with x and y. A table sets just the axes it
    // names and is the one form that can set "free". The channels of a thing must follow each
    // other in the order of `Axis`, because the axis is added to the first channel.
    static void addAxisValues(const Fields& fields, const std::string& name, std::size_t firstChannel,
                              Pose& pose) {
        const auto set = [&](Axis axis, double value) {
            pose[firstChannel + static_cast<std::size_t>(axis)] = value;
        };
        if (fields.find(name)->is_table()) {
            const Fields axes = fields.getTable(name);
            axes.allowOnly({"x", "y", "r", "free"});
            for (const auto& [key, axis] : kAxes) {
                if (axes.find(key)) set(axis, axes.getNumber(key));
            }
            return;
        }
        const std::vector<double> values = fields.getNumbers(name);
        if (values.size() == 1) {
            set(Axis::r, values[0]);
        } else if (values.size() == 2 || values.size() == 3) {
            for (std::size_t i = 0; i < values.size(); ++i) set(kAxes[i].second, values[i]);
        } else {
            fields.fail(name, "a value is an angle, [x, y] or [x, y, angle]");
        }
    }

    void checkRange(const Fields& fields, const std::string& key, std::size_t index, const Pose& pose) const {
        const Bone& bone = skeleton.bones[index];
        const auto angle = pose.find(Skeleton::getBoneChannel(index, Axis::r));
        // Clamping changes an angle only if it is out of range, so an unchanged one passes. The
        // pose keeps its value even when it is reported.
        if (angle == pose.end() || bone.range.clamp(angle->second) == angle->second) return;
        fields.fail(key, fmt::format("\"{}\" turns from {} to {}, not to {}", bone.name,
                                     bone.range.lower + 0.0, bone.range.upper + 0.0, angle->second));
    }

    void readTracks(const Fields& label, Motion& motion) const {
        motion.tracks.resize(skeleton.getChannelCount());
        const auto addKeys = [&](const Pose& pose, double frame, Ease ease = Ease::smooth) {
            for (const auto& [channel, value] : pose) setKey(motion.tracks[channel], {frame, value, ease});
        };
        // "pose" is not among the keys that a label may have, so this gives the base pose, which
        // has a value for each channel.
        const Pose base = findPose(label, "pose");
        for (const auto& [key, frame] : {std::pair{"from", 1.0}, std::pair{"to", motion.getEndFrame()}}) {
            // The base goes in first and the named pose replaces it where it has values. A pose
            // that names only an arm thus leaves the other channels at the base, and each track
            // gets a key at both ends.
            addKeys(base, frame);
            addKeys(findPose(label, key), frame);
        }
        for (const Fields& key : label.getTables("keys")) {
            const double frame = key.getNumber("at");
            if (frame < 1 || frame > motion.getEndFrame())
                key.fail("at", "a key is \"at\" a frame of its label");
            Pose pose;
            // Only the channels that the entry names get a key, so the others run on through this
            // frame undisturbed.
            addValues(key, pose);
            addKeys(pose, frame, readEase(key));
        }
        if (!motion.isLoop) return;
        // A loop must end as it began, so the start value replaces what "to" gave for the last
        // key.
        for (std::vector<Key>& track : motion.tracks) track.back().value = track.front().value;
    }

    std::optional<std::size_t> findLimb(const Fields& fields, const std::string& key,
                                        const std::string& name) const {
        const auto limb = findNamed(skeleton.limbs, name);
        if (!limb) fields.fail(key, fmt::format("\"{}\" is not a limb", name));
        return limb;
    }

    void readSteps(const Fields& label, Motion& motion) const {
        const std::vector<Fields> steps = label.getTables("steps");
        for (const Fields& step : steps) {
            step.allowOnly({"limb", "at", "by", "lift", "roll"});
            const std::string name = step.getText("limb");
            const auto limb = findLimb(step, "limb", name);
            if (!limb) continue;
            // What the limb's steps leave of the travel is shared among those without "by". With a
            // travel of 90 and three steps, one of them "by" 30, the other two get 30 each. The
            // limit of 1 below avoids dividing by zero when each step has its own "by".
            double rest = motion.travel;
            int sharerCount = 0;
            for (const Fields& other : steps) {
                if (other.getText("limb") != name) continue;
                rest -= other.getNumber("by");
                if (!other.find("by")) ++sharerCount;
            }
            motion.steps.push_back({*limb, readSpan(step, "at", motion),
                                    step.getNumber("by", rest / std::max(sharerCount, 1)),
                                    step.getNumber("lift"), step.getNumber("roll")});
        }
    }

    void readGait(const Fields& gait, Motion& motion) const {
        gait.allowOnly({"stance", "lift", "roll", "phase"});
        const double stance = gait.getNumber("stance", 0.5);
        if (stance <= 0 || stance >= 1) gait.fail("stance", "the stance lies between 0 and 1");
        const Fields phases = gait.getTable("phase");
        // Only limbs listed under "phase" stride, so a label without a gait adds nothing. All of
        // them share the stance, lift and roll and differ in phase.
        for (const std::string& name : phases.getKeys()) {
            if (const auto limb = findLimb(phases, name, name)) {
                motion.strides.push_back(
                    {*limb, phases.getNumber(name), stance, gait.getNumber("lift"), gait.getNumber("roll")});
            }
        }
    }

    // The x channel of each thing that the name stands for.
    std::vector<std::size_t> findTargets(const std::string& name) const {
        if (const auto bone = findNamed(skeleton.bones, name))
            return {Skeleton::getBoneChannel(*bone, Axis::x)};
        if (const auto limb = findNamed(skeleton.limbs, name))
            return {skeleton.getLimbChannel(*limb, Axis::x)};
        std::vector<std::size_t> channels;
        if (const auto chain = findNamed(skeleton.chains, name)) {
            for (std::size_t link : skeleton.chains[*chain].bones) {
                channels.push_back(Skeleton::getBoneChannel(link, Axis::x));
            }
        }
        return channels;
    }

    void readWave(const Fields& wave, Motion& motion) const {
        wave.allowOnly({"on", "x", "y", "r", "cycles", "phase", "at"});
        const std::vector<std::size_t> targets = findTargets(wave.getText("on"));
        // No targets means that the name is unknown, and the loop below then adds nothing.
        if (targets.empty()) wave.fail("on", "a wave is \"on\" a part, limb or chain");
        for (std::size_t target : targets) {
            for (const auto& [key, axis] : kAxes) {
                if (!wave.find(key)) continue;
                // One wave is added for each target and each axis given: "x" and "r" on a chain of
                // five links make ten, all with the same span, cycles and phase.
                motion.waves.push_back({target + static_cast<std::size_t>(axis), readSpan(wave, "at", motion),
                                        wave.getNumber(key), wave.getNumber("cycles", 1),
                                        wave.getNumber("phase")});
            }
        }
    }

    Fields poses;
    const Skeleton& skeleton;
};

}  // namespace

std::vector<Label> readLabels(const Fields& clip, const Skeleton& skeleton) {
    clip.allowOnly({"pose", "label"});
    const ClipReader reader(clip, skeleton);
    const Fields entries = clip.getTable("label");
    std::vector<Label> labels;
    for (const std::string& name : entries.getKeys()) {
        const Fields entry = entries.getTable(name);
        const bool isReversed = entry.find("reverse") != nullptr;
        // A reversed label borrows the motion of the label it names, and any other label is its
        // own source. The source is read as a motion directly, so a second "reverse" is not
        // followed.
        const std::string source = entry.getText("reverse", name);
        if (isReversed) entry.allowOnly({"reverse"});
        if (!entries.find(source)) {
            entry.fail("reverse", fmt::format("there is no label \"{}\"", source));
        } else if (const std::optional<Motion> motion = reader.readMotion(entries.getTable(source))) {
            labels.push_back({.name = name,
                              .place = entry.getPlace(),
                              .frames = animate(skeleton, *motion),
                              .travel = isReversed ? -motion->travel : motion->travel});
            // The motion is animated forwards first and the finished frames are turned round, so
            // chains trail as they do in the source, only played backwards.
            if (isReversed) std::ranges::reverse(labels.back().frames);
        }
    }
    return labels;
}

}  // namespace bake
