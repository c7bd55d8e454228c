// The card, its ground and its creature.
#include "menus/ThemeContainer.h"

#include <algorithm>
#include <cmath>

#include "animals/ClipSpriteAnimal.h"
#include "data/AppData.h"
#include "data/ThemeDescriptor.h"
#include "engine/scene/ColourLayer.h"
#include "engine/scene/Director.h"
#include "hunter/ClipSpriteHunter.h"
#include "ui/ScreenParts.h"

namespace {

AppData& getData() {
    return *AppData::getInstance();
}

constexpr float kGroundY = -45;
constexpr float kClickShare = 0.96F;  // Of the card's width.
constexpr float kHunterScale = 1.33F;

// Each hunted theme's stands in its descriptor.
constexpr CardPose kCampPoses[] = {{0.81F, -4}, {0.81F, -10}, {0.81F, -17}, {0.72F, 7}};

// The camp number counts from 1, hence the subtraction, and must not exceed the four poses: camp 4
// takes a scale of 0.72 and an offset of 7.
const CardPose& getPose(int theme) {
    if (theme != kTrainingTheme) return getThemeDescriptor(theme).card;
    return kCampPoses[ClipSpriteAnimal::getShownCampNumber(getData().getCampNumberVec()) - 1];
}

// Creatures shrink with a narrow window, and grow only a little with a wide one.
float getWindowScale() {
    // A width of 568 gives 1. At 710 the ratio of 1.25 is damped to 1.1, at 1000 the result is
    // held at 1.2, and at 400 it is raised from about 0.7 to 0.8.
    const float scale = engine::windowSize().width / 568;
    return std::clamp(scale > 1 ? 1 + (scale - 1) * 0.4F : scale, 0.8F, 1.2F);
}

}  // namespace

bool ThemeContainer::init(int theme) {
    if (!StripCard::init()) return false;
    themeIndex = theme;
    themeSize = {engine::windowSize().width / 3, engine::windowSize().height};
    // The weapons card has index -1 and cannot look up a colour in the list. The last card's index
    // equals kThemeCount, so the list must hold an entry beyond the themes.
    themeColor = theme == kWeapons ? ScreenParts::getMenuColours() : getData().getThemeColorDataVec()[theme];
    createVisual();
    return true;
}

void ThemeContainer::createVisual() {
    auto* ground = engine::ColourLayer::create(withAlpha(themeColor.color1), themeSize);
    // The origin is at the middle height, so the ground starts half a window lower to cover the
    // full height.
    ground->setPosition({0, std::round(-themeSize.height / 2)});
    addChild(ground, ScreenParts::kGroundDepth);

    const float scale = getWindowScale();
    if (themeIndex == kWeapons) {
        createHunter(scale);
    } else if (themeIndex == kComingSoon) {
        XQSprite* sign =
            ScreenParts::createPicture("theme_coming.png", {std::round(themeSize.width / 2), -3});
        sign->setColour(themeColor.color2);
        sign->setScale(scale);
        addChild(sign);
    } else {
        createAnimal(scale);
    }
}

void ThemeContainer::createHunter(float scale) {
    AppData& data = getData();
    const HunterLook look{data.getTables(), data.getInventoryData()->getSelectedCostume(),
                          data.getCurrentThemeColorData().color2};
    ClipSpriteHunter* hunter = ClipSpriteHunter::create(data.getClipDataMp().find("hunter"), this, look);
    // Without its clip the card keeps just its ground, and visualClip stays null, which the
    // methods that use it check for.
    if (!hunter) return;
    placeCreature(hunter, kHunterScale * scale, 0);
    hunter->setupWeapon(data.getInventoryData()->getCurrentWeaponData());
    hunter->startIdling(themeColor.color6);
}

void ThemeContainer::createAnimal(float scale) {
    AppData& data = getData();
    const AnimalLook look{data.getTables(), ClipSpriteAnimal::getShownCampNumber(data.getCampNumberVec())};
    ClipSpriteAnimal* animal = ClipSpriteAnimal::createForTheme(themeIndex, this, look);
    if (!animal) return;
    const CardPose& pose = getPose(themeIndex);
    // The offset is scaled like the creature, so it keeps its proportion at each window size.
    placeCreature(animal, pose.scale * scale, pose.offset * scale);
    animal->assembleSkin(0);
    animal->startIdling(themeColor.color6);
    if (pose.phase > 0) {
        const auto frames = static_cast<float>(animal->getTotalFrame());
        // The phase is a share of the clip's length: 0.25 of 40 frames starts the creature at
        // frame 10.
        animal->setCurrentFrame(static_cast<int>(std::lround(pose.phase * frames)));
    }
}

// Storing the view retains it until onExit and lets the pause, resume and selection methods reach
// it.
void ThemeContainer::placeCreature(ClipSpriteBase* view, float scale, float offset) {
    visualClip = view;
    view->setClipScale(scale);
    view->setPosition({std::round(themeSize.width / 2 + offset), kGroundY});
}

void ThemeContainer::animateThemeSelecting() const {
    if (visualClip) visualClip->animateSelecting();
}

float ThemeContainer::getSelectedX() const {
    // Half a width to the left puts the card's middle on the strip's origin, as the card is
    // positioned by its left edge.
    return std::round(-themeSize.width / 2);
}

engine::Rect ThemeContainer::getClickArea() const {
    const engine::Size size{themeSize.width * kClickShare, themeSize.height};
    // Centred on the card and a little narrower than it. A card 200 wide at x 100 takes taps from
    // 104 to 296, so a tap right on the border of two cards selects neither.
    return {getPosition() + engine::Vec2(themeSize.width / 2, 0) - size.centre(), size};
}

void ThemeContainer::pauseProcess() {
    if (visualClip) visualClip->pause();
    StripCard::pauseProcess();
}

void ThemeContainer::resumeProcess() {
    // The reverse of the order in pauseProcess: the card resumes first, then its creature.
    StripCard::resumeProcess();
    if (visualClip) visualClip->resume();
}

// The view holds the card, so the card must let go of it.
void ThemeContainer::onExit() {
    // From here on, the pause, resume and selection calls find null and leave the creature alone.
    visualClip = nullptr;
    StripCard::onExit();
}
