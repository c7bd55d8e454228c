// The looks of an animal's eye, in play and on the menus.
#pragma once

class XQSprite;

namespace engine {
class Action;
}

// Large animals use pictures drawn at twice the size.
enum class EyeArt { plain, doubled };

class AnimalEye {
public:
    // Null when the picture is missing.
    static XQSprite* createSprite(EyeArt art);
    // A blink and a long open stare, without end.
    static engine::Action* createBlinking(EyeArt art);
    static engine::Action* createWince(EyeArt art);
};
