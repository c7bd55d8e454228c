package velmoraJavaLibs.data;

import velmoraJavaLibs.Calls;

/** A stand-in for the app's class: it notes each call. */
public final class XQJAdsUnity {
    public static boolean hasRewardedAd = false;

    public static native void startProcess();
    public static native void stopProcess();
    public static native void rewardCallback();

    static void setup(String game) { Calls.note(game); }
    static boolean getIsReadyReward() { Calls.note(); return hasRewardedAd; }
    static boolean getIsReady() { Calls.note(); return false; }
    static boolean getIsLoading() { Calls.note(); return false; }
    static boolean getIsLoadingReward() { Calls.note(); return false; }
    static void preload() { Calls.note(); }
    static void preloadReward() { Calls.note(); }
    static void show() { Calls.note(); }
    static void showWithReward() { Calls.note(); }
    static void hide() { Calls.note(); }
    static void preloadWithDelay(float seconds) { Calls.note(seconds); }
    static void preloadRewardWithDelay(float seconds) { Calls.note(seconds); }
}
