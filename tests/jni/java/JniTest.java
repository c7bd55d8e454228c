import java.lang.reflect.Method;
import java.lang.reflect.Modifier;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.List;
import java.util.Random;
import java.util.concurrent.atomic.AtomicBoolean;
import java.util.concurrent.atomic.AtomicInteger;
import java.util.concurrent.locks.LockSupport;
import java.util.function.BooleanSupplier;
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
    private static native void countWhatIsTaken();
    /** Presses, releases, answers, and lines of the log that said touches were dropped. */
    private static native int[] countTaken();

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

    // Three fingers, each pressed and released at a hand's pace, move flat out, and two network threads
    // repeat one answer flat out, while the frames come 60 a second; then one finger taps flat out. The
    // process grows by no more than the bound, and the game takes every press, release and answer of the
    // first flood, and a release for each press of the second.
    static void AFloodOfTouchesAndAnswersIsHeldWithinBounds() throws Exception {
        final long mostGrowth = 128L << 20;  // Bytes: before, one thread's moves alone took 2 GB in 2.3 s.
        final int answersEach = 250_000;
        launch();
        countWhatIsTaken();
        long before = residentBytes();
        AtomicBoolean isFlooding = new AtomicBoolean(true);
        AtomicInteger presses = new AtomicInteger();
        AtomicInteger answers = new AtomicInteger();
        List<Thread> threads = new ArrayList<>();
        for (int finger = 0; finger < 3; ++finger) {
            final int pointer = finger;
            threads.add(new Thread(() -> {
                Random random = new Random(pointer);
                while (isFlooding.get()) {
                    Engine.touch(pointer, Engine.TOUCH_DOWN, 100, 100);
                    presses.incrementAndGet();
                    for (long end = System.nanoTime() + 5_000_000; System.nanoTime() < end; ) {
                        Engine.touch(pointer, Engine.TOUCH_MOVE, random.nextFloat() * 800, random.nextFloat() * 400);
                    }
                    Engine.touch(pointer, Engine.TOUCH_UP, 100, 100);
                }
            }));
        }
        for (int network = 0; network < 2; ++network) {
            threads.add(new Thread(() -> {
                for (int i = 0; i < answersEach; ++i) {
                    XQJSystemUtils.showAlertNativeCallback(-1);
                    answers.incrementAndGet();
                }
            }));
        }
        threads.forEach(Thread::start);
        long peak = runFrames(3, () -> false);
        isFlooding.set(false);
        for (Thread thread : threads) thread.join();
        peak = Math.max(peak, runFrames(20, () -> countTaken()[2] == answers.get()));
        int[] counts = countTaken();
        require(counts[0] == presses.get() && counts[1] == presses.get(),
                "presses and releases taken: " + counts[0] + ", " + counts[1] + " of " + presses.get());
        require(counts[2] == 2 * answersEach, "answers taken: " + counts[2] + " of " + 2 * answersEach);
        require(counts[3] == 0, "touches were dropped");

        Thread tapping = new Thread(() -> {
            while (isFlooding.get()) {
                Engine.touch(5, Engine.TOUCH_DOWN, 100, 100);
                Engine.touch(5, Engine.TOUCH_UP, 100, 100);
            }
        });
        isFlooding.set(true);
        tapping.start();
        peak = Math.max(peak, runFrames(2, () -> false));
        isFlooding.set(false);
        tapping.join();
        runFrames(1, () -> false);
        System.err.printf("The process grew by %d MB at most%n", (peak - before) >> 20);
        require(peak - before <= mostGrowth, "the process grew by " + ((peak - before) >> 20) + " MB");
        counts = countTaken();
        require(counts[0] == counts[1], "presses " + counts[0] + " and releases " + counts[1]);
        require(counts[3] == 1, counts[3] + " lines of the log for one flood");
    }

    // Frames of the app, 60 a second, at least one, until the condition holds or the seconds are over;
    // the process's largest resident size in bytes, as the frames saw it.
    private static long runFrames(double seconds, BooleanSupplier isDone) {
        final long frameNanos = 1_000_000_000L / 60;
        long peak = residentBytes();
        long next = System.nanoTime();
        long end = next + (long) (seconds * 1e9);
        do {
            runFor(1 / 60f);
            peak = Math.max(peak, residentBytes());
            next += frameNanos;
            LockSupport.parkNanos(next - System.nanoTime());
        } while (System.nanoTime() < end && !isDone.getAsBoolean());
        return peak;
    }

    private static long residentBytes() {
        try {
            for (String line : Files.readAllLines(Path.of("/proc/self/status"))) {
                if (line.startsWith("VmRSS:")) return 1024 * Long.parseLong(line.replaceAll("[^0-9]", ""));
            }
        } catch (java.io.IOException failure) {
            throw new AssertionError(failure);
        }
        throw new AssertionError("no VmRSS");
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
