package velmoraJavaLibs.data;

/**
 * One ad network's SDK, as the game uses it through {@link XQJAdsAdmob}, {@link XQJAdsAppLovin} or
 * {@link XQJAdsUnity}; the app gives one to each with their setNetwork. Every method is called on the
 * thread that draws, during {@code Engine.frame()}, and must return at once: the SDK's work goes to the
 * UI thread, and its answers come back through the bridge's natives from any thread.
 *
 * <p>The game asks the queries often (its preloading checks every second) and shows only rewarded ads:
 * it asks {@link #getIsReadyReward} right before {@link #showWithReward}. Interstitials and
 * {@link #hide} stand beside their rewarded twins, and nothing in the game calls the two preloads with a
 * delay. Answer the queries from the SDK's state at the moment, never from what was hoped.
 */
public interface AdNetwork {
    /**
     * Once, when the game starts its ads, before any other call. AdMob is given its app identifier and
     * two ad-unit identifiers, the interstitial's and then the rewarded ad's; AppLovin nothing; Unity Ads
     * its game identifier. The identifiers are settings of the game's build.
     */
    void setup(String... identifiers);

    /** An interstitial ad is loaded and can be shown now. */
    boolean getIsReady();
    /** A rewarded ad is loaded and can be shown now. */
    boolean getIsReadyReward();
    /** An interstitial ad is being loaded: the game waits for it before it asks the next network. */
    boolean getIsLoading();
    /** A rewarded ad is being loaded. */
    boolean getIsLoadingReward();

    /** Starts loading an interstitial ad; the game then asks the queries until it is ready or failed. */
    void preload();
    /** Starts loading a rewarded ad. */
    void preloadReward();
    void preloadWithDelay(float seconds);
    void preloadRewardWithDelay(float seconds);

    /**
     * Shows the loaded interstitial ad. The game lays a waiting overlay over its screen first; the
     * network's stopProcess takes it away, so call it when the ad has closed or failed to show.
     */
    void show();
    /**
     * Shows the loaded rewarded ad. Call rewardCallback when it has earned its reward, and then, or when
     * it was closed early or failed, stopProcess; startProcess may tell that it began.
     */
    void showWithReward();
    /** Takes a shown ad away. */
    void hide();
}
