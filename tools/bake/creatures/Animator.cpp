/*
 * Computes where each bone stands in each frame of a motion. A `Stance` samples the motion's
 * channels, clamps the angles to the joints, places the bones and then solves the limbs. `values`
 * holds the local channels and `result` the placements derived from them, so a change to `values`
 * shows only after `place` has run. `makeFrame` lets the chains trail by aiming their links at
 * angles from earlier stances.
 */
#include "bake/creatures/Animator.h"

#include <algorithm>
#include <cmath>

namespace bake {
namespace {

// The skeleton at one moment of a motion.
class Stance {
public:
    // Bones are placed before limbs are solved, because a limb starts from where its parents carry
    // it. Limbs are solved in list order, each seeing the results of those before.
    Stance(const Skeleton& skeleton, const Motion& motion, double frame)
        : skeleton(skeleton), values(sample(motion, skeleton, frame)) {
        result.travel = motion.getTravel(frame);
        for (std::size_t bone = 0; bone < skeleton.bones.size(); ++bone) turn(bone, getAngle(bone));
        place();
        for (std::size_t limb = 0; limb < skeleton.limbs.size(); ++limb) reach(limb);
    }

    const Frame& getFrame() const { return result; }

    // Turns a bone to an angle against the ground, as far as its joint allows.
    void aim(std::size_t bone, double angle) {
        turn(bone, angle - getParentAngle(bone));
        place();
    }

private:
    double getAngle(std::size_t bone) const { return values[Skeleton::getBoneChannel(bone, Axis::r)]; }

    double getParentAngle(std::size_t bone) const {
        const auto parent = skeleton.bones[bone].parent;
        return parent ? result.bones[*parent].angle : 0;
    }

    void turn(std::size_t bone, double angle) {
        // Every change of an angle comes through here, so no joint leaves its range.
        values[Skeleton::getBoneChannel(bone, Axis::r)] = skeleton.bones[bone].range.clamp(angle);
    }

    // Runs through the bones in index order and reads the parent's new placement, so a parent must
    // come before its children in the skeleton.
    void place() {
        result.bones.resize(skeleton.bones.size());
        for (std::size_t i = 0; i < skeleton.bones.size(); ++i) {
            const Bone& bone = skeleton.bones[i];
            const Vec pivot = bone.pivot + Vec{values[Skeleton::getBoneChannel(i, Axis::x)],
                                               values[Skeleton::getBoneChannel(i, Axis::y)]};
            result.bones[i] = {
                bone.parent ? result.bones[*bone.parent].apply(pivot - skeleton.bones[*bone.parent].pivot)
                            : pivot,
                getAngle(i) + (bone.hasAbsoluteAngle ? 0 : getParentAngle(i))};
        }
    }

    // Solves one limb in a fixed order: the hock changes its length, `bend` folds and swings it,
    // `stretch` covers what is still missing, and the end bone is aimed last.
    void reach(std::size_t index) {
        const Limb& limb = skeleton.limbs[index];
        const auto get = [&](Axis axis) { return values[skeleton.getLimbChannel(index, axis)]; };
        const double grip = 1 - std::clamp(get(Axis::free), 0.0, 1.0);
        const std::size_t end = limb.bones.back();
        const Vec mark = skeleton.bones[end].pivot + Vec{get(Axis::x), get(Axis::y)};

        // Solving overwrites the angles, so the keyed ones are kept for the blend below. With
        // `free` at 0.25 the grip is 0.75, and each angle goes three quarters of the way from
        // keyed to solved.
        const std::vector<double> keyed = values;
        foldHock(limb, mark);
        bend(limb, mark);
        stretch(limb, mark, grip);
        aim(end, get(Axis::r));
        result.misses.push_back(grip < 1 ? 0 : (result.bones[end].position - mark).length());

        for (std::size_t bone : limb.bones) {
            turn(bone, std::lerp(keyed[Skeleton::getBoneChannel(bone, Axis::r)], getAngle(bone), grip));
        }
        place();
    }

    void foldHock(const Limb& limb, Vec mark) {
        const std::size_t hip = limb.bones[0];
        const double drawn = (skeleton.bones[limb.bones.back()].pivot - skeleton.bones[hip].pivot).length();
        // Positive when the mark is nearer than in the drawing. Drawn 100 long, with the mark 80
        // away and a hock of 0.5, the bone turns by 10 degrees. The limb needs at least three
        // bones.
        const double slack = drawn - (mark - result.bones[hip].position).length();
        turn(limb.bones[2], getAngle(limb.bones[2]) + limb.hock * slack);
        place();
    }

    void stretch(const Limb& limb, Vec mark, double grip) {
        const Vec miss = mark - result.bones[limb.bones.back()].position;
        if (miss.length() == 0) return;
        const std::size_t upper = limb.bones[0];
        // The slide is at most `give` long: a miss of 10 with a give of 4 moves the limb by 4 at
        // full grip. It is turned into the parent's frame, where x and y are added to the pivot.
        // The grip is applied here because the blend in `reach` covers angles only.
        const Vec slide =
            miss.rotated(-getParentAngle(upper)) * (grip * std::min(1.0, limb.give / miss.length()));
        values[Skeleton::getBoneChannel(upper, Axis::x)] += slide.x;
        values[Skeleton::getBoneChannel(upper, Axis::y)] += slide.y;
        place();
    }

    // Folds the knee until the limb is as long as the way to the mark, then swings it there from the hip.
    void bend(const Limb& limb, Vec mark) {
        const std::size_t upper = limb.bones[0];
        const std::size_t lower = limb.bones[1];
        const auto at = [&](std::size_t bone) { return result.bones[bone].position; };
        const Vec thigh = at(lower) - at(upper);
        const Vec shin = at(limb.bones.back()) - at(lower);
        const Vec way = mark - at(upper);

        // The law of cosines for the angle between thigh and shin: lengths 3 and 4 with a way of 5
        // give 0, a fold of 90 degrees. The clamp below leaves the limb straight when the mark is
        // too far, and fully folded when it is too near.
        const double cosine =
            (std::pow(way.length(), 2) - std::pow(thigh.length(), 2) - std::pow(shin.length(), 2)) /
            (2 * thigh.length() * shin.length());
        const double fold = limb.bend * toDegrees(std::acos(std::clamp(cosine, -1.0, 1.0)));
        // Takes off the fold that is already there, which includes any angle between the bones in
        // the drawing.
        turn(lower, getAngle(lower) + fold - nearestTurn(shin.angle() - thigh.angle(), 0));
        place();

        // A shoulder that turns freely takes the side that it is keyed to.
        const AngleRange& range = skeleton.bones[upper].range;
        // A limited joint aims for the middle of its range, such as 60 for 20 to 100.
        const double usual = range.isOpen() ? getAngle(upper) : (range.lower + range.upper) / 2;
        turn(upper,
             nearestTurn(getAngle(upper) + way.angle() - (at(limb.bones.back()) - at(upper)).angle(), usual));
        place();
    }

    const Skeleton& skeleton;
    std::vector<double> values;
    Frame result;
};

Frame makeFrame(const Skeleton& skeleton, const Motion& motion, int frame) {
    Stance stance(skeleton, motion, frame);
    for (const Chain& chain : skeleton.chains) {
        double delay = 0;
        for (std::size_t link : chain.bones) {
            // The delay adds up along the chain: with a lag of 2 the first link follows 2 frames
            // behind, the second 4. Links are aimed in order, since each aim subtracts the
            // parent's present angle.
            delay += chain.lag;
            const Stance earlier(skeleton, motion, motion.getEarlier(frame, delay));
            stance.aim(link, earlier.getFrame().bones[link].angle);
        }
    }
    return stance.getFrame();
}

}  // namespace

std::vector<Frame> animate(const Skeleton& skeleton, const Motion& motion) {
    std::vector<Frame> frames;
    frames.reserve(motion.frameCount);
    for (int frame = 1; frame <= motion.frameCount; ++frame)
        frames.push_back(makeFrame(skeleton, motion, frame));
    return frames;
}

}  // namespace bake
