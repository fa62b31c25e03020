package standin;

import java.io.File;

/** Stands in for Fabric's loader: names the mods that it would load, then starts the game. */
public final class FabricMain {
    public static void main(String[] arguments) throws Exception {
        Library.print("loader", "fabric");
        String[] mods = new File("mods").list((folder, name) -> name.endsWith(".jar"));
        for (String mod : mods == null ? new String[0] : mods)
            Library.print("mod", mod);
        Game.main(arguments);
    }
}
