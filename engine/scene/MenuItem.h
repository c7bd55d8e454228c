// A button of a menu. Its box is its normal image's; the images are children anchored at (0, 0).
#pragma once

#include <functional>

#include "engine/scene/Node.h"

namespace engine {

class MenuItem : public Node {
public:
    using Callback = std::function<void(MenuItem*)>;

    // Any image may be null; the normal one stands in for the other two.
    static MenuItem* create(Node* normal, Node* selected, Callback onActivated) {
        return engine::create<MenuItem>(normal, selected, nullptr, std::move(onActivated));
    }
    bool init(Node* normal, Node* selected, Node* disabled, Callback onActivated);

    Node* getNormalImage() const { return normalImage; }
    Node* getSelectedImage() const { return selectedImage; }
    void setNormalImage(Node* image);
    void setSelectedImage(Node* image);
    void setDisabledImage(Node* image);

    bool getIsEnabled() const { return isEnabled; }
    void setEnabled(bool value);

    // Selected while a finger rests on it.
    bool getIsSelected() const { return isSelected; }
    void setSelected(bool value);

    void activate();

private:
    void replaceImage(Retained<Node>& slot, Node* image);
    void showImageOfState();

    Retained<Node> normalImage;
    Retained<Node> selectedImage;
    Retained<Node> disabledImage;
    Callback callback;
    bool isEnabled = true;
    bool isSelected = false;
};

}  // namespace engine
