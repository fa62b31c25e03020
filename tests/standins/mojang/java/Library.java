package standin;

/** Comes in a jar of its own, so the game prints nothing unless its libraries are on the classpath. */
public final class Library {
    public static void print(String key, String value) {
        System.out.println(key + "=" + value);
    }
}
