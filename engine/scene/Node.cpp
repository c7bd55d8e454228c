/*
 * Keeps a tree in which parents retain their children and children point back with a bare pointer.
 * Transforms and opacity are worked out on the way down, and life-cycle hooks pass from parent to
 * child. Being off scene and being paused are separate hold bits on an action, so entering a scene
 * does not undo a pause, and resuming does not start an action that is off scene.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <numbers>

#include "engine/actions/ActionRunner.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"

namespace engine {
namespace {

constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180;

}  // namespace

Node::Node() = default;

Node::~Node() {
    scheduler().cancelAll(this);
    stopAllActions();
    input().removeListenersOf(this);
    // Others may still retain a child, which must not be left pointing at a dead parent.
    for (Node* child : children) child->parent = nullptr;
}

Rect Node::getBoundingBox() const {
    return getTransformToParent().apply(Rect({}, contentSize));
}

Transform Node::getTransformToParent() const {
    Transform transform{{scale.x, 0}, {0, scale.y}, position};
    if (rotation != 0) {
        const float sine = std::sin(rotation * kRadiansPerDegree);
        const float cosine = std::cos(rotation * kRadiansPerDegree);
        // Clockwise with y pointing up: at 90 degrees and scale 2 the x axis becomes (0, -2).
        transform.xAxis = Vec2(cosine, -sine) * scale.x;
        transform.yAxis = Vec2(sine, cosine) * scale.y;
    }
    if (skew != Vec2()) {
        const Vec2 slope(std::tan(skew.x * kRadiansPerDegree), std::tan(skew.y * kRadiansPerDegree));
        // As the right-hand factor, the skew acts on a point before scale and rotation do.
        transform = transform * Transform{{1, slope.y}, {slope.x, 1}, {}};
    }
    const Vec2 pivot(anchor.x * contentSize.width, anchor.y * contentSize.height);
    const Vec2 turnedPivot = transform.applyToVector(pivot);
    // Brings the pivot to the position, or to where it would lie unscaled and unturned. With size
    // 100 by 50, anchor (0.5, 0.5) and scale 2, the origin moves by (-100, -50), or by (-50, -25)
    // when placed by origin.
    transform.origin -= isPlacedByOrigin ? turnedPivot - pivot : turnedPivot;
    return transform;
}

Transform Node::getTransformToWorld() const {
    return parent ? parent->getTransformToWorld() * getTransformToParent() : getTransformToParent();
}

void Node::addChild(Node* child) {
    if (child) addChild(child, child->zOrder);
}

void Node::addChild(Node* child, int z) {
    if (!child || !check(!child->parent, "A node that has a parent cannot be added to another")) return;
    child->parent = this;
    child->zOrder = z;
    insertInOrder(child);
    if (isRunning) child->onEnter();
    // A child added late catches up on the hooks its parent has had. The child is asked again, as
    // its own onEnter may have removed it.
    if (isTransitionFinished && child->isRunning) child->onEnterTransitionFinished();
}

Node* Node::getChildByName(std::string_view wanted) const {
    const auto found = std::ranges::find(children, wanted, [](Node* child) -> auto& { return child->name; });
    return found != children.end() ? found->get() : nullptr;
}

Node* Node::getChildByTag(int wanted) const {
    const auto found = std::ranges::find(children, wanted, [](Node* child) { return child->tag; });
    return found != children.end() ? found->get() : nullptr;
}

void Node::setZOrder(int z) {
    zOrder = z;
    if (!parent) return;
    // Keeps the node alive while it is out of its parent's list.
    Retained<Node> self = this;
    if (std::erase(parent->children, self) > 0) parent->insertInOrder(std::move(self));
}

void Node::removeChild(Node* child) {
    takeOut(child, true);
}

void Node::removeAllChildren() {
    while (!children.empty()) takeOut(children.front(), true);
}

void Node::removeFromParent() {
    if (parent) parent->takeOut(this, true);
}

void Node::detachFromParent() {
    if (parent) parent->takeOut(this, false);
}

void Node::insertInOrder(Retained<Node> child) {
    // Goes after equals: a child of z 0 added to 0, 0, 1 lands third.
    const auto place =
        std::ranges::upper_bound(children, child->zOrder, {}, [](Node* other) { return other->zOrder; });
    children.insert(place, std::move(child));
}

void Node::takeOut(Node* child, bool cleansUp) {
    const auto found = std::ranges::find(children, child, &Retained<Node>::get);
    if (found == children.end()) return;
    // Must precede the erase, which may drop the last reference while the hooks still need the
    // child. As the child is off the list before they run, removing it again from a hook finds
    // nothing; its parent is cleared last, so the hooks can still reach it.
    releaseLater(child);
    children.erase(found);
    if (child->isRunning) {
        child->onExitTransitionStart();
        child->onExit();
    }
    if (cleansUp) child->onCleanup();
    child->parent = nullptr;
}

Action* Node::runAction(Action* action) {
    if (!action) return nullptr;
    // Stopping the action on its former target drops that node's reference, so one is held here.
    Retained<Action> held = action;
    if (action->target) action->target->stopAction(action);
    action->start(this);
    action->holds = isRunning ? 0 : static_cast<unsigned char>(Hold::offScene);
    actionRunner().add(action);
    actions.push_back(std::move(held));
    return action;
}

Action* Node::runAction(Action* action, int actionTag) {
    if (action) action->setTag(actionTag);
    return runAction(action);
}

Action* Node::getActionByTag(int actionTag) const {
    const auto found = std::ranges::find(actions, actionTag, [](Action* action) { return action->tag; });
    return found != actions.end() ? found->get() : nullptr;
}

void Node::stopAction(Action* action) {
    const auto found = std::ranges::find(actions, action, &Retained<Action>::get);
    if (found == actions.end()) return;
    action->stop();
    actions.erase(found);
}

void Node::stopActionByTag(int actionTag) {
    stopAction(getActionByTag(actionTag));
}

void Node::stopAllActions() {
    while (!actions.empty()) stopAction(actions.front());
}

void Node::schedule(std::string_view key, TimerTask task, Repeat repeat) {
    scheduler().schedule(this, key, std::move(task), repeat);
    // A hold covers only the timers that exist when it is made, so one scheduled off scene needs
    // it made again.
    if (!isRunning) scheduler().hold(this, Hold::offScene);
}

void Node::unschedule(std::string_view key) {
    scheduler().cancel(this, key);
}

void Node::pause() {
    hold(Hold::paused);
}

void Node::resume() {
    release(Hold::paused);
}

void Node::hold(Hold reason) {
    scheduler().hold(this, reason);
    for (Action* action : actions) action->holds |= static_cast<unsigned char>(reason);
}

void Node::release(Hold reason) {
    scheduler().release(this, reason);
    for (Action* action : actions) action->holds &= ~static_cast<unsigned char>(reason);
}

// Walks a copy, as a hook may add and remove children.
template <class Hook>
void Node::forEachChild(Hook hook) {
    for (Node* child : Children(children)) {
        // Skips a child that an earlier sibling's hook has removed.
        if (child->parent == this) hook(*child);
    }
}

void Node::onEnter() {
    isRunning = true;
    release(Hold::offScene);
    forEachChild([](Node& child) {
        // A child taken out and put back during the walk has already entered through addChild.
        if (!child.isRunning) child.onEnter();
    });
}

void Node::onEnterTransitionFinished() {
    isTransitionFinished = true;
    forEachChild([](Node& child) {
        if (child.isRunning && !child.isTransitionFinished) child.onEnterTransitionFinished();
    });
}

void Node::onExitTransitionStart() {
    forEachChild([](Node& child) { child.onExitTransitionStart(); });
}

void Node::onExit() {
    // Cleared before the children exit, so that a child added by one of their hooks is not
    // entered.
    isRunning = false;
    isTransitionFinished = false;
    hold(Hold::offScene);
    forEachChild([](Node& child) {
        if (child.isRunning) child.onExit();
    });
}

void Node::onCleanup() {
    stopAllActions();
    scheduler().cancelAll(this);
    forEachChild([](Node& child) { child.onCleanup(); });
}

void Node::visit(Canvas& canvas, const Transform& parentToWorld, float inheritedOpacity) {
    if (!isVisible) return;
    const Transform toWorld = parentToWorld * getTransformToParent();
    const float shownOpacity = inheritedOpacity * static_cast<float>(opacity) / 255;
    // Without cascading, children start again from 1, whatever the node inherited. A cascading
    // node of opacity 51 that inherits 0.5 hands down 0.1.
    const float handedDown = isOpacityCascading ? shownOpacity : 1;

    // Relies on the list being sorted by z: the first loop stops at the first child that is not
    // negative, and the second goes on from there. Both walk the live list, so drawing must not
    // add, remove or reorder children.
    auto child = children.begin();
    for (; child != children.end() && (*child)->zOrder < 0; ++child)
        (*child)->visit(canvas, toWorld, handedDown);
    draw(canvas, toWorld, shownOpacity);
    for (; child != children.end(); ++child) (*child)->visit(canvas, toWorld, handedDown);
}

}  // namespace engine
