package spearfall.engine;

import java.util.Queue;
import java.util.concurrent.ConcurrentLinkedQueue;
import java.util.function.Consumer;

/**
 * The game library as the app sees it. The natives are called on the thread that draws, with its GL
 * context current: a surface is created, changed and destroyed, and between those it draws frames and
 * takes touches and keys. Work for that thread from any other goes through {@link #runOnGameThread}.
 */
public final class Engine {
    /** Touch phases. */
    public static final int TOUCH_DOWN = 0;
    public static final int TOUCH_MOVE = 1;
    public static final int TOUCH_UP = 2;
    public static final int TOUCH_CANCEL = 3;

    private static final Queue<Runnable> queued = new ConcurrentLinkedQueue<>();
    private static volatile String resourceFolder = "";
    private static volatile Consumer<String> linkOpener = link -> {};

    private Engine() {}

    /** The folder into which the app has unpacked the game's resources; it holds "app_skin". */
    public static void setResourceFolder(String folder) { resourceFolder = folder; }

    /** Opens the links of the settings screen and of the rating question, as in a browser or a store. */
    public static void setLinkOpener(Consumer<String> opener) { linkOpener = opener; }

    /** Runs the task on the game's thread before the next frame. Safe on any thread. */
    public static void runOnGameThread(Runnable task) { queued.add(task); }

    /** Sizes in pixels. The first surface starts the game; a later one means that the context was lost. */
    public static native void surfaceCreated(int width, int height);
    public static native void surfaceChanged(int width, int height);
    /** The context has gone: nothing is drawn until a surface is created again. */
    public static native void surfaceDestroyed();

    /** One tick and one drawing. False once the game has asked to end: the app then finishes. */
    public static native boolean frame();

    /** Pointer ids from 0 to 31, as a touch screen reports them; pixels from the surface's top left. */
    public static native void touch(int pointerId, int phase, float x, float y);
    public static native void backKey();

    /** The app has left the foreground, and come back. The save is written out on leaving. */
    public static native void pause();
    public static native void resume();
    /** The activity ends: the save is written out. A later surface goes on with the same game. */
    public static native void destroy();

    /** The library's version, as "2.0.0"; safe on any thread, at any time. */
    public static native String getVersion();

    // The library calls these.

    static String getResourceFolder() { return resourceFolder; }

    static void openUrl(String link) { linkOpener.accept(link); }

    static void runQueued() {
        for (Runnable task; (task = queued.poll()) != null; ) task.run();
    }
}
