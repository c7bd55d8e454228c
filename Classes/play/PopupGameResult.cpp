/*
 * Shows how a round ended, in a series of timed steps. The outcome is settled first, because the
 * contents and the menu are chosen by it. After the slide the data is saved and the score counts
 * up, and later the score side and the rank line start to take turns in one place. Both of these
 * are built before the first exchange, which needs them.
 */
#include "play/PopupGameResult.h"

#include <string>

#include "data/AppData.h"
#include "data/Progress.h"
#include "engine/actions/Actions.h"
#include "play/GameLayer.h"
#include "ui/IvoryUI.h"
#include "ui/ScreenParts.h"
#include "velmoraCppLibs/audio/XQAudio.h"
#include "velmoraCppLibs/display/XQAlignmentImageFont.h"
#include "velmoraCppLibs/display/XQDisplayUtils.h"
#include "velmoraCppLibs/scheduler/XQScheduler.h"

namespace act = engine::actions;

namespace {

AppData& getData() {
    return *AppData::getInstance();
}

using ScreenParts::createPicture;
using ScreenParts::fromCentre;

constexpr float kArrivalSeconds = 0.5F;  // By then the popup has slid in.
constexpr float kLineY = -52;
constexpr int kDaysBetweenRatingRequests = 20;

const ThemeData& getThemeRecord() {
    return *getData().getCurrentThemeData();
}

// Higher scores count for longer: 10 takes 0.2 seconds, 11 takes 0.5, 50 takes 0.7 and 51 a full
// second.
float getTrainingCountSeconds(int score) {
    if (score <= 10) return 0.2F;
    if (score <= 20) return 0.5F;
    return score <= 50 ? 0.7F : 1;
}

// A 1 is narrow, and needs room beside it.
float getDaySpacing(int day) {
    // Two ones side by side need the most room. Days up to 19 get 10, and from 20 on it is 4, even
    // for 21.
    if (day == 11) return 20;
    return day <= 19 ? 10 : 4;
}

XQSprite* createLabel(const std::string& file) {
    return ScreenParts::createText(file, {0, ScreenParts::getTextRaise(file)}, {0, 0});
}

void crossFade(engine::Node* from, engine::Node* to) {
    XQDisplayUtils::effectFadeOut(from, 0.3F);
    XQDisplayUtils::effectFadeIn(to, 0.3F, 0.15F);
}

}  // namespace

bool PopupGameResult::init(GameLayer* round) {
    if (!PopupAbstract::init()) return false;
    gameLayer = round;
    const AppData* data = &getData();
    // The training theme keeps the default outcome whatever the success flag says, so later code
    // can tell the camp by the outcome alone.
    if (data->getCurrentTheme() != kTrainingTheme)
        outcome = data->getIsPlayedGameSuccess() ? Outcome::won : Outcome::lost;
    createBackground();
    createElements();
    createMenu();
    return true;
}

void PopupGameResult::createBackground() {
    background = createPicture("popup_bgA.png", fromCentre(0, 3));
    addChild(background);
}

void PopupGameResult::createElements() {
    // Held back until the popup has arrived, so that the saving does not fall into the slide.
    after(kArrivalSeconds, [] { getData().saveUserGameData(); });
    outcome == Outcome::training ? createTrainingContent() : createDayContent();
    createRankLine();
    after(kArrivalSeconds, [this] { askForRating(); });
    // On a won day the count runs from 0.5 to 1.5 seconds, so it is over before the score side
    // first fades out at 2.5. A lost day has nothing to count and can start after 1.
    after(getData().getIsPlayedGameSuccess() ? 2.5F : 1, [this] { startSwapping(); });
}

void PopupGameResult::createTrainingContent() {
    addChild(createPicture("popup_ribbonGameOver.png", fromCentre(0, 87)));
    addChild(createPicture("popup_labelScore.png", fromCentre(0, 44)));
    XQAlignmentImageFont* number = addBigNumber(4, 0.7F, 3, 0);
    XQAlignmentLayer* best = addLine("popup_labelBestScore.png", 0, getThemeRecord().getBestScore()).layer;
    scoreSide = best;

    const int score = getThemeRecord().getLastScore();
    // The number already reads 0, so there is nothing to count, and without countUp no ivory flies
    // from here.
    if (score <= 0) return;
    // The line is passed without a layer, which makes countUp leave out the centring.
    after(kArrivalSeconds, [=, this] { countUp({.number = number}, getTrainingCountSeconds(score)); });
    // An equal score passes too, so the test also holds if the stored best already includes this
    // round. By 2 seconds the count is over, as it starts at 0.5 and lasts 1 at most.
    if (score >= getThemeRecord().getBestScore()) after(2, [=, this] { showNewBest(best); });
}

void PopupGameResult::createDayContent() {
    const int day = getData().getCurrentLevel();
    addChild(createPicture("popup_decoSpear.png", fromCentre(9, 6)));
    addChild(createPicture(outcome == Outcome::won ? "popup_ribbonSuccess.png" : "popup_ribbonFail.png",
                           fromCentre(0, 87)));
    addChild(createPicture("popup_labelDay.png", fromCentre(0, 47)));
    addBigNumber(6, 1, getDaySpacing(day), day);

    if (outcome == Outcome::won) {
        const Line total = addLine("popup_labelTotalScore.png", 0, 0);
        // Blank until the count begins, so that no 0 stands there while the popup slides in.
        total.number->writeString("");
        scoreSide = total.layer;
        after(kArrivalSeconds, [this, total] { countUp(total, 1); });
    } else {
        const std::string message = "popup_messageRetry.png";
        scoreSide = ScreenParts::createText(
            message, fromCentre(0, kLineY + ScreenParts::getTextRaise(message)), {0.5F, 0});
        addChild(scoreSide);
    }
}

// Starts with a dash, which stays until a rank above 0 is known.
void PopupGameResult::createRankLine() {
    rankLine = addLine("popup_labelRank.png", -3, 0);
    rankLine.number->addSignMargin('-', {0, 8}, {});
    rankLine.number->setFontBlankWidth(1);
    rankLine.number->writeString("-");
    ScreenParts::anchorChildren(*rankLine.layer, XQAlignBounding::centreX);
    // The line lies at the same height as the score side, so it begins unseen; the first exchange
    // fades it in.
    rankLine.layer->setChildrenOpacity(0);
}

XQAlignmentImageFont* PopupGameResult::addBigNumber(float y, float scale, float spacing, int value) {
    auto* number = XQAlignmentImageFont::create("popup_levelCount_", ".png");
    number->setPosition(fromCentre(0, y));
    number->setFontScale(scale);
    number->setFontSpacing(spacing);
    number->writeInt(value);
    // Anchored after the value is written, since the extent depends on the digits.
    ScreenParts::anchorChildren(*number, XQAlignBounding::centre);
    addChild(number);
    return number;
}

PopupGameResult::Line PopupGameResult::addLine(const std::string& label, float x, int value) {
    const Line line{XQAlignmentLayer::create(), XQAlignmentImageFont::create("popup_scoreCount_", ".png")};
    line.number->setFontSpacing(1);
    line.number->writeInt(value);
    ScreenParts::anchorChildren(*line.number, XQAlignBounding::leftBottom);

    line.layer->setPosition(fromCentre(x, kLineY));
    line.layer->addChild(createLabel(label));
    line.layer->addChild(line.number);
    line.layer->alignChildrenToHorizon(6, XQAlignHeight::keep, XQAlignmentAbstact::Spacing::gap);
    ScreenParts::anchorChildren(*line.layer, XQAlignBounding::centreX);
    addChild(line.layer);
    return line;
}

// Runs the shown number from 0 to the last score and sends the ivory off on the way, at 0.6 of the
// time: 0.6 seconds into a count of one second.
void PopupGameResult::countUp(const Line& line, float seconds) {
    // The line is captured by value, because the tween goes on after this call has returned and a
    // caller may pass a temporary.
    const auto show = [line](float value) {
        // Several steps can round to one number: 2.1 and 2.4 both give 2, and the second is
        // skipped, so neither the text nor the sound is repeated.
        const int score = static_cast<int>(std::lround(value));
        // Compared as text, as the line starts empty and a total of 0 must still be written.
        if (line.number->getTextBody() == std::to_string(score)) return;
        line.number->writeInt(score);
        // More digits widen the line, so it is centred again after each change.
        if (line.layer) line.layer->alignBounding(XQAlignBounding::centreX);
        XQAudio::getInstance()->playFX("score_counting.wav", 1, 0.04F);
    };
    XQScheduler::getInstance(this)->scheduleTween(show, seconds, 0.0F,
                                                  static_cast<float>(getThemeRecord().getLastScore()));
    after(0.6F * seconds, [this] { flyIvory(); });
}

void PopupGameResult::flyIvory() {
    const AppData* data = &getData();
    // Nothing flies when the inventory reports its ivory as synced already.
    if (data->getInventoryData()->getIsSyncedIvory()) return;
    IvoryUI* counter = IvoryUI::addOverPopups(getParent());
    counter->getFont()->setFontColor(data->getCurrentThemeColorData().color2);
    counter->syncIvory();
}

// It shows when the score side next fades in.
void PopupGameResult::showNewBest(XQAlignmentLayer* line) {
    XQSprite* message = createLabel("popup_messageNewBest.png");
    message->setOpacity(0);
    // Only the contents are exchanged. The layer itself stays, as scoreSide points to it and the
    // fades go on using it.
    line->removeAllChildren();
    line->addChild(message);
    ScreenParts::anchorChildren(*line, XQAlignBounding::centreX);
}

void PopupGameResult::askForRating() {
    AppData* data = &getData();
    // Asks after a success on days 20, 40, 60 and so on, unless the settings already have the
    // rating flag set.
    if (!data->getIsPlayedGameSuccess() || data->getSettingData()->getIsRating() ||
        data->getCurrentLevel() % kDaysBetweenRatingRequests != 0) {
        return;
    }
    // The request is counted and saved before the alert comes up, 1.3 seconds later.
    data->getSettingData()->addCountShowRating(1);
    data->saveSettingData();
    after(1.3F, [this] { gameLayer->showRateAlert(); });
}

// The rank is read afresh each time, as the service may answer while the popup is open.
void PopupGameResult::startSwapping() {
    const auto showRank = [this] {
        // Without a rank above 0 the text is left as it is, either the dash or the last rank that
        // was read.
        if (const int rank = getThemeRecord().getRank(); rank > 0) {
            rankLine.number->writeInt(rank);
            rankLine.layer->alignBounding(XQAlignBounding::centreX);
        }
        crossFade(scoreSide, rankLine.layer);
    };
    const auto showScore = [this] { crossFade(rankLine.layer, scoreSide); };
    // One turn takes 3 seconds: the rank for 1.5, then the score for 1.5.
    runAction(act::repeatForever(
        act::sequence({act::call(showRank), act::delay(1.5F), act::call(showScore), act::delay(1.5F)})));
}
