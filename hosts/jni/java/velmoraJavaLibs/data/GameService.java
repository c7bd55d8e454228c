package velmoraJavaLibs.data;

/**
 * The online game service's SDK (sign-in, leaderboards, achievements), as the game uses it through
 * {@link XQJGameServiceGoogle}, which the app gives it with setService. Every method is called on the
 * thread that draws, inside one of the engine's natives, and must return at once: the SDK's work goes to
 * its own threads, and its answers come back through XQJGameServiceGoogle's natives from any thread.
 *
 * <p>Each default is what an app without a service does: the player is never signed in, so the game
 * keeps its scores and achievements for later and shows no ranks. Identifiers are the service's, which
 * the game's build settings hold for its 6 leaderboards and 44 achievements.
 */
public interface GameService {
    /**
     * Signs the player in, once at the start and again from the settings. Call connectCallback when the
     * player is signed in; call nothing when the sign-in fails.
     */
    default void connect() {}

    /**
     * The next {@link #connect} comes from the player's own tap: tell the player if it fails, with the
     * service's own message or a dialog of the app's.
     */
    default void setEnableConnectErrorMessage() {}

    /** The service's own screens, from the settings and the round's result. */
    default void showLeaderboard() {}
    default void showAchievement() {}

    /** While signed in: a best score after a round; an achievement's percent, above 0 and at most 100. */
    default void saveScore(int score, String leaderboard) {}
    default void saveAchievement(float percent, String achievement) {}

    /**
     * The player's score on a leaderboard, for restoring progress, or rank, shown on the theme cards.
     * Answer each request once, through loadScoreCallback or loadRankCallback; the game asks one at a
     * time. With nothing known, answer 0, which the game ignores.
     */
    default void loadScore(String leaderboard) { XQJGameServiceGoogle.loadScoreCallback(0); }
    default void loadRank(String leaderboard) { XQJGameServiceGoogle.loadRankCallback(0); }

    /**
     * Every achievement's percent: call loadAchievementCallback once for each, then
     * loadAchievementCallbackFinish once. The sign-in completes only with that finish.
     */
    default void loadAchievement() { XQJGameServiceGoogle.loadAchievementCallbackFinish(); }
}
