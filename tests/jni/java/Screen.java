import java.util.HashSet;
import java.util.Set;
import spearfall.engine.Engine;

/**
 * The game as its app sees it, through the engine's natives alone: frames drawn into the test's own
 * surface, and touches in that surface's pixels. Places are given in design points, from the lower
 * left, as the game lays out its screens, whose design is 568 x 320 points on every surface here.
 */
final class Screen {
    static final int WIDTH = 852;
    static final int HEIGHT = 480;
    static final float DESIGN_WIDTH = 568;
    static final float DESIGN_HEIGHT = 320;

    // The library counts the time between frames, up to this many seconds, as the desktop does.
    private static final double LONGEST_FRAME = 4.0 / 60;

    private int[] pixels = new int[0];
    private double gameTime = 0;
    private long lastFrame = System.nanoTime();
    private int width = WIDTH;
    private float scale = WIDTH / DESIGN_WIDTH;

    /** A new surface, in a new context, as the GL view makes after its context was lost. */
    void create(int surfaceWidth, int surfaceHeight) {
        require(TestSurface.open(surfaceWidth, surfaceHeight), "no EGL context");
        Engine.surfaceCreated(surfaceWidth, surfaceHeight);
        Engine.surfaceChanged(surfaceWidth, surfaceHeight);
        scale = surfaceWidth / DESIGN_WIDTH;
    }

    void destroy() {
        Engine.surfaceDestroyed();
        TestSurface.close();
    }

    /** Of the same proportions, so that the design stays 568 x 320. */
    void resize(int surfaceWidth, int surfaceHeight) {
        require(TestSurface.resize(surfaceWidth, surfaceHeight), "no EGL surface");
        Engine.surfaceChanged(surfaceWidth, surfaceHeight);
        scale = surfaceWidth / DESIGN_WIDTH;
    }

    /** The share of the surface that is pure black, as the bars around a frame of another size are. */
    double blackShare() {
        int black = 0;
        for (int pixel : pixels) {
            if (pixel == 0) ++black;
        }
        return (double) black / pixels.length;
    }

    /** What the frame did, as Engine numbers it. */
    int frame() {
        long now = System.nanoTime();
        gameTime += Math.min((now - lastFrame) / 1e9, LONGEST_FRAME);
        lastFrame = now;
        int result = Engine.frame();
        pixels = TestSurface.read();
        width = TestSurface.width();
        return result;
    }

    /** Frames for that long in the game's time, which on a busy machine runs slower than real time. */
    void run(double seconds) {
        double end = gameTime + seconds;
        do frame(); while (gameTime < end);
    }

    /** Frames until the point shows about that colour; false when the game's time runs out first. */
    boolean waitFor(float x, float y, int colour, double seconds) {
        double end = gameTime + seconds;
        while (gameTime < end) {
            frame();
            if (isNear(colourAt(x, y), colour)) return true;
        }
        System.err.printf("waited for %06x at (%s, %s), found %06x%n", colour, x, y, colourAt(x, y));
        return false;
    }

    boolean shows(float x, float y, int colour) {
        return isNear(colourAt(x, y), colour);
    }

    void expect(float x, float y, int colour, String what) {
        int found = colourAt(x, y);
        require(isNear(found, colour), String.format("%s: %06x at (%s, %s), not %06x", what, found, x, y, colour));
    }

    /** How many pixels in a box of design points are near white, as the figures of the HUD are. */
    int countLight(float left, float bottom, float right, float top) {
        int count = 0;
        for (float y = bottom; y <= top; y += 1 / scale) {
            for (float x = left; x <= right; x += 1 / scale) {
                if (isNear(colourAt(x, y), 0xfff7e4)) ++count;
            }
        }
        return count;
    }

    int colourAt(float x, float y) {
        int column = Math.round(x * scale);
        int row = Math.round((DESIGN_HEIGHT - y) * scale);
        return pixels[Math.min(row, pixels.length / width - 1) * width + Math.min(column, width - 1)];
    }

    /** Within a few steps of each channel, as smooth filtering and blending round differently. */
    static boolean isNear(int found, int wanted) {
        for (int shift = 0; shift <= 16; shift += 8) {
            if (Math.abs((found >> shift & 0xFF) - (wanted >> shift & 0xFF)) > 12) return false;
        }
        return true;
    }

    /** How many different colours a coarse grid of the screen shows: 1 for a blank one. */
    int countColours() {
        Set<Integer> seen = new HashSet<>();
        for (int i = 0; i < pixels.length; i += 97) seen.add(pixels[i]);
        return seen.size();
    }

    void touch(int pointer, int phase, float x, float y) {
        Engine.touch(pointer, phase, x * scale, (DESIGN_HEIGHT - y) * scale);
    }

    void tap(float x, float y) {
        touch(0, Engine.TOUCH_DOWN, x, y);
        frame();
        touch(0, Engine.TOUCH_UP, x, y);
        run(0.3);
    }

    static void require(boolean condition, String complaint) {
        if (!condition) throw new AssertionError(complaint);
    }
}
