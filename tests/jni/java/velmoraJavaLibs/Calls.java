package velmoraJavaLibs;

import java.lang.ref.WeakReference;
import java.util.ArrayList;
import java.util.List;
import java.util.StringJoiner;

/** What the stand-ins have been asked, as in "XQJAdsUnity.setup(42)". */
public final class Calls {
    public static final List<String> all = new ArrayList<>();
    private static final List<WeakReference<Object>> texts = new ArrayList<>();

    /** Notes a call of the method that calls this, as a call of the bridge class named `owner`. */
    public static void note(String owner, Object... arguments) {
        StackTraceElement caller = new Throwable().getStackTrace()[1];
        StringJoiner call = new StringJoiner(", ", owner + "." + caller.getMethodName() + "(", ")");
        for (Object argument : arguments) {
            call.add(String.valueOf(argument));
            if (argument instanceof String text) watch(text);
        }
        all.add(call.toString());
    }

    public static String watch(String text) {
        texts.add(new WeakReference<>(text));
        return text;
    }

    /** How many of the texts that crossed the bridge something still refers to. */
    public static int countHeldTexts() {
        System.gc();
        return (int) texts.stream().filter(text -> text.get() != null).count();
    }
}
