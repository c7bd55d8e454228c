import java.io.ByteArrayOutputStream;
import java.io.IOException;
import java.io.InputStream;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.Collections;
import java.util.List;
import java.util.Random;
import java.util.concurrent.atomic.AtomicBoolean;
import java.util.concurrent.locks.LockSupport;
import spearfall.engine.Engine;
import velmoraJavaLibs.Calls;
import velmoraJavaLibs.StandIns;
import velmoraJavaLibs.data.XQJAdsAdmob;
import velmoraJavaLibs.data.XQJAdsAppLovin;
import velmoraJavaLibs.data.XQJGameServiceGoogle;
import velmoraJavaLibs.utils.XQJSystemUtils;

/**
 * Loads the game library as an app does and drives it through the engine's natives alone. Each test
 * runs its apps in JVMs of their own, with -Xcheck:jni, and reads their output.
 */
public final class JavaHostTest {
    // The parts of each screen that tell it, in design points, and their colours.
    private static final int SKY = 0xffb607;
    private static final int CARD_PAPER = 0xf3e3c0;
    private static final int CHECK_GREEN = 0x4d7a45;
    private static final int DIMMED_SKY = 0xbb8305;
    private static final int RED = 0xc8452c;  // Of the title's name, and of the play button.

    private static String[] given;

    public static void main(String[] arguments) throws Throwable {
        given = arguments;
        String name = arguments[0];
        if (arguments.length > 4) {
            System.load(arguments[1]);
            System.load(arguments[2]);
            Engine.setResourceFolder(arguments[3]);
            StandIns.install();
            StandIns.device.documentFolder = arguments[4];
        }
        try {
            JavaHostTest.class.getDeclaredMethod(name).invoke(null);
        } catch (java.lang.reflect.InvocationTargetException failure) {
            throw failure.getCause();
        }
    }

    // The tests, each in the first JVM.

    static void APlayerGoesFromTheFirstSurfaceToASecondApp() throws Exception {
        Path documents = Files.createTempDirectory("documents, été ");
        runApp("firstApp", documents);
        require(Files.size(documents.resolve("progress.txt")) > 0, "nothing was saved");
        runApp("secondApp", documents);
    }

    // Each bad input is followed by its line of the log, which says what was wrong.
    static void BadInputGetsOneLineAndChangesNothing() throws Exception {
        List<String> lines = runApp("badInput", Files.createTempDirectory("documents")).lines().toList();
        int count = 0;
        for (int i = 0; i < lines.size(); ++i) {
            if (!lines.get(i).startsWith("bad: ")) continue;
            String[] step = lines.get(i).substring(5).split("\\|");
            String said = i + 1 < lines.size() ? lines.get(i + 1) : "";
            String after = i + 2 < lines.size() ? lines.get(i + 2) : "";
            require(said.contains(step[0]), step[1] + " got \"" + said + "\"");
            require(after.startsWith("bad: ") || after.startsWith("fine: "), step[1] + " got a second line: " + after);
            ++count;
        }
        require(count == 34, count + " bad inputs");
    }

    // Touches and the app's life come on the UI thread at full speed while the GL thread draws.
    static void TouchesFromAnotherThreadWaitForTheFrame() throws Exception {
        runApp("touchesFromAnotherThread", Files.createTempDirectory("documents"));
    }

    // Each size is followed by one frame, which shows no more black than the frames after it.
    static void EveryFrameAfterANewSizeIsDrawnAtIt() throws Exception {
        runApp("newSizes", Files.createTempDirectory("documents"));
    }

    // A GL view tells of a lost context only by creating its surface again.
    static void ASecondSurfaceWithNoEndIsANewContext() throws Exception {
        runApp("lostContext", Files.createTempDirectory("documents"));
    }

    // A view may not know its size before its first change.
    static void ASurfaceOfNoSizeStartsAtItsFirstChange() throws Exception {
        runApp("sizeToCome", Files.createTempDirectory("documents"));
    }

    // Each app ends at another moment of its first two seconds: while the game loads, mid-frame, and while
    // touches and answers come from other threads.
    static void TheAppEndsAtAnyMomentOfItsStart() throws Exception {
        final int apps = 20;
        final int lastMoment = 2000;  // Milliseconds after the app's start.
        for (int app = 0; app < apps; ++app) {
            runApp("endAt", Files.createTempDirectory("documents"), String.valueOf(app * lastMoment / apps));
        }
    }

    static void TheLogAndTheVersionGoToTheApp() throws Exception {
        System.load(given[1]);
        String version = System.getProperty("spearfall.version");
        require(Engine.getVersion().equals(version), Engine.getVersion() + " is not " + version);
        String printed = runApp("logToApp", Files.createTempDirectory("documents"));
        require(!printed.contains("before the first surface"), "a line went to standard error");
        require(printed.contains("The app resumed without a pause"), "standard error did not come back");
    }

    // The apps, each in a JVM of its own.

    static void firstApp() throws Exception {
        Screen screen = new Screen();
        screen.create(Screen.WIDTH, Screen.HEIGHT);
        require(screen.waitFor(20, 300, SKY, 120), "no title");
        require(screen.countColours() > 30, "a blank title");
        screen.run(1);

        // The exit question, answered no.
        Engine.backKey();
        screen.run(0.5);
        expectCall("XQJSystemUtils.showAlertWithNativeCallback(, Exit the game?, No, Yes, )");
        XQJSystemUtils.showAlertNativeCallback(-2);
        screen.run(0.5);
        require(screen.frame() == Engine.FRAME_DRAWN, "the game ended after no");
        screen.expect(20, 300, SKY, "the title after no");

        // Tap to begin; today's gift, doubled by an ad whose reward comes on another thread.
        // The title waits for the loading before it takes a tap.
        for (int i = 0; i < 30 && !screen.shows(207, 120, CARD_PAPER); ++i) {
            screen.tap(284, 160);
            screen.waitFor(207, 120, CARD_PAPER, 2);
        }
        require(screen.shows(207, 120, CARD_PAPER), "no gift");
        screen.run(1.5);  // Its buttons come on once it is in place.
        StandIns.appLovin.hasRewardedAd = true;
        screen.tap(318, 82);
        screen.run(0.5);
        expectCall("XQJAdsAppLovin.showWithReward()");
        Thread network = new Thread(() -> {
            XQJAdsAppLovin.rewardCallback();
            XQJAdsAppLovin.stopProcess();
        });
        network.start();
        network.join();
        require(screen.waitFor(270, 82, CHECK_GREEN, 5), "the reward did not come");
        screen.run(3);

        // The steppe, its story and guides, and day 1's rules card.
        screen.tap(473, 150);
        for (int i = 0; i < 12 && !screen.shows(230, 140, CARD_PAPER); ++i) {
            screen.run(2.5);
            screen.tap(536, 30);
        }
        require(screen.waitFor(230, 140, CARD_PAPER, 10), "no rules card");

        // A larger surface of the same shape while the card shows: the round is built again for it.
        screen.resize(1136, 640);
        require(screen.waitFor(230, 140, CARD_PAPER, 10), "no rules card on the new surface");
        screen.run(2);
        screen.tap(284, 82);
        require(screen.waitFor(20, 200, SKY, 10), "no round");
        screen.run(2);
        throwUntilItHits(screen);

        // Pause and resume: the round waits under its pause screen.
        Engine.pause();
        screen.run(0.5);
        Engine.resume();
        screen.run(1);
        expectPauseScreen(screen, "after resume");

        // The activity goes and comes back in the same process, with a new context in which every
        // picture is made again, and the pause screen that the resume opened is still there.
        Engine.pause();
        screen.destroy();
        Engine.destroy();
        Engine.resume();
        screen.create(1136, 640);
        screen.run(1);
        expectPauseScreen(screen, "on the new surface");

        // The back key closes the pause screen, and the round goes on.
        Engine.backKey();
        require(screen.waitFor(20, 200, SKY, 5), "the pause screen stays");
        require(screen.countColours() > 30, "a blank round");
        Engine.pause();
        Engine.destroy();
    }

    static void touchesFromAnotherThread() throws Exception {
        Screen screen = new Screen();
        screen.create(Screen.WIDTH, Screen.HEIGHT);
        require(screen.waitFor(20, 300, SKY, 120), "no title");
        AtomicBoolean isDrawing = new AtomicBoolean(true);
        Thread ui = new Thread(() -> {
            Random random = new Random(7);
            for (int count = 1; isDrawing.get(); ++count) {
                int pointer = random.nextInt(3);
                float x = random.nextFloat() * Screen.WIDTH;
                float y = random.nextFloat() * Screen.HEIGHT;
                Engine.touch(pointer, Engine.TOUCH_DOWN, x, y);
                for (int step = 1; step <= 3; ++step) Engine.touch(pointer, Engine.TOUCH_MOVE, x + 9 * step, y - 5 * step);
                Engine.touch(pointer, random.nextInt(5) == 0 ? Engine.TOUCH_CANCEL : Engine.TOUCH_UP, x, y);
                if (count % 300 == 0) {
                    Engine.pause();
                    Engine.resume();
                }
                LockSupport.parkNanos(3_000_000);  // Some 1,500 events a second.
            }
        });
        ui.start();
        screen.run(10);
        isDrawing.set(false);
        ui.join();
        screen.run(1);
        require(screen.countColours() > 30, "a blank screen after the touches");
        Engine.pause();
        Engine.destroy();
    }

    static void newSizes() throws Exception {
        // Small, so that frames come quickly one after the other, as on a fast phone.
        final int[][] sizes = {{90, 160}, {200, 112}, {320, 180}, {160, 90}, {180, 320}, {160, 90}};
        Screen screen = new Screen();
        screen.create(Screen.WIDTH, Screen.HEIGHT);
        require(screen.waitFor(20, 300, SKY, 120), "no title");
        screen.run(1);
        for (int pass = 0; pass < 4; ++pass) {
            for (int[] size : sizes) {
                screen.resize(size[0], size[1]);
                screen.frame();
                double first = screen.blackShare();
                screen.run(0.5);
                require(first <= screen.blackShare() + 0.01, String.format(
                        "the first frame at %d x %d is %.0f%% black, a later one %.0f%%", size[0], size[1],
                        100 * first, 100 * screen.blackShare()));
            }
        }
        Engine.pause();
        Engine.destroy();
    }

    static void lostContext() throws Exception {
        Screen screen = new Screen();
        screen.create(Screen.WIDTH, Screen.HEIGHT);
        require(screen.waitFor(20, 300, SKY, 120), "no title");
        screen.run(1);
        TestSurface.close();
        screen.create(Screen.WIDTH, Screen.HEIGHT);
        screen.run(1);
        expectTitle(screen);
        require(screen.countColours() > 30, "a blank title in the new context");
        Engine.pause();
        Engine.destroy();
    }

    static void sizeToCome() throws Exception {
        Screen screen = new Screen();
        require(TestSurface.open(Screen.WIDTH, Screen.HEIGHT), "no EGL context");
        Engine.surfaceCreated(0, 0);
        require(Engine.frame() == Engine.FRAME_NOT_DRAWN, "a frame of no size was drawn");
        Engine.surfaceChanged(Screen.WIDTH, Screen.HEIGHT);
        require(screen.waitFor(20, 300, SKY, 120), "no title");
        screen.run(1);

        // And a new activity's surface, whose size comes the same way.
        Engine.pause();
        screen.destroy();
        Engine.destroy();
        Engine.resume();
        require(TestSurface.open(Screen.WIDTH, Screen.HEIGHT), "no EGL context");
        Engine.surfaceCreated(0, 0);
        Engine.surfaceChanged(Screen.WIDTH, Screen.HEIGHT);
        screen.run(1);
        expectTitle(screen);
        Engine.pause();
        Engine.destroy();
    }

    // The app's threads as on a phone: its GL thread draws flat out, its UI thread touches and the network
    // answers, until the app ends and the process with it.
    static void endAt() throws Exception {
        long moment = Long.parseLong(given[5]);
        Thread drawing = new Thread(() -> {
            Screen screen = new Screen();
            screen.create(Screen.WIDTH / 3, Screen.HEIGHT / 3);
            for (;;) screen.frame();
        });
        Thread ui = new Thread(() -> {
            Random random = new Random(moment);
            for (;;) {
                int pointer = random.nextInt(3);
                float x = random.nextFloat() * Screen.WIDTH / 3;
                float y = random.nextFloat() * Screen.HEIGHT / 3;
                Engine.touch(pointer, Engine.TOUCH_DOWN, x, y);
                Engine.touch(pointer, Engine.TOUCH_MOVE, x + 5, y + 5);
                Engine.touch(pointer, Engine.TOUCH_UP, x + 5, y + 5);
            }
        });
        Thread network = new Thread(() -> {
            for (;;) {
                XQJSystemUtils.showAlertNativeCallback(-1);
                XQJAdsAppLovin.rewardCallback();
                LockSupport.parkNanos(100_000);
            }
        });
        for (Thread thread : List.of(drawing, ui, network)) {
            thread.setDaemon(true);
            thread.start();
        }
        Thread.sleep(moment);
        Engine.pause();
        Engine.destroy();
        System.exit(0);
    }

    static void logToApp() throws Exception {
        List<String> heard = Collections.synchronizedList(new ArrayList<>());
        Engine.setLogHandler((level, line) -> heard.add(level + " " + line));
        Engine.backKey();
        require(heard.contains(Engine.LOG_ERROR + " A back key came before the first surface"), "heard " + heard);
        Screen screen = new Screen();
        screen.create(Screen.WIDTH, Screen.HEIGHT);
        require(screen.waitFor(20, 300, SKY, 120), "no title");
        require(heard.contains(Engine.LOG_DEBUG + " main: initApplication"), "no debug line in " + heard);
        Engine.setLogHandler(null);
        Engine.resume();
        Engine.pause();
        Engine.destroy();
    }

    private static void expectPauseScreen(Screen screen, String when) {
        screen.expect(20, 200, DIMMED_SKY, "the dimmed round " + when);
        screen.expect(284, 160, RED, "the play button " + when);
        screen.expect(284, 200, CARD_PAPER, "the button's ground " + when);
    }

    // High throws of growing and shrinking power, until the animal's gauge drops: it stands about
    // 175 points away, which a pull of some 50 points reaches. The gauge's figures bob a little, so
    // it is their light pixels that are counted.
    private static void throwUntilItHits(Screen screen) throws Exception {
        float x = 180, y = 100;
        int gauge = screen.countLight(495, 274, 565, 298);
        for (int pull : new int[] {50, 45, 54, 40, 58, 36}) {
            float pullX = (float) (-pull * Math.sin(Math.toRadians(65)));
            float pullY = (float) (-pull * Math.cos(Math.toRadians(65)));
            screen.touch(0, Engine.TOUCH_DOWN, x, y);
            screen.frame();
            for (int step = 1; step <= 10; ++step) {
                screen.touch(0, Engine.TOUCH_MOVE, x + pullX * step / 10, y + pullY * step / 10);
                screen.frame();
            }
            screen.run(0.2);
            screen.touch(0, Engine.TOUCH_UP, x + pullX, y + pullY);
            for (int frames = 0; frames < 150; ++frames) {
                screen.frame();
                if (Math.abs(screen.countLight(495, 274, 565, 298) - gauge) > 8) return;
            }
        }
        throw new AssertionError("no throw hit");
    }

    // Today's gift was taken, so the carousel comes without it; yes to the exit question ends the game.
    static void secondApp() throws Exception {
        Screen screen = new Screen();
        screen.create(Screen.WIDTH, Screen.HEIGHT);
        require(screen.waitFor(20, 300, SKY, 120), "no title");
        for (int i = 0; i < 30 && screen.shows(207, 120, RED); ++i) {
            screen.tap(284, 160);
            screen.run(1);
        }
        screen.run(3);
        require(!screen.shows(207, 120, CARD_PAPER) && !screen.shows(207, 120, RED), "not the bare carousel");

        Engine.backKey();
        require(screen.waitFor(207, 120, RED, 5), "no title after the back key");
        screen.run(1);  // Its keys come on once its fade is over.
        Engine.backKey();
        screen.run(1);
        expectCall("XQJSystemUtils.showAlertWithNativeCallback(, Exit the game?, No, Yes, )");
        XQJSystemUtils.showAlertNativeCallback(-1);
        int result = Engine.FRAME_DRAWN;
        for (int frames = 0; result == Engine.FRAME_DRAWN && frames < 300; ++frames) result = screen.frame();
        require(result == Engine.FRAME_GAME_ENDED, "the game did not end after yes: " + result);
        require(screen.frame() == Engine.FRAME_GAME_ENDED, "the end did not last");
        Engine.pause();
        screen.destroy();
        Engine.destroy();
        require(Engine.frame() == Engine.FRAME_NOT_DRAWN, "a frame after destroy was drawn");
    }

    static void badInput() throws Exception {
        bad("before the first surface", "a frame before the first surface", Engine::frame);
        bad("before the first surface", "a touch before the first surface",
                () -> Engine.touch(0, Engine.TOUCH_DOWN, 10, 10));
        bad("before the first surface", "a back key before the first surface", Engine::backKey);
        bad("before the first surface", "a surface change before the first surface",
                () -> Engine.surfaceChanged(852, 480));
        bad("had not been created", "a surface destroyed before it was made", Engine::surfaceDestroyed);
        bad("before the game launched", "a pause before the launch", Engine::pause);
        bad("before the game launched", "an ad's reward before the launch", XQJAdsAdmob::rewardCallback);
        bad("before the game launched", "an alert's answer before the launch",
                () -> XQJSystemUtils.showAlertNativeCallback(-1));
        bad("no current GL context", "a surface with no context", () -> Engine.surfaceCreated(852, 480));
        require(TestSurface.open(Screen.WIDTH, Screen.HEIGHT), "no EGL context");
        bad("0 x 480", "a surface of no width", () -> Engine.surfaceCreated(0, 480));
        bad("852 x -1", "a surface of negative height", () -> Engine.surfaceCreated(852, -1));
        bad("8193 x 480", "a surface too wide", () -> Engine.surfaceCreated(8193, 480));

        fine("the game starts");
        Screen screen = new Screen();
        Engine.surfaceCreated(Screen.WIDTH, Screen.HEIGHT);
        require(screen.waitFor(20, 300, SKY, 120), "no title");
        screen.run(1);

        fine("on the title");
        bad("0 x 100", "a change to no width", () -> Engine.surfaceChanged(0, 100));
        bad("9000 x 480", "a change too wide", () -> Engine.surfaceChanged(9000, 480));
        bad("pointer id -1", "a negative pointer", () -> Engine.touch(-1, Engine.TOUCH_DOWN, 10, 10));
        bad("pointer id 32", "a pointer beyond the last", () -> Engine.touch(32, Engine.TOUCH_DOWN, 10, 10));
        bad("phase 7", "an unknown phase", () -> Engine.touch(0, 7, 10, 10));
        bad("(nan, 10)", "a touch at no place", () -> Engine.touch(0, Engine.TOUCH_DOWN, Float.NaN, 10));
        bad("(10, inf)", "a touch at infinity",
                () -> Engine.touch(0, Engine.TOUCH_DOWN, 10, Float.POSITIVE_INFINITY));
        bad("without going down", "a move with no down", () -> Engine.touch(3, Engine.TOUCH_MOVE, 10, 10));
        bad("without going down", "an up with no down", () -> Engine.touch(3, Engine.TOUCH_UP, 10, 10));
        bad("without going down", "a cancel with no down", () -> Engine.touch(3, Engine.TOUCH_CANCEL, 10, 10));
        bad("resumed without a pause", "a resume with no pause", Engine::resume);
        bad("other than the one", "a frame on another thread", () -> onAnotherThread(Engine::frame));
        bad("other than the one", "a change on another thread",
                () -> onAnotherThread(() -> Engine.surfaceChanged(1136, 640)));
        bad("other than the one", "an end on another thread", () -> onAnotherThread(Engine::surfaceDestroyed));
        bad("no current GL context", "a frame with no context", () -> {
            TestSurface.detach();
            require(Engine.frame() == Engine.FRAME_NOT_DRAWN, "a frame with no context was drawn");
            TestSurface.attach();
        });
        bad("null", "a null text from Java",
                () -> XQJGameServiceGoogle.loadAchievementCallback(null, 50f));
        bad("not UTF-16", "half of a surrogate pair",
                () -> XQJGameServiceGoogle.loadAchievementCallback("headshots_\uD83C", 50f));

        fine("a pause");
        Engine.pause();
        bad("paused twice", "a second pause", Engine::pause);
        fine("a resume");
        Engine.resume();
        screen.run(1);
        expectTitle(screen);

        fine("the activity ends");
        Engine.pause();
        Engine.surfaceDestroyed();
        Engine.destroy();
        bad("after destroy", "a frame after destroy", Engine::frame);
        bad("after destroy", "a touch after destroy", () -> Engine.touch(0, Engine.TOUCH_DOWN, 10, 10));
        bad("after destroy", "a back key after destroy", Engine::backKey);
        bad("destroyed twice", "a second destroy", Engine::destroy);

        fine("a new activity goes on with the same title");
        TestSurface.close();
        Engine.resume();
        screen.create(Screen.WIDTH, Screen.HEIGHT);
        screen.run(1);
        expectTitle(screen);
        Engine.pause();
        Engine.destroy();
    }

    private static void expectTitle(Screen screen) {
        screen.expect(20, 300, SKY, "the title's sky");
        screen.expect(207, 120, RED, "the title's name");
    }

    private static void bad(String said, String what, Runnable input) {
        System.err.println("bad: " + said + "|" + what);
        input.run();
        System.err.flush();
    }

    private static void onAnotherThread(Runnable call) {
        Thread other = new Thread(call);
        other.start();
        try {
            other.join();
        } catch (InterruptedException stopped) {
            throw new AssertionError(stopped);
        }
    }

    private static void fine(String what) {
        System.err.println("fine: " + what);
    }

    // Helpers.

    private static String runApp(String name, Path documents, String... more) throws Exception {
        List<String> command = new ArrayList<>(List.of(
                Path.of(System.getProperty("java.home"), "bin", "java").toString(), "-Xcheck:jni",
                "-Dspearfall.version=" + System.getProperty("spearfall.version"), "-cp",
                System.getProperty("java.class.path"), "JavaHostTest", name, given[1], given[2], given[3],
                documents.toString()));
        command.addAll(List.of(more));
        Process app = new ProcessBuilder(command).redirectErrorStream(true).start();
        ByteArrayOutputStream output = new ByteArrayOutputStream();
        try (InputStream printed = app.getInputStream()) {
            printed.transferTo(new java.io.OutputStream() {
                @Override public void write(int b) { output.write(b); System.out.write(b); }
                @Override public void write(byte[] bytes, int start, int length) {
                    output.write(bytes, start, length);
                    System.out.write(bytes, start, length);
                }
            });
        }
        System.out.flush();
        String text = output.toString(java.nio.charset.StandardCharsets.UTF_8);
        require(app.waitFor() == 0, name + " failed");
        require(!text.contains("in native method") && !text.contains("JNI local refs"), name + " was warned");
        return text;
    }

    private static void expectCall(String call) {
        require(Calls.all.contains(call), call + " is not among " + Calls.all);
    }

    static void require(boolean condition, String complaint) {
        if (!condition) throw new AssertionError(complaint);
    }
}
