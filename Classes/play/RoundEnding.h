// The end of a round: its steps from the moment that the player's control ends to the recorded result, and
// what that result is. Each step is taken once; only the first may be taken back, while a weapon is still in
// the air.
#pragma once

class RoundEnding {
public:
    // What the hunter plays before the result.
    enum class Scene { none, celebration, renunciation };

    struct Verdict {
        bool isWon = false;
        Scene scene = Scene::none;
        float delay = 0;  // Seconds before the result is recorded; 0 records it at once.
    };

    // What ends the player's control.
    enum class Cause { animalKilled, hunterStruck, livesSpent, weaponsSpent, timeUp };

    // Seconds from the end of the player's control until the round looks for weapons still in the air, so
    // that what has happened can be seen. A throw of several projectiles waits for the last of them.
    static float getSettlingTime(Cause cause, int projectiles = 1);
    // Seconds from the recorded result to its card.
    static constexpr float kResultCardDelay = 2.5F;

    // A round is won when the animal is dead and the hunter alive once every weapon has come down.
    static Verdict judge(bool isHunterDead, bool isAnimalDead);

    // False when the end has already begun.
    bool beginFinishing();
    // Takes the beginning back, so that the end can begin again once the weapons in the air have come down.
    void postponeFinishing() { isFinishing = false; }
    // False when the last look for weapons in the air has already begun.
    bool beginCompleting();
    // False when a result has already been recorded.
    bool complete(bool isWon);

    bool getIsGameFinished() const { return isGameFinished; }
    void setIsGameFinished(bool value) { isGameFinished = value; }
    bool getIsCompletedLevel() const { return isCompletedLevel; }
    void setIsCompletedLevel(bool value) { isCompletedLevel = value; }

private:
    bool isFinishing = false;
    bool isCompleting = false;
    bool isGameFinished = false;  // The result has been recorded.
    bool isCompletedLevel = false;
};
