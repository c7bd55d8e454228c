package velmoraJavaLibs;

import velmoraJavaLibs.data.GameService;

/** A game service that notes each call and answers only when the test does. */
final class NotingGameService implements GameService {
    private static final String BRIDGE = "XQJGameServiceGoogle";

    @Override public void connect() { Calls.note(BRIDGE); }
    @Override public void setEnableConnectErrorMessage() { Calls.note(BRIDGE); }
    @Override public void showLeaderboard() { Calls.note(BRIDGE); }
    @Override public void showAchievement() { Calls.note(BRIDGE); }
    @Override public void saveScore(int score, String leaderboard) { Calls.note(BRIDGE, score, leaderboard); }
    @Override public void saveAchievement(float percent, String achievement) {
        Calls.note(BRIDGE, percent, achievement);
    }
    @Override public void loadScore(String leaderboard) { Calls.note(BRIDGE, leaderboard); }
    @Override public void loadRank(String leaderboard) { Calls.note(BRIDGE, leaderboard); }
    @Override public void loadAchievement() { Calls.note(BRIDGE); }
}
