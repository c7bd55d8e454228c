import java.lang.reflect.Method;
import java.lang.reflect.Modifier;
import java.util.List;
import spearfall.engine.Engine;
import velmoraJavaLibs.Calls;
import velmoraJavaLibs.StandIns;
import velmoraJavaLibs.data.*;
import velmoraJavaLibs.utils.XQJSystemUtils;

/** Loads the library given first and runs the test named second. */
public final class JniTest {
    private static final List<Class<?>> BRIDGES = List.of(
            XQJAdsAdmob.class, XQJAdsAppLovin.class, XQJAdsUnity.class, XQJGameServiceGoogle.class,
            XQJSystemUtils.class);

    // The game's side of each test, in Probe.cpp. It reports back through heard().
    private static native void launch();
    private static native void runFor(float seconds);
    private static native void callEveryMethod();
    private static native void showAlert();
    private static native void showCountingAlert();
    private static native void showRewardedAd();
    private static native void logThroughASink();
    private static native void loadFromService();
    private static native void openLink();
    private static native void readVersion();

    static void heard(String report) { Calls.note("JniTest", report); }

    public static void main(String[] arguments) throws Exception {
        System.load(arguments[0]);
        if (!arguments[1].equals("TheShippedClassesAnswerForAnAppWithoutItsParts")) StandIns.install();
        JniTest.class.getDeclaredMethod(arguments[1]).invoke(null);
    }

    static void EveryCallbackIsExported() throws Exception {
        int count = 0;
        for (Class<?> bridge : BRIDGES) {
            for (Method method : bridge.getDeclaredMethods()) {
                if (!Modifier.isNative(method.getModifiers())) continue;
                Object[][] arguments = {{}, {1}, {null, 1f}};
                method.invoke(null, arguments[method.getParameterCount()]);
                ++count;
            }
        }
        require(count == 15, count + " callbacks");
    }

    static void EveryMethodIsFoundAndNoReferenceLeaks() {
        launch();
        callEveryMethod();
        for (Class<?> bridge : BRIDGES) {
            for (Method method : bridge.getDeclaredMethods()) {
                if (!isCalledByTheLibrary(method)) continue;
                String name = bridge.getSimpleName() + "." + method.getName() + "(";
                require(Calls.all.stream().anyMatch(call -> call.startsWith(name)), name + " was not called");
            }
        }
        expect("XQJAdsUnity.preloadWithDelay(1.5)", "JniTest.heard(held texts: 0)",
               "JniTest.heard(absent class: false, wrong signature: false)");
    }

    static void AnAlertAndItsTextsGoThereAndBack() {
        launch();
        showAlert();
        expect("XQJSystemUtils.showAlertWithNativeCallback(🏹 Ünï, نعم, 否, 是, )",
               "JniTest.heard(path is intact: true)");
        XQJSystemUtils.showAlertNativeCallback(-1);
        runFor(0.2f);
        expect("JniTest.heard(answer: 1)");
    }

    // Each answer is a timer of the game's, and a network thread may queue tens of thousands at once.
    static void ManyAnswersFromAnotherThreadAreAllTaken() throws Exception {
        final int count = 40_000;
        launch();
        showCountingAlert();
        Thread network = new Thread(() -> {
            for (int i = 0; i < count; ++i) XQJSystemUtils.showAlertNativeCallback(-1);
        });
        network.start();
        network.join();
        runFor(0.5f);  // The frames take them in a few thousand at a time.
        expect("JniTest.heard(answers: " + count + ")");
        require(!Calls.all.contains("JniTest.heard(answers: " + (count + 1) + ")"), "an answer came twice");
    }

    static void ARewardedAdGoesThereAndBack() {
        launch();
        StandIns.appLovin.hasRewardedAd = true;
        showRewardedAd();
        expect("XQJAdsAppLovin.showWithReward()");
        XQJAdsAppLovin.startProcess();
        XQJAdsAppLovin.rewardCallback();
        XQJAdsAppLovin.stopProcess();
        runFor(0.6f);
        expect("JniTest.heard(rewarded, overlay: false)");
    }

    static void ASignInAndItsLoadsGoThereAndBack() {
        launch();
        expect("XQJGameServiceGoogle.connect()");
        XQJGameServiceGoogle.connectCallback();
        runFor(0.2f);
        expect("XQJGameServiceGoogle.loadAchievement()");
        XQJGameServiceGoogle.loadAchievementCallback("headshots_100", 62.5f);
        XQJGameServiceGoogle.loadAchievementCallbackFinish();
        runFor(0.3f);

        loadFromService();
        expect("JniTest.heard(connected: true, h100: 62.5)", "XQJGameServiceGoogle.loadScore(score_theme1)",
               "XQJGameServiceGoogle.loadRank(score_total)");
        XQJGameServiceGoogle.loadScoreCallback(6988);
        XQJGameServiceGoogle.loadRankCallback(12);
        runFor(0.2f);
        expect("JniTest.heard(score: 6988)", "JniTest.heard(rank: 12)");
    }

    static void ALogSinkGetsEachLineWithItsLevel() {
        logThroughASink();
        expect("JniTest.heard(heard: 2 an error at été | 0 a debug line)");
    }

    static void ALinkGoesToTheApp() {
        launch();
        List<String> links = new java.util.ArrayList<>();
        Engine.setLinkOpener(links::add);
        openLink();
        require(links.equals(List.of("https://example.org/spearfall?day=1&theme=2")), "links: " + links);
    }

    // Without the app's device, ad networks and service, each query is answered as by an app that has
    // none, and each request that wants an answer gets one at once.
    static void TheShippedClassesAnswerForAnAppWithoutItsParts() {
        launch();
        showAlert();
        showRewardedAd();
        loadFromService();
        readVersion();
        runFor(0.3f);
        expect("JniTest.heard(answer: 2)", "JniTest.heard(connected: false, h100: 0)", "JniTest.heard(score: 0)",
               "JniTest.heard(rank: 0)", "JniTest.heard(version: " + Engine.getVersion() + ")");
        require(Calls.all.stream().noneMatch(call -> call.startsWith("JniTest.heard(rewarded")), "a reward");

        // Each show of an ad that is not there ends at once, and no request goes unanswered.
        callEveryMethod();
        runFor(0.6f);
    }

    // The library calls the package-private statics; the public ones are the app's.
    private static boolean isCalledByTheLibrary(Method method) {
        int modifiers = method.getModifiers();
        return !Modifier.isNative(modifiers) && !Modifier.isPublic(modifiers) && Modifier.isStatic(modifiers)
                && !method.isSynthetic();
    }

    private static void expect(String... calls) {
        for (String call : calls) require(Calls.all.contains(call), call + " is not among " + Calls.all);
    }

    private static void require(boolean condition, String complaint) {
        if (!condition) throw new AssertionError(complaint);
    }
}
