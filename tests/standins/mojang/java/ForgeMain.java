package standin;

import java.nio.file.Path;
import java.util.List;

/** Stands in for Forge's loader, which brings a patched game and fails when it meets the plain one too. */
public final class ForgeMain {
    public static void main(String[] arguments) throws Exception {
        Path plainGame = Path.of(Game.class.getProtectionDomain().getCodeSource().getLocation().toURI());
        if (!List.of(System.getProperty("ignoreList").split(",")).contains(plainGame.getFileName().toString()))
            throw new IllegalStateException("Two modules hold the game");
        Library.print("loader", "forge");
        Game.main(arguments);
    }
}
