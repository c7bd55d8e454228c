// The base of the screens that show a row of numbered cards, with the selected one at the centre.
#pragma once

#include <optional>
#include <vector>

#include "menus/StripCard.h"
#include "velmoraCppLibs/utils/TweenEase.h"

class StripLayer : public XQLayer {
public:
    int getSelected() const { return selected; }
    StripCard* getCard(int number) const { return cards[number - layout.firstNumber]; }

    void onTouchCancelled(const engine::Touch& touch) override { onTouchEnded(touch); }

protected:
    struct Layout {
        int firstNumber = 1;
        int reach = 8;      // Cards shown on either side of the selected one.
        float nearGap = 0;  // Before the selected card.
        float nextGap = 0;  // After it.
        float farGap = 0;   // Between any other two.
    };

    // A screen creates the strip, adds its cards in order and then starts it.
    void createStrip(const Layout& stripLayout, engine::Vec2 position, int selectedNumber);
    void addCard(StripCard* card);
    void startStrip();

    int getLastNumber() const { return layout.firstNumber + static_cast<int>(cards.size()) - 1; }
    // The first visible card whose click area holds the window point.
    std::optional<int> findCardAt(engine::Vec2 point) const;

    // Selects a card in one step.
    void slideTo(int number);
    // Selects each card on the way in turn.
    void glideTo(int number, float seconds, TweenEase ease, float easeParameter = 0);
    void stopGlide();
    virtual void onSelectionChanged(int /*previous*/) {}

    // Runs every tick, and on every step of the selected card's move.
    virtual void updateAlign();

    engine::Node* stripLayer = nullptr;

private:
    float getRestingGap(int number) const;

    Layout layout;
    int selected = 0;
    std::vector<StripCard*> cards;  // Children of the strip.
};
