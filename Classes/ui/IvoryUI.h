// The ivory counter in the top left corner. It shows the amount that the player has seen counted,
// and counts from there to what the player has.
#pragma once

#include "velmoraCppLibs/scene/XQLayer.h"

class XQAlignmentImageFont;
class XQAlignmentLayer;

class IvoryUI : public XQLayer {
public:
    static constexpr char kName[] = "IvoryUI";
    static constexpr int kDepthOverPopups = 5000;

    // Invisible until it is shown. Popups do not pause it.
    static IvoryUI* create() { return engine::create<IvoryUI>(); }
    bool init();

    static IvoryUI* addOverPopups(engine::Node* scene);

    // The counter that a screen keeps in its scene under kName; null on other screens.
    static IvoryUI* findInScene();

    void showUI();
    void hideUI();
    void showUITween();
    void hideUITween();
    void updateUI();

    // A gain flies in from around the point. A hidden counter shows itself for the count.
    void syncIvory();
    void syncIvory(engine::Vec2 from);

    bool getIsShow() const { return isShow; }
    int getFontShowOpacity() const { return kShownOpacity; }
    int getTotalIvory() const { return totalIvory; }
    XQAlignmentImageFont* getFont() const { return font; }

private:
    static constexpr int kShownOpacity = 255;

    void createElements();
    void write(int amount);
    void setShownOpacity(int opacity);
    void fadeTo(int opacity);
    void appendIvory(engine::Vec2 from, bool hidesAfterwards);
    void countUpIvory(int difference, float seconds);
    void flyIvoryPiece(engine::Vec2 from, unsigned number);

    bool isShow = false;
    int totalIvory = 0;  // The number on show.
    engine::Node* icon = nullptr;
    XQAlignmentLayer* row = nullptr;
    XQAlignmentImageFont* font = nullptr;
};
