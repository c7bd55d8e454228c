// The card that tells one rule of the coming round, which starts when the card has gone.
#pragma once

#include "popups/PopupBase.h"

class GameLayer;
class XQAlignmentLayer;

class PopupGameRule : public PopupBase {
public:
    static PopupGameRule* create(GameLayer* round) { return engine::create<PopupGameRule>(round); }
    bool init(GameLayer* round);

    void closePopup() override;

private:
    void createElements() override;
    void showRule(const std::string& name);
    void showTimeLimit(int seconds);
    void showWeaponLimit(int count);
    void addRow(XQAlignmentLayer* row);

    GameLayer* gameLayer = nullptr;
};
