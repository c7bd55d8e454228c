package velmoraJavaLibs.utils;

import velmoraJavaLibs.Calls;

/** A stand-in for the app's class: it notes each call. */
public final class XQJSystemUtils {
    public static String documentFolder = "/données/사냥/🦣";

    public static native void showAlertNativeCallback(int answerCode);

    static void showAlertWithNativeCallback(String title, String message, String no, String yes, String other) {
        Calls.note(title, message, no, yes, other);
    }
    static void playDeviceVibrate() { Calls.note(); throw new IllegalStateException("No vibrator"); }
    static String getAppDocumentPath() { Calls.note(); return Calls.watch(new String(documentFolder)); }
    static String getBuildVersion() { Calls.note(); return "2.0.0"; }
    static String getSystemLanguageCode() { Calls.note(); return null; }
    static void setSystemLanguageCode(String code) { Calls.note(code); }
    static void linkFacebookPage(String identifier, String name) { Calls.note(identifier, name); }
    static void sharePost(String text, String link) { Calls.note(text, link); }
}
