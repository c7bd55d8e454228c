// The end of a round: its steps from the moment that the player's control ends to the recorded result, what
// that result is, and all of the end's timing. Each step is taken once; only the first may be taken back,
// while a weapon is still in the air. The result goes to the round's listener, which scores it.
#pragma once

class XQScheduler;

class RoundEnding {
public:
    // What the play scene hears of its round.
    class Listener {
    public:
        // A counter that the HUD shows may have changed.
        virtual void updateUI() = 0;
        // The result is decided: the listener scores and records it, and takes the HUD away.
        virtual void recordResult(bool isWon) = 0;
        // The result's card is due.
        virtual void completeGame() = 0;

    protected:
        ~Listener() = default;
    };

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
    // Seconds between looks at the field while the end waits: for weapons in the air, the dead animal's
    // landing, the hunter's walk up to it.
    static constexpr float kBeat = 0.1F;
    // Seconds that the end waits for the dead animal to land, beyond its settling time, before it goes on.
    static constexpr float kLandingFallback = 4.0F;
    // Seconds from the dead animal's landing until the round looks for weapons in the air.
    static constexpr float kAfterLanding = 1.5F;
    // Seconds from the verdict until the winning hunter celebrates.
    static constexpr float kCelebrationCue = 0.01F;
    // Seconds from the recorded result until the HUD fades out, and until its card.
    static constexpr float kHudFadeDelay = 2.0F;
    static constexpr float kResultCardDelay = 2.5F;

    // A round is won when the animal is dead and the hunter alive once every weapon has come down.
    static Verdict judge(bool isHunterDead, bool isAnimalDead);

    // Null until the play scene listens; a round without a listener records nothing.
    Listener* getListener() const { return listener; }
    void setListener(Listener* value) { listener = value; }

    // False when the end has already begun.
    bool beginFinishing();
    // Takes the beginning back, so that the end can begin again once the weapons in the air have come down.
    void postponeFinishing() { isFinishing = false; }
    // False when the last look for weapons in the air has already begun.
    bool beginCompleting();
    // Records the result, once, with the listener, and shows its card `kResultCardDelay` later by the round's
    // `scheduler`. False when a result has already been recorded.
    bool complete(bool isWon, XQScheduler& scheduler);

    bool getIsGameFinished() const { return isGameFinished; }
    void setIsGameFinished(bool value) { isGameFinished = value; }
    bool getIsCompletedLevel() const { return isCompletedLevel; }
    void setIsCompletedLevel(bool value) { isCompletedLevel = value; }

private:
    Listener* listener = nullptr;
    bool isFinishing = false;
    bool isCompleting = false;
    bool isGameFinished = false;  // The result has been recorded.
    bool isCompletedLevel = false;
};
