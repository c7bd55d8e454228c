/*
 * Keeps up to three images as children and shows the one that fits the state. Each change of image
 * or state ends in showImageOfState, so the flags and what is visible agree.
 */
#include "engine/scene/MenuItem.h"

namespace engine {

bool MenuItem::init(Node* normal, Node* selected, Node* disabled, Callback onActivated) {
    setAnchor({0.5F, 0.5F});
    cascadeOpacity();
    setNormalImage(normal);
    setSelectedImage(selected);
    setDisabledImage(disabled);
    callback = std::move(onActivated);
    return true;
}

void MenuItem::setNormalImage(Node* image) {
    replaceImage(normalImage, image);
    if (image) setContentSize(image->getContentSize());
}

void MenuItem::setSelectedImage(Node* image) {
    replaceImage(selectedImage, image);
}

void MenuItem::setDisabledImage(Node* image) {
    replaceImage(disabledImage, image);
}

void MenuItem::setEnabled(bool value) {
    isEnabled = value;
    showImageOfState();
}

void MenuItem::setSelected(bool value) {
    isSelected = value;
    showImageOfState();
}

void MenuItem::activate() {
    if (!isEnabled || !callback) return;
    // Keeps the item alive should the callback drop the last other reference to it.
    const Retained<MenuItem> self = this;
    Callback{callback}(this);  // A copy, as the callback may replace itself.
}

void MenuItem::replaceImage(Retained<Node>& slot, Node* image) {
    if (slot == image) return;
    removeChild(slot);
    slot = image;
    // Puts the image's lower-left corner on the item's, where a sprite would otherwise be centred
    // on it.
    if (image) image->setAnchor({0, 0});
    addChild(image);
    showImageOfState();
}

void MenuItem::showImageOfState() {
    Node* shown = normalImage;
    if (isSelected && selectedImage) shown = selectedImage;
    // Disabled outranks selected: an item that is both shows its disabled image, or else the
    // normal one.
    if (!isEnabled) shown = disabledImage ? disabledImage : normalImage;
    for (Node* image : {normalImage.get(), selectedImage.get(), disabledImage.get()}) {
        if (image) image->setVisible(image == shown);
    }
}

}  // namespace engine
