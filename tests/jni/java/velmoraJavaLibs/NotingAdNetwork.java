package velmoraJavaLibs;

import velmoraJavaLibs.data.AdNetwork;

/** An ad network that notes each call and has a rewarded ad when the test says so. */
public final class NotingAdNetwork implements AdNetwork {
    public boolean hasRewardedAd = false;
    private final String bridge;

    NotingAdNetwork(String bridge) { this.bridge = bridge; }

    @Override public void setup(String... identifiers) { Calls.note(bridge, (Object[]) identifiers); }
    @Override public boolean getIsReadyReward() { Calls.note(bridge); return hasRewardedAd; }
    @Override public boolean getIsReady() { Calls.note(bridge); return false; }
    @Override public boolean getIsLoading() { Calls.note(bridge); return false; }
    @Override public boolean getIsLoadingReward() { Calls.note(bridge); return false; }
    @Override public void preload() { Calls.note(bridge); }
    @Override public void preloadReward() { Calls.note(bridge); }
    @Override public void show() { Calls.note(bridge); }
    @Override public void showWithReward() { Calls.note(bridge); }
    @Override public void hide() { Calls.note(bridge); }
    @Override public void preloadWithDelay(float seconds) { Calls.note(bridge, seconds); }
    @Override public void preloadRewardWithDelay(float seconds) { Calls.note(bridge, seconds); }
}
