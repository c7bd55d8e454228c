// Runs the application: its life cycle, the scene on show, and the ticks that the host hands in.
#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/Colour.h"
#include "engine/core/Object.h"
#include "engine/scene/View.h"

namespace engine {

class Node;
class Scene;

constexpr float kTickSeconds = 1.0F / 60;

class Director {
public:
    // Null until the host or the application opens one.
    View* getView() { return view ? &*view : nullptr; }
    View& openView(std::string name, Size frameSize = {1280, 720});

    // Pixels of a picture to one design point.
    float getContentScale() const { return contentScale; }
    void setContentScale(float value) { contentScale = value; }

    // During a fade, the scene that is coming in.
    Scene* getRunningScene() const { return runningScene; }

    // Shows the scene, or the FadeTransition to it, from the next tick. Also starts the first scene.
    void replaceScene(Scene* scene);
    bool getIsFading() const { return fade.has_value(); }
    bool getIsReplacingScene() const { return nextScene || fade; }

    // While stopped, ticks do nothing; touches and keys still arrive.
    void stopAnimation() { isAnimating = false; }
    void startAnimation() { isAnimating = true; }
    bool getIsAnimating() const { return isAnimating; }

    // Asks the host to end the program.
    void requestExit() { isExitRequested = true; }
    bool getIsExitRequested() const { return isExitRequested; }

    // The rest is for hosts and tests.
    Application* getApplication() const { return application.get(); }
    void setApplication(std::unique_ptr<Application> value) { application = std::move(value); }

    bool launch();
    void enterBackground();
    void enterForeground();
    void changeScreenSize(int width, int height);
    // The app's threads and the engine's own, each once the work under way is done; what follows reads
    // its files itself. The shutdown begins with it.
    void endThreads();
    void shutDown();

    // Timers, then actions, then the change of scene; the release pool is drained last.
    void tick(float seconds = kTickSeconds);

    // The overlay is drawn over the scene, in design points.
    void draw(Node* overlay = nullptr);

    // Work that can wait for a frame with time to spare, done for about the budget: the heap's free pages
    // once they are due, then the renderer's. The host calls it once a frame, once the frame is drawn,
    // with what is left of the frame's time.
    void workAhead(std::chrono::microseconds budget);

private:
    struct Fade {
        Retained<Scene> outgoing;
        Rgb colour;
        float duration = 0;
        float elapsed = 0;

        bool getIsShowingOutgoing() const { return elapsed < duration / 2; }
        float getCover() const;
    };

    void switchScene();
    float interruptFade();
    void advanceFade(float seconds);

    std::unique_ptr<Application> application;
    std::optional<View> view;
    Retained<Scene> runningScene;
    Retained<Scene> nextScene;
    std::optional<Fade> fade;
    float contentScale = 1;
    bool isAnimating = true;
    bool isExitRequested = false;
};

Director& director();

// The design size, in points.
Size windowSize();

}  // namespace engine
