package velmoraJavaLibs.data;

import velmoraJavaLibs.Calls;

/** A stand-in for the app's class: it notes each call. */
public final class XQJGameServiceGoogle {
    public static native void connectCallback();
    public static native void loadScoreCallback(int score);
    public static native void loadRankCallback(int rank);
    public static native void loadAchievementCallback(String identifier, float percent);
    public static native void loadAchievementCallbackFinish();

    static void connect() { Calls.note(); }
    static void setEnableConnectErrorMessage() { Calls.note(); }
    static void showLeaderboard() { Calls.note(); }
    static void showAchievement() { Calls.note(); }
    static void saveScore(int score, String identifier) { Calls.note(score, identifier); }
    static void saveAchievement(float percent, String identifier) { Calls.note(percent, identifier); }
    static void loadScore(String identifier) { Calls.note(identifier); }
    static void loadRank(String identifier) { Calls.note(identifier); }
    static void loadAchievement() { Calls.note(); }
}
