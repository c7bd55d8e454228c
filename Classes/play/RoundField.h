// What the creatures and the weapon of a round ask about it, answered from the round's state: its species,
// the day's palette and weapon, the animal's scale, the two creatures, where each weapon is and what the
// round has counted. The creatures find their field as their world layer, so the map is this field; what they
// ask it to do is the map's own.
#pragma once

#include "actors/Field.h"
#include "actors/WeaponField.h"
#include "animals/AnimalField.h"
#include "data/kThemeColorData.h"
#include "data/kWeaponData.h"
#include "engine/core/Object.h"
#include "hunter/HunterField.h"
#include "play/RoundCounters.h"
#include "play/WeaponLedger.h"

class ClipActorAnimal;
class ClipActorHunter;
struct Species;

class RoundField : public AnimalField, public HunterField, public WeaponField {
public:
    const Species& getSpecies() const { return species; }
    bool getIsAnimalWooden() const override;
    const kThemeColorData& getThemeColorData() const override { return themeColorData; }
    const kWeaponData& getWeaponData() const override { return weaponData; }
    float getAnimalScale() const override { return animalScale; }
    float getAnimalMaxScale() const override { return kAnimalMaxScale; }
    int getAnimalGrowValue(int base, int span) const override;

    // Null before the round is set up and after the map has exited.
    ClipActorHunter* getClipHunter() const { return clipHunter; }
    ClipActorAnimal* getClipAnimal() const { return clipAnimal; }
    engine::Vec2 getHunterPosition() const override;
    HunterState getHunterState() const override;
    float getBothDistance() const override;

    int getAnimalHeadWeapon() const override { return weapons.count(WeaponState::inHead); }
    int getAnimalBodyWeapon() const override { return weapons.count(WeaponState::inBody); }
    int getThrowWeapon() const override { return weapons.count(WeaponState::flying); }
    // Whether a weapon sticks in the ground ahead of the animal, from a third of `distance` to all of it.
    bool getIsGroundBlock(float distance) const override;

    // What the round has counted, and what it has left.
    const RoundCounters& getCounters() const { return counters; }
    int getTotalWeaponCount() const override { return counters.getTotalWeaponCount(); }
    int getPlayedWeaponCount() const override { return counters.getPlayedWeaponCount(); }
    int getPlayedDamage() const override { return counters.getPlayedDamage(); }

protected:
    explicit RoundField(const Species& species);
    ~RoundField() override;

    RoundCounters& getMutableCounters() { return counters; }

    // The map sets the round up and changes it as it goes.
    const Species& species;
    kThemeColorData themeColorData;
    kWeaponData weaponData;
    float animalScale = 1.0F;
    engine::Retained<ClipActorHunter> clipHunter;
    engine::Retained<ClipActorAnimal> clipAnimal;
    WeaponLedger weapons;
    RoundCounters counters;
};
