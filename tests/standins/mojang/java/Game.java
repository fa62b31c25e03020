package standin;

import java.lang.management.ManagementFactory;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.List;

/**
 * Stands in for the game: fails without the files that the game would need, prints how it was started, and then runs
 * until it is stopped. With -Dstandin.exit=N it exits with that code instead.
 */
public final class Game {
    public static void main(String[] arguments) throws Exception {
        List<String> options = List.of(arguments);
        for (String entry : System.getProperty("java.class.path").split(":"))
            require(Path.of(entry));

        Path assets = Path.of(valueOf(options, "--assetsDir"));
        if (options.contains("--assetIndex"))
            require(assets.resolve("indexes/" + valueOf(options, "--assetIndex") + ".json"));
        else
            require(assets.resolve("sounds/step0.ogg"));
        if (!options.contains("--xuid"))
            require(Path.of(System.getProperty("java.library.path"), "libwindow.native"));

        Library.print("folder", System.getProperty("user.dir"));
        for (String entry : System.getProperty("java.class.path").split(":"))
            Library.print("classpath", entry);
        for (String option : ManagementFactory.getRuntimeMXBean().getInputArguments())
            Library.print("jvm", option);
        for (int i = 0; i < arguments.length; ++i) {
            boolean isToken = i > 0 && arguments[i - 1].equals("--accessToken");
            Library.print("argument", isToken ? "(hidden)" : arguments[i]);
        }
        Library.print("state", "ready");

        Integer code = Integer.getInteger("standin.exit");
        if (code != null)
            System.exit(code);
        Thread.sleep(Long.MAX_VALUE);
    }

    static void require(Path file) {
        if (!Files.isRegularFile(file))
            throw new IllegalStateException("Missing " + file);
    }

    private static String valueOf(List<String> options, String name) {
        return options.get(options.indexOf(name) + 1);
    }
}
