/*
 * Writes one label's figures as text. First come the limbs that miss their marks; then, when the
 * label has strikes, a table with one row a frame. For a row, the body's outlines are placed by
 * that frame's bones, and their edges are scanned for how far left they reach below two heights
 * and for their lowest point. Distances are kept as negated coordinates, so that one "largest so
 * far" type serves left and down alike.
 */
#include "bake/creatures/Report.h"

#include <cmath>

#include <fmt/core.h>

namespace bake {
namespace {

constexpr double kHunterHeight = 70;
constexpr double kLowHeight = 25;  // Still below the hunter's head when the animal is at its largest.
constexpr double kNoticeableMiss = 0.75;

// Starts at minus infinity, so the first finite candidate wins and "-" stays when there was none.
// On a tie the earlier part keeps its place.
struct Extreme {
    double value = -HUGE_VAL;
    std::string part = "-";

    void consider(double candidate, const std::string& name) {
        if (candidate > value) *this = {candidate, name};
    }
};

// Reach is measured to the left, where an animal's hunter stands.
struct Extent {
    Extreme reach;
    Extreme lowReach;
    Extreme depth;

    void addEdge(Vec from, Vec to, const std::string& part) {
        depth.consider(-from.y, part);
        for (const auto& [extreme, height] :
             {std::pair{&reach, kHunterHeight}, std::pair{&lowReach, kLowHeight}}) {
            // Testing the start alone is enough, since the outline is closed and each corner
            // starts one edge.
            if (from.y <= height) extreme->consider(-from.x, part);
            // Also rules out level edges, which would divide by zero below.
            if ((from.y < height) == (to.y < height)) continue;
            // An edge from (-40, 60) to (-60, 80) crosses 70 halfway, at x = -50, and so reaches
            // 50.
            extreme->consider(-std::lerp(from.x, to.x, (height - from.y) / (to.y - from.y)), part);
        }
    }
};

Extent measure(const Skeleton& skeleton, const Figure& figure, const Frame& frame) {
    Extent extent;
    for (const Part& part : figure.parts) {
        if (part.kind != PartKind::body) continue;
        for (const Fixture& fixture : part.fixtures) {
            // Relies on a body part bearing the name of a bone.
            const Outline corners =
                placeFixture(fixture, part, frame.bones[*findNamed(skeleton.bones, part.name)]);
            for (std::size_t i = 0; i < corners.size(); ++i) {
                extent.addEdge(corners[i], corners[(i + 1) % corners.size()], part.name);
            }
        }
    }
    return extent;
}

std::string describeMisses(const Skeleton& skeleton, const Label& label) {
    std::string text;
    for (std::size_t limb = 0; limb < skeleton.limbs.size(); ++limb) {
        Extreme worst;
        int count = 0;
        for (std::size_t i = 0; i < label.frames.size(); ++i) {
            // Here the "part" is the frame's number, counted from 1.
            worst.consider(label.frames[i].misses[limb], std::to_string(i + 1));
            if (label.frames[i].misses[limb] > kNoticeableMiss) ++count;
        }
        if (count == 0) continue;
        text += fmt::format("  {} misses its mark in {} frames, by {:.1f} at frame {}\n",
                            skeleton.limbs[limb].name, count, worst.value, worst.part);
    }
    return text;
}

}  // namespace

std::string writeReport(const Creature& creature, const Look& look, const Label& label) {
    std::string text = fmt::format("{}: {} frames\n{}", label.name, label.frames.size(),
                                   describeMisses(creature.skeleton, label));
    if (label.strikes.empty()) return text;
    text += fmt::format("  frame  travel   reach below {}   reach below {}   lowest point\n", kHunterHeight,
                        kLowHeight);
    for (std::size_t i = 0; i < label.frames.size(); ++i) {
        const auto [reach, lowReach, depth] = measure(creature.skeleton, look.figure, label.frames[i]);
        // Depth is negated back into a height.
        text += fmt::format("  {:4}{}  {:6.1f}  {:6.1f} {:8}  {:6.1f} {:8}  {:6.1f} {}\n", i + 1,
                            label.strikesAt(i + 1) ? '*' : ' ', label.frames[i].travel, reach.value,
                            reach.part, lowReach.value, lowReach.part, -depth.value, depth.part);
    }
    return text;
}

// A radius above zero makes the first point a circle's centre. Corners are taken relative to the
// part's pivot before the bone's placement moves them.
Outline placeFixture(const Fixture& fixture, const Part& part, const Placement& placement) {
    Outline corners = fixture.points;
    if (fixture.radius > 0) {
        corners.clear();
        for (std::size_t i = 0; i < kMaxOutlinePoints; ++i) {
            corners.push_back(fixture.points[0] +
                              Vec{fixture.radius, 0}.rotated(360.0 * i / kMaxOutlinePoints));
        }
    }
    for (Vec& corner : corners) corner = placement.apply(corner - part.pivot);
    return corners;
}

}  // namespace bake
