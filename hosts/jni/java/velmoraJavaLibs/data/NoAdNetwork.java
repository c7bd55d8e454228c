package velmoraJavaLibs.data;

/**
 * A network with no SDK behind it, each bridge's own until the app gives one: it never has an ad, and
 * a show ends at once, so that the game's waiting overlay goes and its reward popup says that no ad is
 * available.
 */
final class NoAdNetwork implements AdNetwork {
    private final Runnable stopped;

    /** {@code stopped} is the bridge's stopProcess. */
    NoAdNetwork(Runnable stopped) { this.stopped = stopped; }

    @Override public void setup(String... identifiers) {}
    @Override public boolean getIsReady() { return false; }
    @Override public boolean getIsReadyReward() { return false; }
    @Override public boolean getIsLoading() { return false; }
    @Override public boolean getIsLoadingReward() { return false; }
    @Override public void preload() {}
    @Override public void preloadReward() {}
    @Override public void preloadWithDelay(float seconds) {}
    @Override public void preloadRewardWithDelay(float seconds) {}
    @Override public void show() { stopped.run(); }
    @Override public void showWithReward() { stopped.run(); }
    @Override public void hide() {}
}
