/*
 * Walks the running scene from its root, each parent before its children, and answers every query
 * by picture name from that one walk. Tapping uses the same search, so a button that is hidden or
 * transparent gets no touch.
 */
#include "support/ScreenQueries.h"

#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "support/Driving.h"

namespace {

void visit(engine::Node* node, const std::function<void(engine::Node&)>& visitor) {
    // A hidden node takes its whole subtree out of the walk, even children that are visible
    // themselves.
    if (!node || !node->getIsVisible()) return;
    visitor(*node);
    for (engine::Node* child : node->getChildren()) visit(child, visitor);
}

bool shows(engine::Node* node, std::string_view file) {
    const auto* sprite = dynamic_cast<engine::Sprite*>(node);
    return sprite && sprite->getOpacity() > 0 && sprite->getFrame() && sprite->getFrame()->getName() == file;
}

}  // namespace

void visitShownNodes(const std::function<void(engine::Node&)>& visitor) {
    visit(engine::director().getRunningScene(), visitor);
}

engine::Sprite* findPicture(std::string_view file) {
    engine::Sprite* found = nullptr;
    visitShownNodes([&](engine::Node& node) {
        // The walk does not stop at a match; a later one replaces it.
        if (shows(&node, file)) found = static_cast<engine::Sprite*>(&node);
    });
    return found;
}

engine::MenuItem* findButton(std::string_view file) {
    engine::MenuItem* found = nullptr;
    visitShownNodes([&](engine::Node& node) {
        auto* item = dynamic_cast<engine::MenuItem*>(&node);
        // The parent's opacity is tested here because shows() looks only at the image's own.
        if (item && item->getParent()->getOpacity() > 0 && shows(item->getNormalImage(), file)) found = item;
    });
    return found;
}

engine::Vec2 getMiddleOf(const engine::Node& node) {
    return node.toWorld(node.getContentSize().centre());
}

bool tapButton(std::string_view file) {
    const engine::MenuItem* button = findButton(file);
    if (!button) return false;
    tap(getMiddleOf(*button));
    runFor(0.25F);
    return true;
}
