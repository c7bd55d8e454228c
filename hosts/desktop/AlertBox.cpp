/*
 * Paints the alert at the front of a queue and turns pointer and key input into its one answer. An
 * alert shown while another is open only joins the queue; answer() builds it once those before it
 * are gone. build() takes the drawn buttons and the boxes that are hit from one layout, so they
 * agree. Pointer and keys both end in answer(), which removes the alert before its callback runs.
 */
#include "hosts/desktop/AlertBox.h"

#include <algorithm>
#include <numbers>

#include "engine/render/gl/Bitmap.h"
#include "engine/render/gl/TextLayout.h"
#include "engine/scene/ColourLayer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"

namespace {

// Design points.
// Two buttons of 137 points share a row: content/texts/layout.toml measures their captions by it.
constexpr float kCardWidth = 320;
constexpr float kPadding = 18;
constexpr float kTextWidth = kCardWidth - 2 * kPadding;
constexpr float kGap = 10;
constexpr float kButtonHeight = 34;
constexpr float kWidestButton = 140;

constexpr engine::Rgba kShade{27, 9, 1, 150};
constexpr engine::Rgb kPaper{250, 241, 222};
constexpr engine::Rgb kPaleButton{226, 210, 180};
constexpr engine::Rgb kInk{58, 36, 24};

// Cairo works in pixels, this many to a point.
float density() {
    return engine::director().getContentScale();
}

engine::Sprite* createPainted(engine::Size pixels, const std::function<void(cairo_t*)>& painter) {
    const auto bitmap =
        engine::Bitmap::paint(static_cast<int>(pixels.width), static_cast<int>(pixels.height), painter);
    return engine::Sprite::create(engine::Texture::create(
        engine::renderer().createTexture(bitmap.width, bitmap.height, bitmap.pixels)));
}

engine::Sprite* createPlate(engine::Size size, float cornerRadius, engine::Rgb colour) {
    const engine::Size pixels = size * density();
    const double radius = cornerRadius * density();
    auto* plate = createPainted(pixels, [&](cairo_t* context) {
        constexpr double kQuarter = std::numbers::pi / 2;
        // Cairo joins each arc to the end of the one before with a straight line, so four quarter
        // circles outline the whole plate.
        cairo_arc(context, pixels.width - radius, pixels.height - radius, radius, 0, kQuarter);
        cairo_arc(context, radius, pixels.height - radius, radius, kQuarter, 2 * kQuarter);
        cairo_arc(context, radius, radius, radius, 2 * kQuarter, 3 * kQuarter);
        cairo_arc(context, pixels.width - radius, radius, radius, 3 * kQuarter, 4 * kQuarter);
        cairo_set_source_rgb(context, 1, 1, 1);
        cairo_fill(context);
    });
    plate->setColour(colour);
    return plate;
}

engine::Sprite* createText(const std::string& text, float size, bool isBold, float width,
                           engine::Rgb colour) {
    const engine::TextLayout layout(
        text, {.size = size * density(), .isBold = isBold, .wrapWidth = width * density()});
    // The bitmap is as wide as the wrap width however short the text is; only its height follows
    // the layout.
    return createPainted({width * density(), layout.getSize().height},
                         [&](cairo_t* context) { layout.paint(context, {}, colour); });
}

std::vector<AlertBox::Button> layOutButtons(const AlertBox::Alert& alert, engine::Vec2 bottomCentre) {
    std::vector<AlertBox::Button> buttons = {{AlertBox::Answer::neutral, alert.neutral},
                                             {AlertBox::Answer::negative, alert.negative},
                                             {AlertBox::Answer::positive, alert.positive}};
    std::erase_if(buttons, [](const auto& button) { return button.caption.empty(); });
    // At least one button is left, so the alert can be answered and answerPreferring() may take
    // the front one.
    if (buttons.empty()) buttons.push_back({AlertBox::Answer::positive, "OK"});

    const auto count = static_cast<float>(buttons.size());
    // The text width is 320 - 36 = 284. One button gets min(150, 294) = 150, less the gap 140; two
    // get 147, so 137 each; three get 98, so 88 each.
    const float pitch = std::min(kWidestButton + kGap, (kTextWidth + kGap) / count);
    // The last button has no gap after it: two take 2 * 147 - 10 = 284 points, so the row starts
    // 142 left of the centre.
    float left = bottomCentre.x - (pitch * count - kGap) / 2;
    for (auto& button : buttons) {
        button.box = {left, bottomCentre.y, pitch - kGap, kButtonHeight};
        left += pitch;
    }
    return buttons;
}

void place(engine::Node* child, engine::Node* parent, engine::Vec2 centre) {
    child->setPosition(centre);
    parent->addChild(child);
}

}  // namespace

void AlertBox::show(Alert alert) {
    alerts.push_back(std::move(alert));
    if (alerts.size() == 1) build();
}

void AlertBox::build() {
    const Alert& alert = alerts.front();
    std::vector<engine::Sprite*> texts;
    if (!alert.title.empty()) texts.push_back(createText(alert.title, 17, true, kTextWidth, kInk));
    if (!alert.message.empty()) texts.push_back(createText(alert.message, 14, false, kTextWidth, kInk));

    // Without texts this is 36 + 34 + 5 = 75. Each text adds its height and a gap, so the last one
    // stands 10 + 5 = 15 points above the buttons.
    float height = 2 * kPadding + kButtonHeight + kGap / 2;
    for (const auto* text : texts) height += text->getContentSize().height + kGap;

    const engine::Vec2 centre = engine::windowSize().centre();
    overlay = engine::ColourLayer::create(kShade);
    place(createPlate({kCardWidth, height}, 10, kPaper), overlay, centre);

    float top = centre.y + height / 2 - kPadding;
    for (auto* text : texts) {
        place(text, overlay, {centre.x, top - text->getContentSize().height / 2});
        top -= text->getContentSize().height + kGap;
    }

    buttons = layOutButtons(alert, {centre.x, centre.y - height / 2 + kPadding});
    for (const Button& button : buttons) {
        const bool isMain = button.answer == Answer::positive;
        place(createPlate(button.box.size, 7, isMain ? kInk : kPaleButton), overlay, button.box.centre());
        place(createText(button.caption, 13, true, button.box.size.width, isMain ? kPaper : kInk), overlay,
              button.box.centre());
    }
}

void AlertBox::pressAt(engine::Vec2 location) {
    pressed = findButtonAt(location);
}

void AlertBox::releaseAt(engine::Vec2 location) {
    // The press is forgotten wherever the pointer goes up, so sliding off a button cancels it.
    // With no press stored, a release does nothing.
    const auto wasPressed = std::exchange(pressed, std::nullopt);
    if (wasPressed && wasPressed == findButtonAt(location)) answer(*wasPressed);
}

std::optional<AlertBox::Answer> AlertBox::findButtonAt(engine::Vec2 location) const {
    for (const Button& button : buttons) {
        if (button.box.contains(location)) return button.answer;
    }
    return std::nullopt;
}

void AlertBox::answerPreferring(Answer wanted) {
    if (!getIsOpen()) return;
    const bool isOffered = std::ranges::find(buttons, wanted, &Button::answer) != buttons.end();
    // When the wanted answer has no button, the leftmost one is given: Escape on a lone OK answers
    // positive.
    answer(isOffered ? wanted : buttons.front().answer);
}

void AlertBox::answer(Answer given) {
    // Taken out first, because pop_front() destroys the alert that holds it.
    const auto onAnswered = std::move(alerts.front().onAnswered);
    alerts.pop_front();
    buttons.clear();
    // A button still held down when a key answers must not count as a press on the next alert.
    pressed.reset();
    overlay = nullptr;
    if (getIsOpen()) build();
    // Last, when the queue and the overlay are settled again, so the callback may itself show
    // another alert.
    if (onAnswered) onAnswered(given);
}
