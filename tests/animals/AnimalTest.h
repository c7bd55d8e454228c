// A fixture for the animals: a field whose answers the test sets, and small stand-in creatures.
#pragma once

#include <string>
#include <vector>

#include "animals/ClipActorAnimal.h"
#include "support/EngineTest.h"
#include "velmoraCppLibs/box2d/XQWorldLayer.h"

class TestField : public XQWorldLayer, public AnimalField {
public:
    struct Drop {
        engine::Vec2 velocity;
        float spin;
    };

    bool init();

    int getCurrentLevel() const override { return level; }
    bool getIsAnimalWooden() const override { return isWooden; }
    float getAnimalScale() const override { return scale; }
    float getAnimalMaxScale() const override { return 2.4F; }
    HunterState getHunterState() const override { return hunter; }
    float getBothDistance() const override { return distance; }
    bool getIsGroundBlock(float /*distance*/) const override { return isBlocked; }
    int getAnimalHeadWeapon() const override { return headWeapons; }
    int getAnimalBodyWeapon() const override { return bodyWeapons; }
    int getThrowWeapon() const override { return flyingWeapons; }
    int getPlayedDamage() const override { return damage; }
    void shakeAndDropWeapon(engine::Vec2 velocity, float spin) override { drops.push_back({velocity, spin}); }
    void effectGroundParticle(engine::Vec2 point, float /*scale*/, bool /*isMirrored*/) override {
        dust.push_back(point);
    }

    int level = 50;
    bool isWooden = false;
    float scale = 1;
    HunterState hunter;
    float distance = 220;
    bool isBlocked = false;
    int headWeapons = 0;
    int bodyWeapons = 0;
    int flyingWeapons = 0;
    int damage = 0;
    std::vector<Drop> drops;
    std::vector<engine::Vec2> dust;
};

class AnimalTest : public EngineTest {
protected:
    static constexpr int kLabelFrames = 60;

    AnimalTest();

    // Replaces the animal with one that has no parts and whose clip stands still.
    void makeAnimal(int theme, int camp = 0);
    // The same with a trunk, a head and these other parts (named without the prefix), and a running clip.
    void buildAnimal(int theme, const std::vector<std::string>& otherParts = {}, int camp = 0);
    XQActor* getPart(const std::string& name) const;

    // World time without physics.
    void runTimers(float seconds);
    // Starts the brain behind a label; its first decision comes a second later.
    void wakeBrain(const std::string& label = "idle", int repeat = 5, bool reverse = false);
    // The queued labels. "<" marks a reversed one and "..." a run that something else has to end.
    std::string describeQueue() const;

    // Every label of every animal, each frame placing the trunk at (0, 40) and the head at (-30, 50), and
    // each travelling as far as in the baked clip.
    static engine::Retained<XQClipData> makeClip(const std::string& id);
    void writeEffectSheet();
    void writeSounds(const std::vector<std::string>& files);

    engine::Retained<TestField> field;
    engine::Retained<ClipActorAnimal> animal;

private:
    std::map<int, engine::Retained<XQClipData>> clips;
};
