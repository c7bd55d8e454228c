// An element of the scene graph: a place, a look, children, and the timers and actions that move it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Colour.h"
#include "engine/core/Geometry.h"
#include "engine/core/Object.h"
#include "engine/core/Scheduler.h"

namespace engine {

class Action;
class Canvas;

constexpr int kNoTag = -1;

class Node : public Object {
public:
    using Children = std::vector<Retained<Node>>;

    static Node* create() { return engine::create<Node>(); }
    bool init() { return true; }
    Node();
    ~Node() override;

    // Where the anchor lies in the parent.
    Vec2 getPosition() const { return position; }
    void setPosition(Vec2 value) { position = value; }
    void setPositionX(float value) { position.x = value; }
    void setPositionY(float value) { position.y = value; }

    // Degrees clockwise; never normalised.
    float getRotation() const { return rotation; }
    void setRotation(float degrees) { rotation = degrees; }

    float getScale() const { return scale.x; }
    float getScaleX() const { return scale.x; }
    float getScaleY() const { return scale.y; }
    void setScale(float value) { scale = {value, value}; }
    void setScale(float x, float y) { scale = {x, y}; }
    void setScaleX(float value) { scale.x = value; }
    void setScaleY(float value) { scale.y = value; }

    // Degrees; a positive x leans the top to the right.
    Vec2 getSkew() const { return skew; }
    void setSkew(Vec2 degrees) { skew = degrees; }

    // The point that the node is placed, scaled and turned by, as a share of its content size.
    Vec2 getAnchor() const { return anchor; }
    void setAnchor(Vec2 value) { anchor = value; }

    Size getContentSize() const { return contentSize; }
    void setContentSize(Size value) { contentSize = value; }

    // The content rectangle in the parent's space, with scale, rotation and skew.
    Rect getBoundingBox() const;
    Transform getTransformToParent() const;
    Transform getTransformToWorld() const;
    Vec2 toWorld(Vec2 localPoint) const { return getTransformToWorld().apply(localPoint); }
    Vec2 toLocal(Vec2 worldPoint) const { return getTransformToWorld().inverse().apply(worldPoint); }

    bool getIsVisible() const { return isVisible; }
    void setVisible(bool value) { isVisible = value; }

    // Only menus and their items hand their opacity down to their children.
    std::uint8_t getOpacity() const { return opacity; }
    void setOpacity(std::uint8_t value) { opacity = value; }

    Rgb getColour() const { return colour; }
    void setColour(Rgb value) { colour = value; }

    const std::string& getName() const { return name; }
    void setName(std::string value) { name = std::move(value); }
    int getTag() const { return tag; }
    void setTag(int value) { tag = value; }

    // Children are kept in drawing order: by z, then by arrival. Negative z draws behind the parent.
    // A null child (a picture that was missing) is ignored.
    void addChild(Node* child);
    void addChild(Node* child, int z);
    const Children& getChildren() const { return children; }
    Node* getChildByName(std::string_view wanted) const;
    Node* getChildByTag(int wanted) const;
    Node* getParent() const { return parent; }

    // Moves the node last among its siblings of that z, also when z is unchanged.
    void setZOrder(int z);
    int getZOrder() const { return zOrder; }

    // Removal cleans the subtree up. A removed node lives until the end of the tick at least, so a
    // callback may remove its own node and go on.
    void removeChild(Node* child);
    void removeAllChildren();
    void removeFromParent();

    // Removal without clean-up: the timers and actions wait until the node is in a scene again.
    void detachFromParent();

    // Starts the action and returns it. It advances while the node is in the running scene.
    Action* runAction(Action* action);
    Action* runAction(Action* action, int actionTag);
    Action* getActionByTag(int actionTag) const;
    bool getHasActions() const { return !actions.empty(); }
    void stopAction(Action* action);
    void stopActionByTag(int actionTag);
    void stopAllActions();

    // Timers on the global scheduler that run while the node is in the running scene.
    void schedule(std::string_view key, TimerTask task, Repeat repeat = {});
    void unschedule(std::string_view key);

    // Holds the timers and actions that this node has now; not its children's, nor later ones.
    virtual void pause();
    virtual void resume();

    bool getIsRunning() const { return isRunning; }

    // Each reaches every descendant; an override must call its base.
    virtual void onEnter();
    virtual void onEnterTransitionFinished();
    virtual void onExitTransitionStart();
    virtual void onExit();
    virtual void onCleanup();

    // Draws the node and its descendants.
    virtual void visit(Canvas& canvas, const Transform& parentToWorld, float inheritedOpacity);

protected:
    // Draws the node itself. The opacity runs from 0 to 1 and includes what it inherits.
    virtual void draw(Canvas& /*canvas*/, const Transform& /*nodeToWorld*/, float /*shownOpacity*/) {}

    // Makes the position that of the lower-left corner; the anchor stays the pivot.
    void placeByOrigin() { isPlacedByOrigin = true; }
    void cascadeOpacity() { isOpacityCascading = true; }

private:
    void insertInOrder(Retained<Node> child);
    void takeOut(Node* child, bool cleansUp);
    template <class Hook>
    void forEachChild(Hook hook);
    void hold(Hold reason);
    void release(Hold reason);

    Vec2 position;
    Vec2 scale{1, 1};
    Vec2 skew;
    Vec2 anchor;
    Size contentSize;
    float rotation = 0;
    int zOrder = 0;
    int tag = kNoTag;
    Rgb colour = kWhite;
    std::uint8_t opacity = 255;
    bool isVisible = true;
    bool isRunning = false;
    bool isTransitionFinished = false;
    bool isPlacedByOrigin = false;
    bool isOpacityCascading = false;
    std::string name;
    Node* parent = nullptr;
    Children children;
    std::vector<Retained<Action>> actions;
};

}  // namespace engine
