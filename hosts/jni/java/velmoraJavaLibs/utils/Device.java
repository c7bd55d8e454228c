package velmoraJavaLibs.utils;

import java.util.Locale;

/**
 * What the game asks of the device, which the app gives through {@link XQJSystemUtils#setDevice}. Every
 * method is called on the thread that draws, inside one of the engine's natives, and must return at
 * once: a method that needs the UI thread posts its work there. Each default is what an app without that
 * part does; the app overrides those it has.
 */
public interface Device {
    /**
     * Shows a dialog, and calls {@link XQJSystemUtils#showAlertNativeCallback} once when it is answered:
     * with -2 for the negative button (the third text), -1 for the positive (the fourth) and -3 for the
     * neutral (the fifth), and with -3 also when it is cancelled. An empty text is no title, or no button.
     * The game shows the exit question, the rating question and notices with it, and takes no touch
     * until the answer. An app shows an AlertDialog on its UI thread here.
     *
     * <p>With no dialog to show, nothing is chosen: the answer is the neutral one, at once, so that the
     * game goes on, and a question is taken as not agreed to.
     */
    default void showAlertWithNativeCallback(String title, String message, String negative, String positive,
                                             String neutral) {
        XQJSystemUtils.showAlertNativeCallback(XQJSystemUtils.NEUTRAL_BUTTON);
    }

    /** A short buzz, from the developer screens only. An app calls its Vibrator here. */
    default void playDeviceVibrate() {}

    /**
     * The folder that holds the save, progress.txt; read once, at the first surface. An app gives its
     * files folder (Context.getFilesDir). Empty for none: the game is then played without saving, and
     * the library logs that once.
     */
    default String getAppDocumentPath() { return ""; }

    /**
     * The version that the intro screen shows and that the save's version marks record, as
     * "major.minor.patch"; read when the game starts. By default the library's own, which is the game's.
     */
    default String getBuildVersion() { return spearfall.engine.Engine.getVersion(); }

    /**
     * The device's language as a language tag, such as "pt-BR" or "zh-Hant-TW"; the game speaks it when
     * the player has chosen none. Read when the game starts and when the settings show the languages.
     */
    default String getSystemLanguageCode() { return Locale.getDefault().toLanguageTag(); }

    /**
     * The language that the player chose in the settings (one of the game's 14 codes, such as "pt-BR" or
     * "zh-SC"), also told once at each start. The game keeps it in its own save; an app that localises
     * its own screens may follow it here.
     */
    default void setSystemLanguageCode(String code) {}

    /**
     * The maker's social page, from the settings screen: the page's numeric identifier and its name. An
     * app opens the social network's app with the identifier where it is installed, and otherwise the
     * page in a browser; without either, nothing opens.
     */
    default void linkFacebookPage(String identifier, String name) {}

    /** A text and a link to share; no screen of the game asks for it. An app starts a share intent. */
    default void sharePost(String text, String link) {}
}
