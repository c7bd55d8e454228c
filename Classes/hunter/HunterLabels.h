// The labels of the hunter's clip that his code plays or asks about, each named once, and the check that
// a clip has them all.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

class XQClipData;

struct HunterLabel {
    static constexpr const char* base = "base";
    static constexpr const char* walking = "walking";
    static constexpr const char* runReady = "runReady";
    static constexpr const char* run = "run";
    static constexpr const char* runFinish = "runFinish";
    static constexpr const char* throwReady = "throwReady";
    static constexpr const char* throwReadyBack = "throwReadyBack";
    static constexpr const char* throwup = "throwup";
    static constexpr const char* fail = "fail";
    static constexpr const char* failLoop = "failLoop";
    static constexpr const char* success1 = "success1";
    static constexpr const char* success2 = "success2";
    // Each is drawn for one aim, from 20 degrees to 80.
    static constexpr std::array<const char*, 4> throws = {"throw1", "throw2", "throw3", "throw4"};
    // Begins every label of the draw, the throw and the recovery.
    static constexpr const char* throwing = "throw";
};

// Where a label stands in a throw, told by how its name begins: "throw" for the draw, backing off, the throw
// and the recovery, and "throwup" for the recovery.
enum class ThrowPhase { none, drawing, backingOff, releasing, recovering };

constexpr ThrowPhase getThrowPhase(std::string_view label) {
    if (!label.starts_with(HunterLabel::throwing)) return ThrowPhase::none;
    if (label == HunterLabel::throwReady) return ThrowPhase::drawing;
    if (label == HunterLabel::throwReadyBack) return ThrowPhase::backingOff;
    return label.starts_with(HunterLabel::throwup) ? ThrowPhase::recovering : ThrowPhase::releasing;
}

// Every label that he plays, under its plain name.
inline constexpr std::array<const char*, 16> kHunterPlayedLabels = {
    HunterLabel::base,      HunterLabel::run,        HunterLabel::runReady,       HunterLabel::runFinish,
    HunterLabel::walking,   HunterLabel::throwReady, HunterLabel::throwReadyBack, HunterLabel::throws[0],
    HunterLabel::throws[1], HunterLabel::throws[2],  HunterLabel::throws[3],      HunterLabel::throwup,
    HunterLabel::success1,  HunterLabel::success2,   HunterLabel::fail,           HunterLabel::failLoop,
};

// The bow and the blowgun play frames of their own under the names of the draw and the throw: the name
// with their suffix, and "throw" with it for all four throws.
struct WeaponLabel {
    static constexpr const char* bow = "_bow";
    static constexpr const char* blowgun = "_blowgun";
    static constexpr const char* bowAim = "throwAim_bow";  // The bow arm's pose for each aim, not played.
    static constexpr std::array<const char*, 3> replaced = {
        HunterLabel::throwReady, HunterLabel::throwReadyBack, HunterLabel::throwup};
};

// Every label that the code names, with each weapon's own.
std::vector<std::string> listHunterLabels();
// Logs each of them that the clip lacks or holds no frames of, naming the clip and the label. True when none
// is missing.
bool checkHunterLabels(const XQClipData& clip);
