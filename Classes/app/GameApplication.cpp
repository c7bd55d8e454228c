/*
 * Works out a design size and a skin from the view's frame and starts the scenes on top of them.
 * Launch opens the view first, because both are read from its frame, and fills skinFolder, which
 * the later callbacks check to see whether launch has got that far. A new screen size is not
 * applied in the callback but scheduled; when its turn comes, the view's frame is updated, the
 * design size derived again and the scene restarted.
 */
#include "app/GameApplication.h"

#include <cmath>

#include "app/SceneDirector.h"
#include "engine/io/Files.h"
#include "engine/scene/Director.h"
#include "velmoraCppLibs/scheduler/XQScheduler.h"

namespace {

struct SkinResource {
    engine::Size frameSize;
    float contentScale;
    const char* folder;
};

constexpr SkinResource skinResourceTable[] = {
    {{480, 320}, 1, "app_skin/half"},
    {{1136, 640}, 2, "app_skin/hd"},
    {{2272, 1280}, 4, "app_skin/hd2"},
};

// Wide screens keep this height, and the others this width.
constexpr engine::Size fallbackDesignSize{512, 320};

constexpr float kSignInDelay = 0.2F;
constexpr float kLoadingDelay = 0.3F;
constexpr float kResizeDelay = 0.01F;
constexpr float kSmallestResize = 5;  // Pixels.

// The smallest that is wide enough, or else the largest.
const SkinResource& findSkin(float frameWidth) {
    // Takes the first match, so the table has to stay sorted by width. A frame 1136 wide gets the
    // second row, one of 1137 the third, and so does anything wider than 2272.
    for (const SkinResource& skin : skinResourceTable) {
        if (frameWidth <= skin.frameSize.width) return skin;
    }
    return skinResourceTable[std::size(skinResourceTable) - 1];
}

// An even size keeps the screen's centre on a whole point.
float makeEven(float length) {
    return length - std::fmod(length, 2.0F);
}

// Shrinking one way only is a system bar sliding in, and not worth rebuilding the scene for.
bool isRealResize(engine::Size from, engine::Size to) {
    // Growth of 5 pixels in one direction is enough, while a loss must reach 5 in both.
    const float wider = to.width - from.width;
    const float taller = to.height - from.height;
    const bool hasShrunkBothWays = wider <= -kSmallestResize && taller <= -kSmallestResize;
    return wider >= kSmallestResize || taller >= kSmallestResize || hasShrunkBothWays;
}

}  // namespace

engine::SurfaceFormat GameApplication::getSurfaceFormat() const {
    return {.red = 8, .green = 8, .blue = 8, .alpha = 8, .depth = 24, .stencil = 8};
}

bool GameApplication::onLaunch() {
    if (!engine::director().getView()) engine::director().openView("DivudodUvev");
    changeResolution();
    chooseSkin();

    SceneDirector* scenes = SceneDirector::getInstance();
    scenes->setupInitialData();
    // The shorter delay puts loading the data ahead of startScene.
    XQScheduler::getInstance()->scheduleOnce([scenes] { scenes->loadInitialData(); }, kSignInDelay);
    XQScheduler::getInstance()->scheduleOnce([scenes] { scenes->startScene(); }, kLoadingDelay);
    scenes->prepareStartUp();
    scenes->changeScene(SceneKey::intro);
    return true;
}

void GameApplication::onEnterBackground() {
    SceneDirector::getInstance()->leave();
}

void GameApplication::onEnterForeground() {
    SceneDirector::getInstance()->become();
}

void GameApplication::onScreenSizeChanged(int width, int height) {
    // Until launch has chosen a skin, a size change is ignored; launch reads the frame itself.
    if (width <= 0 || height <= 0 || skinFolder.empty()) return;
    const engine::Size frame(static_cast<float>(width), static_cast<float>(height));
    XQScheduler::getInstance()->scheduleOnce([this, frame] { resizeFrame(frame); }, kResizeDelay,
                                             "GameApplication::resize");
}

void GameApplication::endThreads() {
    if (!skinFolder.empty()) SceneDirector::getInstance()->endStartUpThreads();
}

void GameApplication::changeResolution() {
    engine::View& view = *engine::director().getView();
    const engine::Size frame = view.getFrameSize();
    // At launch designSize is still 480 wide. A frame of 1136 by 640 gives 568 by 320 and is kept.
    // One of 1024 by 768 gives only 427, so the width is fixed at 512 and the height becomes 384.
    engine::Size size{std::round(frame.width * (fallbackDesignSize.height / frame.height)),
                      fallbackDesignSize.height};
    if (size.width < designSize.width) {
        size = {fallbackDesignSize.width,
                std::round(frame.height * (fallbackDesignSize.width / frame.width))};
    }
    designSize = {makeEven(size.width), makeEven(size.height)};
    view.setDesignSize(designSize);
}

void GameApplication::chooseSkin() {
    const SkinResource& skin = findSkin(engine::director().getView()->getFrameSize().width);
    skinFolder = skin.folder;
    engine::director().setContentScale(skin.contentScale);
    engine::files().setSearchPaths({skinFolder, "app_sound", "app_xml", "app_etc", "app_skinGuide", "fonts"});
}

void GameApplication::resizeFrame(engine::Size frame) {
    engine::View* view = engine::director().getView();
    // Runs after a delay, so the view is looked up and checked again.
    if (!view || !isRealResize(view->getFrameSize(), frame)) return;
    // Must come before changeResolution, which reads the frame back from the view.
    view->setFrameSize(frame);
    changeResolution();
    SceneDirector::getInstance()->restartScene();
}
