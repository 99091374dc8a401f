import arshow.Player;
import java.awt.Color;
import java.awt.Graphics2D;
import java.awt.image.BufferedImage;
import java.io.File;
import java.io.IOException;
import java.nio.ByteBuffer;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.List;
import javax.imageio.ImageIO;

/**
 * A whole host: it plays the sample's image show, then saves its placements in collect mode. A photograph of the
 * poster stands in for the camera.
 *
 * <pre>java -cp arshow.jar -Djava.library.path=LIB Example.java DATA_FOLDER COMMAND.json POSTER</pre>
 */
public class Example {
    static final int WIDTH = 360, HEIGHT = 640;

    final List<String> messages = new ArrayList<>();
    Player player;
    byte[] cameraPicture;

    // The activity's side: the player calls these from inside runFrame().
    public void U3d_SendMsg(String status) { heard(status); }
    public void U3d_UploadData(String placements) { heard(placements); }
    public void U3d_MapData(String map) { heard(map); }
    public void U3d_CheckDevice(String report) { heard(report); }
    public void U3d_DebugLog(String text) { heard(text); }
    public void U3d_ErrorData(String record) { heard(record); }

    public static void main(String[] arguments) throws IOException {
        new Example().run(arguments[0], Files.readString(Path.of(arguments[1])), new File(arguments[2]));
    }

    void run(String dataFolder, String command, File poster) throws IOException {
        cameraPicture = photograph(poster);
        Player.Settings settings = new Player.Settings();
        settings.dataFolder = dataFolder;
        settings.width = WIDTH;
        settings.height = HEIGHT;
        settings.repeatable = true;  // This host runs its frames faster than a display would.
        Player.currentActivity = this;

        try (Player started = new Player(settings)) {
            player = started;
            await("UNITY_INIT");

            player.call("Commander", "UnityMethod", command);
            await("UNITY_LOADFINISH");
            frames(80);                   // The lighthouse rises out of the poster.
            tap(WIDTH / 2, HEIGHT / 2);   // It gives way to the star,
            tap(WIDTH / 2, HEIGHT / 2);   // which passes the task.
            await("UNITY_GOODGAME_BACK");

            player.call("Commander", "UnityMethod", command.replace("ImageTrack", "ImageTrackCollect"));
            await("UNITY_LOADFINISH");
            frames(10);
            tap(WIDTH - 60, HEIGHT - 36);  // Save.
            await("{\"taskId\":1,\"data\":[{\"assetName\":\"lighthouse\",\"position\":\"0,-0.3,-0.26\"");
        }
    }

    void frames(int count) {
        for (int i = 0; i < count; i++) {
            int wishes = player.runFrame(1 / 30f);  // A host with a screen now shows player.readScreen(pixels).
            if ((wishes & Player.WANTS_CAMERA) != 0) {
                player.feedCamera(cameraPicture, WIDTH, HEIGHT, new float[] {400, 400, WIDTH / 2, HEIGHT / 2}, null);
            }
        }
    }

    void tap(float x, float y) {
        player.feedTouch(0, Player.Touch.DOWN, x, y);
        player.feedTouch(0, Player.Touch.UP, x, y);
        frames(3);
    }

    void heard(String message) {
        System.out.println("The player says: " + message);
        messages.add(message);
    }

    void await(String beginning) {
        for (int waited = 0; !messages.removeIf(message -> message.startsWith(beginning)); waited++) {
            if (waited == 300) throw new IllegalStateException("The player never said " + beginning);
            frames(1);
        }
    }

    static byte[] photograph(File poster) throws IOException {
        BufferedImage view = new BufferedImage(WIDTH, HEIGHT, BufferedImage.TYPE_INT_RGB);
        Graphics2D painter = view.createGraphics();
        painter.drawImage(ImageIO.read(poster), 40, 215, 280, 210, Color.BLACK, null);
        ByteBuffer rgba = ByteBuffer.allocate(WIDTH * HEIGHT * 4);
        for (int argb : view.getRGB(0, 0, WIDTH, HEIGHT, null, 0, WIDTH)) rgba.putInt(argb << 8 | 0xff);
        return rgba.array();
    }
}
