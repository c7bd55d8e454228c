// The hunter's two sensors in a round: the aiming area, which travels with him, and the spot that an attack
// must touch to strike him. The round removes each of them once, for good.
#pragma once

class ActorBase;
class XQWorldLayer;
struct BuiltField;

class HunterSensors {
public:
    explicit HunterSensors(XQWorldLayer& world);

    // The builder's, once it has made the hunter's parts.
    void take(const BuiltField& field);
    // Null once the player has lost control.
    ActorBase* getDragSensor() const { return hunterDragSensor; }
    // Null once the hunter has been struck or the animal is dead.
    ActorBase* getHitSensor() const { return hunterHitSensor; }
    void removeDragSensor() { remove(hunterDragSensor); }
    void removeHitSensor() { remove(hunterHitSensor); }

    // Keeps the aiming area under the hunter, whose clip stands at `hunterX`.
    void followHunter(float hunterX);
    // Forgets both, as the world that holds them ends.
    void clear();

private:
    void remove(ActorBase*& sensor);

    XQWorldLayer& world;
    ActorBase* hunterDragSensor = nullptr;
    ActorBase* hunterHitSensor = nullptr;
};
