// An animal shown without physics, on a theme card or in the tutorial.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "actors/ClipSpriteBase.h"
#include "animals/AnimalShadow.h"

class GameTables;
class XQBodyData;
class XQDisplayData;

// What the screen that shows an animal hands its view as it makes it.
struct AnimalLook {
    GameTables& tables;  // The animal's clip, its assemble record and the body records of its parts.
    int camp = 0;        // The camp that dresses the training target.
};

class ClipSpriteAnimal : public ClipSpriteBase {
public:
    // The view of a theme's animal, dressed by the look's camp where its species has camps. Null while
    // that animal's clip is not loaded.
    static ClipSpriteAnimal* createForTheme(int theme, engine::Node* parent, const AnimalLook& look);
    // The camp whose view the menus show: the first of the camp order, and camp 4 for any number
    // outside 1 to 3, which the stored order may hold.
    static int getShownCampNumber(const std::vector<int>& campOrder);

    bool init(XQClipData* data, engine::Node* node, GameTables& records);

    void assembleShadow(int z, engine::Rgb colour) override;
    // Fades in the bubble beside the head, for good.
    void showDamageBubble(int damage);

    void setCurrentLabel(const std::string& label) override;
    void pauseProcess() override;
    void resumeProcess() override;

protected:
    explicit ClipSpriteAnimal(const ShadowShape& shadowShape) : shadowShape(shadowShape) {}

    // Builds the items of the assemble record, and notes where the bubble stands beside the head.
    void assembleItems(const std::string& recordName, const std::string& headName, int z);
    virtual void addPart(const XQDisplayData& item, const XQBodyData& body, int z) = 0;
    // Null when the picture is missing.
    XQSprite* createPicture(const XQDisplayData& item, const XQBodyData& body) const;
    void placePart(XQSprite* part, const XQDisplayData& item, const std::string& name, int z);
    void noteOffset(const std::string& name, const std::string& leaderName);
    void placeBubble(const std::string& headName);

    // From the sprite that each follows, as assembled.
    std::map<std::string, engine::Vec2> attachedPartOffsets;
    engine::Retained<XQSprite> eyeSprite;

private:
    void addBubble(const XQDisplayData& item, int z);

    const ShadowShape& shadowShape;
    GameTables* tables = nullptr;
};
