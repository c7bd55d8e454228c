package velmoraJavaLibs.data;

import java.util.Objects;

/**
 * The game's way to the online game service. The library finds this class and its methods by name, so
 * neither the package nor a name may change, and code shrinking keeps them (spearfall-rules.pro). The
 * app gives its own {@link GameService}; without one, the player is never signed in.
 *
 * <p>The library calls the static methods below on the thread that draws, inside one of the engine's
 * natives; each hands on to the service.
 */
public final class XQJGameServiceGoogle {
    private static volatile GameService service = new GameService() {};

    private XQJGameServiceGoogle() {}

    /** Before the first surface, on any thread. */
    public static void setService(GameService given) { service = Objects.requireNonNull(given); }

    // The service's answers. Each is safe on any thread; from another than the one that draws, it takes
    // effect at the next frame.

    /** The player is signed in, after a connect; the game then loads the achievements. */
    public static native void connectCallback();
    /** The answer to the loadScore in flight; the game then asks the next. */
    public static native void loadScoreCallback(int score);
    /** The answer to the loadRank in flight; a rank above 0 goes on the theme's card. */
    public static native void loadRankCallback(int rank);
    /** One achievement's percent, from 0 to 100, by its identifier on the service; not null. */
    public static native void loadAchievementCallback(String identifier, float percent);
    /** The end of a loadAchievement, after its last achievement. */
    public static native void loadAchievementCallbackFinish();

    // The library calls these.

    static void connect() { service.connect(); }
    static void setEnableConnectErrorMessage() { service.setEnableConnectErrorMessage(); }
    static void showLeaderboard() { service.showLeaderboard(); }
    static void showAchievement() { service.showAchievement(); }
    static void saveScore(int score, String leaderboard) { service.saveScore(score, leaderboard); }
    static void saveAchievement(float percent, String achievement) {
        service.saveAchievement(percent, achievement);
    }
    static void loadScore(String leaderboard) { service.loadScore(leaderboard); }
    static void loadRank(String leaderboard) { service.loadRank(leaderboard); }
    static void loadAchievement() { service.loadAchievement(); }
}
