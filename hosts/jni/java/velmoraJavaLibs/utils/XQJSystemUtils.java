package velmoraJavaLibs.utils;

import java.util.Objects;

/**
 * The game's way to the device: alerts, vibration, the save's folder, the version, the language and
 * the social page. The library finds this class and its methods by name, so neither the package nor a
 * name may change, and code shrinking keeps them (spearfall-rules.pro). The app gives its own
 * {@link Device}; without one, the game runs with none of these parts.
 *
 * <p>The library calls the static methods below on the thread that draws, inside one of the engine's
 * natives; each hands on to the device.
 */
public final class XQJSystemUtils {
    /** The answers of {@link #showAlertNativeCallback}, as Android's dialog buttons number them. */
    public static final int POSITIVE_BUTTON = -1;
    public static final int NEGATIVE_BUTTON = -2;
    public static final int NEUTRAL_BUTTON = -3;

    private static volatile Device device = new Device() {};

    private XQJSystemUtils() {}

    /** Before the first surface, on any thread. */
    public static void setDevice(Device given) { device = Objects.requireNonNull(given); }

    /**
     * The answer to the alert on show, once for each alert: one of the button codes above. Safe on any
     * thread; from another than the one that draws, it takes effect at the next frame.
     */
    public static native void showAlertNativeCallback(int answerCode);

    // The library calls these.

    static void showAlertWithNativeCallback(String title, String message, String negative, String positive,
                                            String neutral) {
        device.showAlertWithNativeCallback(title, message, negative, positive, neutral);
    }

    static void playDeviceVibrate() { device.playDeviceVibrate(); }
    static String getAppDocumentPath() { return device.getAppDocumentPath(); }
    static String getBuildVersion() { return device.getBuildVersion(); }
    static String getSystemLanguageCode() { return device.getSystemLanguageCode(); }
    static void setSystemLanguageCode(String code) { device.setSystemLanguageCode(code); }
    static void linkFacebookPage(String identifier, String name) {
        device.linkFacebookPage(identifier, name);
    }
    static void sharePost(String text, String link) { device.sharePost(text, link); }
}
