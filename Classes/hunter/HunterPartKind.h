// What each part of the hunter is to his code, told once by the beginning of its body identifier.
#pragma once

#include <string_view>

enum class HunterPartKind {
    trunk,   // "hunterBody": with his weapon, the only part that collides while the clip moves him
    head,    // stays on his shoulders when he falls
    fur,     // worn with the first costume only
    limb,    // any other part of his body
    weapon,  // the weapon in his hand, whichever it is
    sensor,  // where a touch or a blow finds him; never drawn
};

HunterPartKind getHunterPartKind(std::string_view bodyID);
