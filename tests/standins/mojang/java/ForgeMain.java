package standin;

import java.nio.file.Path;
import java.util.stream.Stream;

/** Stands in for Forge's loader, which brings a patched game and fails when it meets the plain one too. */
public final class ForgeMain {
    public static void main(String[] arguments) throws Exception {
        String[] classpath = System.getProperty("java.class.path").split(":");
        String plainGame = Path.of(classpath[classpath.length - 1]).getFileName().toString();
        if (Stream.of(System.getProperty("ignoreList").split(",")).noneMatch(plainGame::startsWith))
            throw new IllegalStateException("Two modules hold the game");
        Library.print("loader", "forge");
        Game.main(arguments);
    }
}
