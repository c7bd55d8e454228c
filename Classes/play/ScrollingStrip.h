// An endless row of grass or trees that scrolls at another speed than the field, to give it depth.
#pragma once

#include "engine/scene/Node.h"

// One picture, repeated edge to edge.
struct GrassStrip {
    const char* image;
    float windows;  // How many window widths it covers.
    float y;
    float speed;         // Pixels on the screen for each that the field moves.
    bool sways = false;  // In a wave that runs along the strip.
};

// Four pictures in turn, at even steps.
struct TreeStrip {
    const char* images;  // "%i" takes 1 to 4.
    float spacing;
    int leastCount;
    engine::Vec2 fromCentre;  // Where a run of four starts, from the middle of the window.
    float speed;
};

class ScrollingStrip : public engine::Node {
public:
    // Null when a picture is missing or has no width.
    static ScrollingStrip* create(const GrassStrip& grass) { return engine::create<ScrollingStrip>(grass); }
    static ScrollingStrip* create(const TreeStrip& trees) { return engine::create<ScrollingStrip>(trees); }
    bool init(const GrassStrip& grass);
    bool init(const TreeStrip& trees);

    // Call whenever the map, its parent, has moved.
    void follow(float mapX);

private:
    engine::Node* addTile(const std::string& image, float x);
    void startSwaying();

    float screenX = 0;  // Where the row starts while the map is at 0.
    float period = 0;   // The length after which it looks the same.
    float speed = 1;
    float offset = 0;
};
