/*
 * Keeps a row of numbered cards lined up around the selected one. Only the selected card moves
 * itself; updateAlign derives the places of its neighbours from its position, their widths and
 * their side gaps. slideTo changes the selection and starts the move and the gap changes, and
 * glideTo drives slideTo from a tween. The cards must be added before startStrip, which sets their
 * first states and begins the alignment on every tick.
 */
#include "menus/StripLayer.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "velmoraCppLibs/scheduler/XQScheduler.h"

namespace {

constexpr char kGlideKey[] = "StripLayer::_glide";

}  // namespace

void StripLayer::createStrip(const Layout& stripLayout, engine::Vec2 position, int selectedNumber) {
    layout = stripLayout;
    selected = selectedNumber;
    stripLayer = engine::Layer::create();
    stripLayer->setPosition(position);
    addChild(stripLayer);
}

void StripLayer::addCard(StripCard* card) {
    // The place in this list gives the card its number: with a first number of -1, the third card
    // added is number 1.
    cards.push_back(card);
    stripLayer->addChild(card);
    getPauseChildVec().emplace_back(card);
    card->setMovedCallback([this] { updateAlign(); });
}

void StripLayer::startStrip() {
    // Needs at least one card, as otherwise the last number would lie below the first and the
    // clamp would have no valid range.
    selected = std::clamp(selected, layout.firstNumber, getLastNumber());
    for (int number = layout.firstNumber; number <= getLastNumber(); ++number) {
        StripCard* card = getCard(number);
        card->setSideGap(getRestingGap(number));
        if (number == selected) {
            card->initEnabled();
        } else {
            card->initDisabled();
        }
    }
    // Places the row before the first tick; the scheduled call then follows the gaps while they
    // are changing.
    updateAlign();
    XQScheduler::getInstance(this)->schedule([this](float) { updateAlign(); });
}

float StripLayer::getRestingGap(int number) const {
    if (number == selected - 1) return layout.nearGap;
    return number == selected + 1 ? layout.nextGap : layout.farGap;
}

void StripLayer::updateAlign() {
    const int lowest = std::max(selected - layout.reach, layout.firstNumber);
    const int highest = std::min(selected + layout.reach, getLastNumber());
    // Both loops work outwards, because each card is placed from a neighbour that must already be
    // in place. With the selected card at -95, widths of 190 and gaps of 10, the card before it
    // goes to -295 and the one after it to 105.
    for (int number = selected - 1; number >= lowest; --number) {
        StripCard* card = getCard(number);
        card->setPositionX(getCard(number + 1)->getPosition().x - card->getSideGap() - card->getCardWidth());
    }
    for (int number = selected + 1; number <= highest; ++number) {
        StripCard* card = getCard(number);
        const StripCard* before = getCard(number - 1);
        card->setPositionX(before->getPosition().x + before->getCardWidth() + card->getSideGap());
    }
    for (int number = layout.firstNumber; number <= getLastNumber(); ++number) {
        getCard(number)->setVisible(lowest <= number && number <= highest);
    }
}

std::optional<int> StripLayer::findCardAt(engine::Vec2 point) const {
    const engine::Vec2 onStrip = point - stripLayer->getPosition();
    for (int number = layout.firstNumber; number <= getLastNumber(); ++number) {
        const StripCard* card = getCard(number);
        if (card->getIsVisible() && card->getClickArea().contains(onStrip)) return number;
    }
    return std::nullopt;
}

void StripLayer::slideTo(int number) {
    number = std::clamp(number, layout.firstNumber, getLastNumber());
    if (number == selected) return;
    const int previous = std::exchange(selected, number);

    // The old card takes over the distance between the two, so nothing jumps as the row changes its anchor.
    getCard(previous)->setSideGap(selected > previous ? layout.nextGap : layout.nearGap);
    getCard(previous)->disable();
    getCard(selected)->enable();

    for (int other = layout.firstNumber; other <= getLastNumber(); ++other) {
        // A step by one card changes resting gaps up to two places away: going from 3 to 4, card 2
        // turns from near to far. Cards further off take the far gap at once, and so does the
        // selected card, whose own gap updateAlign does not read.
        if (other != selected && std::abs(other - selected) <= 2) {
            getCard(other)->changeGap(getRestingGap(other));
        } else {
            getCard(other)->setSideGap(layout.farGap);
        }
    }
    onSelectionChanged(previous);
}

// The tween runs over card numbers, and rounding turns it into steps: from 2 towards 5, card 3 is
// selected once the value reaches 2.5. Repeated numbers are ignored by slideTo, which also clamps
// an easing that overshoots the row.
void StripLayer::glideTo(int number, float seconds, TweenEase ease, float easeParameter) {
    XQScheduler::getInstance(this)->scheduleTween(
        [this](float value) { slideTo(static_cast<int>(std::lround(value))); }, seconds,
        static_cast<float>(selected), static_cast<float>(number), ease, easeParameter, kGlideKey);
}

void StripLayer::stopGlide() {
    XQScheduler::getInstance(this)->unschedule(kGlideKey);
}
