// What the tutorial and the ending share: a stage between two curtains, pages of a picture and two
// lines of text that turn by themselves, and a check button that shows when the player may go on.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "data/kThemeColorData.h"
#include "velmoraCppLibs/scene/XQLayer.h"

class XQAlignmentWriggleMenu;
class XQSprite;

class StoryLayer : public XQLayer {
public:
    void onExit() override;

protected:
    using Step = std::function<void()>;

    struct Depths {
        int curtains;
        int texts;
        int checkButton;
    };

    // Seconds. The second line begins one second after the first.
    struct Reveal {
        float delay = 1;
        float firstLineDuration = 0.6F;
    };

    static constexpr char kNextStepKey[] = "_nextStep_";
    static constexpr int kVisualDepth = -1;

    explicit StoryLayer(const Depths& depths) : depths(depths) {}

    bool init();
    void createMenus();
    void createCurtains();
    virtual void listenerMenu() = 0;

    void showCheckButton();
    void hideCheckButton();
    bool getIsCheckButtonShown() const;

    // A page leaves what clears it away for the moment when the next one begins.
    void pushStepAction(Step step) { stepActions.push_back(std::move(step)); }
    void pushRemoval(engine::Node* node, float delay);
    void runStepActions();

    // `story` is "begin" or "ending"; the offset is from the middle of the window.
    XQSprite* addVisual(std::string_view story, int page, engine::Vec2 offset);
    void slide(std::function<void(engine::Vec2)> place, engine::Vec2 from, engine::Vec2 to);
    void slideIn(engine::Node* visual, float beyondEdge);
    void pushSlideOut(engine::Node* visual, float toX);

    XQSprite* addText(const std::string& file, float y);
    void pushTextCleanUp(engine::Node* text, float delay = 0);
    void writeLines(std::string_view story, int page, const Reveal& reveal);

    int theme = 0;
    kThemeColorData themeColors;

private:
    void effectTextMask(XQSprite* text, float duration, float delay) const;

    Depths depths;
    XQAlignmentWriggleMenu* checkMenu = nullptr;
    std::vector<Step> stepActions;
};
