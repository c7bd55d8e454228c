// The popup that ends every round: the score or the day, the rank, and the ways out of the play scene.
#pragma once

#include <string>

#include "popups/PopupAbstract.h"

class GameLayer;
class XQAlignmentImageFont;
class XQAlignmentLayer;
class XQAlignmentMenu;

class PopupGameResult : public PopupAbstract {
public:
    static PopupGameResult* create(GameLayer* round) { return engine::create<PopupGameResult>(round); }
    bool init(GameLayer* round);

    // Back to the level strip, or from the camp to the carousel.
    void closePopup() override;

private:
    enum class Outcome { training, won, lost };

    // A label and a number.
    struct Line {
        XQAlignmentLayer* layer = nullptr;
        XQAlignmentImageFont* number = nullptr;
    };

    void createBackground();
    void createElements();
    void createTrainingContent();
    void createDayContent();
    void createRankLine();
    XQAlignmentImageFont* addBigNumber(float y, float scale, float spacing, int value);
    Line addLine(const std::string& label, float x, int value);

    void countUp(const Line& line, float seconds);
    void flyIvory();
    void showNewBest(XQAlignmentLayer* line);
    void askForRating();
    void startSwapping();

    void createMenu();
    void createButtons();
    void createLeaderboardArea();
    void createRewardButton();
    void openReward();
    void leave(Callback move);

    GameLayer* gameLayer = nullptr;
    Outcome outcome = Outcome::training;
    engine::Node* scoreSide = nullptr;  // Takes turns with the rank line.
    Line rankLine;
    XQAlignmentMenu* rewardMenu = nullptr;
};
