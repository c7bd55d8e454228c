// The system alert of the desktop: a card over the scene, outside the scene graph so that it
// outlives a change of scene. Alerts wait their turn, and each is answered exactly once, to its own
// callback.
#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Node.h"

class AlertBox {
public:
    // The codes that the game expects from the Java part.
    enum class Answer { positive = -1, negative = -2, neutral = -3 };

    // An empty caption is no button.
    struct Alert {
        std::string title;
        std::string message;
        std::string negative;
        std::string positive;
        std::string neutral;
        std::function<void(Answer)> onAnswered;
    };

    struct Button {
        Answer answer;
        std::string caption;
        engine::Rect box;  // Design points.
    };

    void show(Alert alert);
    bool getIsOpen() const { return !alerts.empty(); }
    const std::vector<Button>& getButtons() const { return buttons; }

    // What to draw over the scene; null while no alert is open.
    engine::Node* getOverlay() const { return overlay; }

    // A button answers when the pointer goes down and up on it.
    void pressAt(engine::Vec2 location);
    void releaseAt(engine::Vec2 location);

    // Enter and Escape. With only one button, either presses it.
    void accept() { answerPreferring(Answer::positive); }
    void dismiss() { answerPreferring(Answer::negative); }

private:
    void build();
    std::optional<Answer> findButtonAt(engine::Vec2 location) const;
    void answerPreferring(Answer wanted);
    void answer(Answer given);

    std::deque<Alert> alerts;
    std::vector<Button> buttons;
    std::optional<Answer> pressed;
    engine::Retained<engine::Node> overlay;
};
