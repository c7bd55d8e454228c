package velmoraJavaLibs.data;

import java.util.Objects;

/**
 * The game's way to Unity Ads. The library finds this class and its methods by name, so neither the
 * package nor a name may change, and code shrinking keeps them (spearfall-rules.pro). The app gives its
 * own {@link AdNetwork}; without one, no ad of this network is ever available.
 *
 * <p>The library calls the static methods below on the thread that draws, during
 * {@code Engine.frame()}; each hands on to the network.
 */
public final class XQJAdsUnity {
    private static volatile AdNetwork network = new NoAdNetwork(XQJAdsUnity::stopProcess);

    private XQJAdsUnity() {}

    /** Before the first surface, on any thread. */
    public static void setNetwork(AdNetwork given) { network = Objects.requireNonNull(given); }

    // The network's answers. Each is safe on any thread; from another than the one that draws, it takes
    // effect at the next frame.

    /** An ad has begun. It changes nothing in the game. */
    public static native void startProcess();
    /** An ad has closed or failed to show: the game's waiting overlay goes 0.5 s later. */
    public static native void stopProcess();
    /** The rewarded ad on show has earned its reward, which the game gives once, 0.51 s later. */
    public static native void rewardCallback();

    // The library calls these.

    static void setup(String game) { network.setup(game); }
    static boolean getIsReady() { return network.getIsReady(); }
    static boolean getIsReadyReward() { return network.getIsReadyReward(); }
    static boolean getIsLoading() { return network.getIsLoading(); }
    static boolean getIsLoadingReward() { return network.getIsLoadingReward(); }
    static void preload() { network.preload(); }
    static void preloadReward() { network.preloadReward(); }
    static void preloadWithDelay(float seconds) { network.preloadWithDelay(seconds); }
    static void preloadRewardWithDelay(float seconds) { network.preloadRewardWithDelay(seconds); }
    static void show() { network.show(); }
    static void showWithReward() { network.showWithReward(); }
    static void hide() { network.hide(); }
}
