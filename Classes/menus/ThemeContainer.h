// One column of the theme carousel: a creature on its theme's colour, over a title and figures or a lock.
#pragma once

#include <string>

#include "actors/ClipSpriteBase.h"
#include "data/Progress.h"
#include "data/kThemeColorData.h"
#include "menus/StripCard.h"

class ThemeData;
class XQAlignmentImageFont;
class XQAlignmentLayer;

// The card's origin is at the window's middle height.
class ThemeContainer : public StripCard {
public:
    // The cards before and after the themes.
    static constexpr int kWeapons = -1;
    static constexpr int kComingSoon = kThemeCount;

    // The two rows that take turns under a theme's title.
    enum class Row { score, rank };

    static ThemeContainer* create(int theme) { return engine::create<ThemeContainer>(theme); }
    bool init(int theme);

    // Shows the title and the rows, or the lock of a theme that is not open.
    void createInfo();
    void blinkTo(Row row) const;
    bool getIsLockInfo() const { return lockIcon != nullptr; }
    // Opens a locked theme, for good, if the player has earned it.
    void checkAndUnlockInfo();
    void animateThemeSelecting() const;

    float getCardWidth() const override { return themeSize.width; }
    engine::Rect getClickArea() const override;

    void pauseProcess() override;
    void resumeProcess() override;
    void onExit() override;

private:
    float getSelectedX() const override;
    ThemeData& getRecord() const;
    engine::Vec2 getInfoPoint(float x, float y) const;

    void createVisual();
    void createHunter(float scale);
    void createAnimal(float scale);
    void placeCreature(ClipSpriteBase* view, float scale, float offset);

    void createTitle(const std::string& file);
    XQAlignmentLayer* addRow(float x, engine::Node* icon, XQAlignmentImageFont* number, float numberX);
    void createPowerRow();
    void createScoreRow();
    void createRankRow();
    void unlockInfo();

    int themeIndex = 0;
    engine::Size themeSize;
    kThemeColorData themeColor;
    engine::Retained<ClipSpriteBase> visualClip;  // Null on the last card, or when its clip is missing.
    engine::Node* lockIcon = nullptr;
    XQAlignmentLayer* scoreRow = nullptr;
    XQAlignmentLayer* rankRow = nullptr;
};
