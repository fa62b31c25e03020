package standin;

import java.io.InputStream;
import java.net.URI;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.Properties;

/** Stands in for Forge's installer. Like it, it writes the version's document first and can still fail after that. */
public final class ForgeInstaller {
    public static void main(String[] arguments) throws Exception {
        if (arguments.length != 2 || !arguments[0].equals("--installClient"))
            throw new IllegalArgumentException("Expected --installClient and a folder");
        Path root = Path.of(arguments[1]);
        if (!Files.exists(root.resolve("launcher_profiles.json")))
            throw new IllegalStateException("There is no launcher profile in " + root);

        Properties build = new Properties();
        build.load(resource("install.properties"));
        String id = build.getProperty("id");
        String game = build.getProperty("game");
        write(root.resolve("versions/" + id + "/" + id + ".json"), resource("version.json").readAllBytes());
        write(root.resolve("libraries/" + build.getProperty("patched")),
              Files.readAllBytes(root.resolve("versions/" + game + "/" + game + ".jar")));

        URI.create(build.getProperty("mappings")).toURL().openStream().close();
        System.out.println("Installed " + id);
    }

    private static InputStream resource(String name) {
        return ForgeInstaller.class.getResourceAsStream("/" + name);
    }

    private static void write(Path file, byte[] content) throws Exception {
        Files.createDirectories(file.getParent());
        Files.write(file, content);
    }
}
