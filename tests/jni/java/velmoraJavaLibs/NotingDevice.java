package velmoraJavaLibs;

import velmoraJavaLibs.utils.Device;

/** A device that notes each call, with a save folder of the test's, no vibrator and no language. */
public final class NotingDevice implements Device {
    private static final String BRIDGE = "XQJSystemUtils";

    public String documentFolder = "/données/사냥/🦣";

    @Override public void showAlertWithNativeCallback(String title, String message, String negative,
                                                      String positive, String neutral) {
        Calls.note(BRIDGE, title, message, negative, positive, neutral);
    }
    @Override public void playDeviceVibrate() {
        Calls.note(BRIDGE);
        throw new IllegalStateException("No vibrator");
    }
    @Override public String getAppDocumentPath() {
        Calls.note(BRIDGE);
        return Calls.watch(new String(documentFolder));
    }
    @Override public String getBuildVersion() { Calls.note(BRIDGE); return "2.0.0"; }
    @Override public String getSystemLanguageCode() { Calls.note(BRIDGE); return null; }
    @Override public void setSystemLanguageCode(String code) { Calls.note(BRIDGE, code); }
    @Override public void linkFacebookPage(String identifier, String name) {
        Calls.note(BRIDGE, identifier, name);
    }
    @Override public void sharePost(String text, String link) { Calls.note(BRIDGE, text, link); }
}
