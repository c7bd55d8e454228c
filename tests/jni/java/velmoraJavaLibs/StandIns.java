package velmoraJavaLibs;

import velmoraJavaLibs.data.XQJAdsAdmob;
import velmoraJavaLibs.data.XQJAdsAppLovin;
import velmoraJavaLibs.data.XQJAdsUnity;
import velmoraJavaLibs.data.XQJGameServiceGoogle;
import velmoraJavaLibs.utils.XQJSystemUtils;

/** The app's parts behind the shipped bridge classes, as the tests give them: each notes its calls. */
public final class StandIns {
    public static final NotingDevice device = new NotingDevice();
    public static final NotingAdNetwork admob = new NotingAdNetwork("XQJAdsAdmob");
    public static final NotingAdNetwork appLovin = new NotingAdNetwork("XQJAdsAppLovin");
    public static final NotingAdNetwork unity = new NotingAdNetwork("XQJAdsUnity");

    private StandIns() {}

    public static void install() {
        XQJSystemUtils.setDevice(device);
        XQJAdsAdmob.setNetwork(admob);
        XQJAdsAppLovin.setNetwork(appLovin);
        XQJAdsUnity.setNetwork(unity);
        XQJGameServiceGoogle.setService(new NotingGameService());
    }
}
