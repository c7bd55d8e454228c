/*
 * Sets up rounds for the tests and throws weapons in them. showDay loads a level, changes its
 * records and then switches the scene, so that the round is built from the changed level.
 * startStillDay goes on from there until the animal stands still at a known distance.
 */
#include "play/PlayTest.h"

#include <algorithm>

std::vector<std::string> PlayTest::getErrors() const {
    const std::vector<std::string> errors = log.getErrors();
    return {errors.begin() + launchErrorCount, errors.end()};
}

void PlayTest::showDay(const Day& day) {
    const std::vector<kWeaponData>& weapons = data().getInventoryData()->getWeaponDataVec();
    // The selection counts from 1, hence the added one. The identifier must be in the list.
    const auto weapon = std::ranges::find(weapons, day.weapon, &kWeaponData::weaponID);
    data().getInventoryData()->setSelectedWeapon(static_cast<int>(weapon - weapons.begin()) + 1);
    data().setCurrentTheme(day.theme);
    data().setCurrentLevel(day.number);
    data().loadMapData();

    XQMapData& level = *data().getCurrentMapData();
    // The rules are replaced before the edit runs, so an edit sees the new ones.
    if (!day.rules.empty()) {
        std::erase_if(level.getDisplayDataVec(),
                      [](const XQDisplayData* item) { return item->getBodyID().starts_with("rule"); });
        for (const std::string& rule : day.rules) addItem(level, rule, rule);
    }
    if (day.edit) day.edit(level);

    // The game's own switch would load the day afresh.
    scenes().XQSceneDirector::changeScene(SceneKey::game);
    finishSceneChange();
}

void PlayTest::startStillDay(const Day& day) {
    showDay(day);
    TestPlayer().waitForStart();
    animal().setIsAutoBrain(false);
    animal().removeLabelList();
    animal().addLabel("base", XQSpriteClip::kForever);
    animal().bookLabelList();
    // The label is booked, so a move under way may end first. Placing the animal earlier would let
    // that move carry it off.
    ASSERT_TRUE(runUntil([] { return animal().getCurrentLabel() == "base"; }, 5));
    runTicks(2);
    // The distance grows with the animal: 240 at a scale of 1, and 312 at 2.2.
    animal().setPosition({hunter().getPosition().x + 180 + 60 * map().getAnimalScale(), getGroundLine()});
    runTicks(2);
}

XQDisplayData* PlayTest::addItem(XQMapData& level, const std::string& bodyID, const std::string& displayID) {
    XQDisplayData* item = level.getDisplayDataVec().emplace_back(XQDisplayData::create());
    item->setBodyID(bodyID);
    item->setDisplayID(displayID);
    return item;
}

void PlayTest::throwAt(std::string_view part) {
    TestPlayer player;
    player.draw();
    const std::optional<Throw> best =
        ThrowPlanner(map()).findBest([part](const ThrowPlanner::Impact& impact) {
            return impact.part->getBodyID().find(part) != std::string::npos ? 1.0F : 0.0F;
        });
    // A failure here leaves throwAt before the empty result is used, but the calling test goes on.
    ASSERT_TRUE(best) << "No throw reaches " << part;
    player.makeThrow(*best);
}

void PlayTest::throwShort() {
    TestPlayer().makeThrow({.angle = 108, .power = 0.5F});
}

bool PlayTest::runUntilFinished(float seconds) {
    return runUntil([] { return map().getIsGameFinished(); }, seconds);
}
