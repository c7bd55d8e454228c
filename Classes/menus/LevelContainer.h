// One day of the level strip: its number, and beside it the word for "day" while it is selected.
#pragma once

#include <string>

#include "data/kThemeColorData.h"
#include "menus/ScalingCard.h"

class XQAlignmentImageFont;

class LevelContainer : public ScalingCard {
public:
    // An active day is one that may be played. The ending's card shows a question mark.
    static LevelContainer* create(int day, bool isActive) {
        return engine::create<LevelContainer>(day, isActive);
    }
    bool init(int day, bool active);

    void initEnabled() override;
    bool getIsActive() const { return isActive; }
    // Between the figures of the number, at full size.
    float getFontSpacing() const;

    // On a strip that runs by itself, a card is seen only while it is selected.
    void enterAutoMode();

    // Fade the whole card out, or only its bubbles.
    void hideTween(float seconds);
    void hideToggTween(float seconds);

private:
    void createNumber(const std::string& text);
    void createDayLabel(const std::string& text);

    void setLevelScale(float scale) override;
    void onEnabled() override;
    void onDisabled() override;
    void colourNumber(bool isSelected) const;
    void setNumberOpacity(int opacity) const;
    void fadeNumber(int from, int to);

    bool isActive = false;
    bool isAutoMode = false;
    float labelOffset = 0;  // From the number to the day label, at full size.
    kThemeColorData themeColor;
    XQAlignmentImageFont* levelFont = nullptr;
    engine::Node* dayLabel = nullptr;
    engine::Node* dayLabelShadow = nullptr;
};
