package spearfall.engine;

import java.util.Queue;
import java.util.concurrent.ConcurrentLinkedQueue;
import java.util.function.Consumer;

/**
 * The game library as the app sees it. Every method is safe on any thread. The thread on which a
 * surface is created, with its GL context current, draws: the surface is changed and destroyed there,
 * and between those it draws frames; on any other thread these are refused with a line of the log.
 * Touches, keys and the app's life that come on another thread while there is a surface wait, in
 * order and within bounds, for the drawing thread's next call, and the caller goes on at once; with no
 * surface they run at once. Work for the drawing thread from any other goes through {@link
 * #runOnGameThread}.
 */
public final class Engine {
    /** Touch phases. */
    public static final int TOUCH_DOWN = 0;
    public static final int TOUCH_MOVE = 1;
    public static final int TOUCH_UP = 2;
    public static final int TOUCH_CANCEL = 3;

    /** What {@link #frame} did. */
    public static final int FRAME_DRAWN = 0;
    /** Refused, and the log says why: no surface, after destroy, on the wrong thread or with no context. */
    public static final int FRAME_NOT_DRAWN = 1;
    /** Drawn, and the player has chosen to leave: the app finishes, and this stays so. */
    public static final int FRAME_GAME_ENDED = 2;

    /** The level of a line of the log. Debug lines reach only a handler. */
    public static final int LOG_DEBUG = 0;
    public static final int LOG_INFO = 1;
    /** Something that the game survives but should not meet. */
    public static final int LOG_ERROR = 2;

    /** Takes the lines of the log, on the thread that writes each; it must not wait for the game. */
    public interface LogHandler {
        void log(int level, String line);
    }

    private static final Queue<Runnable> queued = new ConcurrentLinkedQueue<>();
    private static volatile String resourceFolder = "";
    private static volatile Consumer<String> linkOpener = link -> {};
    private static volatile LogHandler logHandler;

    // The process's end frees the library's state, so the game stops first, at the end of its turn. A
    // thread that calls in after that waits for the end.
    static {
        Runtime.getRuntime().addShutdownHook(new Thread(Engine::stop, "Spearfall's end"));
    }

    private Engine() {}

    /** The folder into which the app has unpacked the game's resources; it holds "app_skin". */
    public static void setResourceFolder(String folder) { resourceFolder = folder; }

    /** Opens the links of the settings screen and of the rating question, as in a browser or a store. */
    public static void setLinkOpener(Consumer<String> opener) { linkOpener = opener; }

    /** Sends the log to the handler, or back to standard error for null. */
    public static synchronized void setLogHandler(LogHandler handler) {
        logHandler = handler;
        sendLogToJava(handler != null);
    }

    /** The library's version, such as "2.0.0", as the desktop's --version prints it; safe on any thread. */
    public static native String getVersion();

    /** Runs the task on the game's thread before the next frame. Safe on any thread. */
    public static void runOnGameThread(Runnable task) { queued.add(task); }

    /**
     * Sizes in pixels. The first surface starts the game; a later one, with or without a destroy before
     * it, means that the context was lost. A surface created at 0 x 0 takes its size from the first
     * change, and the game starts there.
     * The game is laid out for landscape, so the app locks its orientation. A new size lays the screen
     * out again and builds it anew, so a round in play starts again.
     */
    public static native void surfaceCreated(int width, int height);
    public static native void surfaceChanged(int width, int height);
    /** The context has gone: nothing is drawn until a surface is created again. */
    public static native void surfaceDestroyed();

    /** One tick and one drawing: FRAME_DRAWN, FRAME_NOT_DRAWN or FRAME_GAME_ENDED. */
    public static native int frame();

    /** Pointer ids from 0 to 31, as a touch screen reports them; pixels from the surface's top left. */
    public static native void touch(int pointerId, int phase, float x, float y);
    public static native void backKey();

    /** The app has left the foreground, and come back. The save is written out on leaving. */
    public static native void pause();
    public static native void resume();
    /** The activity ends: the save is written out. A later surface goes on with the same game. */
    public static native void destroy();

    // The library calls these.

    static String getResourceFolder() { return resourceFolder; }

    static void openUrl(String link) { linkOpener.accept(link); }

    static void log(int level, String line) {
        LogHandler handler = logHandler;
        if (handler != null) handler.log(level, line);
    }

    private static native void sendLogToJava(boolean isOn);

    private static native void stopForEnd();

    private static void stop() {
        try {
            stopForEnd();
        } catch (UnsatisfiedLinkError notLoaded) {
            // The library was never loaded, so nothing of it runs.
        }
    }

    static void runQueued() {
        for (Runnable task; (task = queued.poll()) != null; ) task.run();
    }
}
