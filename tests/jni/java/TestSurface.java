/** The app's GL view in the tests: an EGL pbuffer whose context is current on the calling thread. */
final class TestSurface {
    private TestSurface() {}

    /** A new context: whatever the library made in an earlier one is gone. */
    static native boolean open(int width, int height);
    /** The same context on a surface of another size. */
    static native boolean resize(int width, int height);
    static native void close();
    /** The context stops being current on the calling thread, and becomes current there again. */
    static native void detach();
    static native void attach();

    /** Each pixel as 0xRRGGBB, the top row first. */
    static native int[] read();
    static native int width();
}
