import arshow.Player;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.List;
import java.util.concurrent.CompletableFuture;
import java.util.function.Consumer;

/** Runs the test that the second argument names, on the data folder that the first names. */
public class PlayerTest {
    static final int WIDTH = 90, HEIGHT = 160;
    static final float[] LENS = {100, 100, WIDTH / 2, HEIGHT / 2};
    static final String CHECK = "{\"scanMode\": \"CheckDevice\"}";
    /** The star of show() on the sample's poster. */
    static final String POSTER = "{\"images\": [{\"imageName\": \"poster.jpg\", \"assetName\": [\"star\"]}]}";
    static String dataFolder;

    final List<String> messages = new ArrayList<>();
    final List<String> errors = new ArrayList<>();
    final byte[] camera = new byte[WIDTH * HEIGHT * 4];
    Consumer<String> onStatus = status -> {};
    Player player;
    float[] pose;
    int wishes;

    public static void main(String[] arguments) throws Exception {
        dataFolder = arguments[0];
        PlayerTest.class.getDeclaredMethod(arguments[1]).invoke(new PlayerTest());
    }

    void StartsAndStopsManyTimes() {
        for (int round = 0; round < 20; round++) {
            try (Player started = start()) {
                send(show("ImageTrack", POSTER, "0,0,1"));
                await("UNITY_LOADFINISH");
                frames(2);
            }
        }
        assert errors.isEmpty() : errors;
    }

    void RefusesBadCalls() {
        start();
        refused(IllegalStateException.class, "already", this::start);
        refused(NullPointerException.class, "value", () -> send(null));
        refused(NullPointerException.class, "rgba", () -> player.readScreen(null));
        refused(IllegalArgumentException.class, "rgba", () -> player.readScreen(new byte[3]));
        refused(IllegalArgumentException.class, "rgba", () -> player.feedCamera(camera, WIDTH + 1, HEIGHT, LENS, null));
        refused(IllegalArgumentException.class, "size", () -> player.feedCamera(camera, -WIDTH, -HEIGHT, LENS, null));
        refused(IllegalArgumentException.class, "pose", () -> player.feedCamera(camera, WIDTH, HEIGHT, LENS, LENS));
        for (float[] lens : new float[][] {{0, 100, 45, 80}, {100, -100, 45, 80}, {1e-30f, 1e-30f, 45, 80},
                                           {3, 100, 45, 80}, {Float.NaN, 100, 45, 80}}) {
            refused(IllegalArgumentException.class, "intrinsics", () -> player.feedCamera(camera, WIDTH, HEIGHT, lens, null));
        }
        refused(IllegalArgumentException.class, "outline", () -> player.feedPlane(1, new float[7], LENS));
        refused(IllegalArgumentException.class, "seconds", () -> player.runFrame(Float.NaN));
        CompletableFuture.runAsync(() -> refused(IllegalStateException.class, "thread", player::close)).join();

        onStatus = status -> {
            refused(IllegalStateException.class, "inside a message", () -> player.runFrame(0));
            refused(IllegalStateException.class, "inside a message", player::close);
        };
        await("UNITY_INIT");
        player.call("Commander", "Other", "");
        frames(1);
        assert errors.size() == 1 && errors.get(0).contains("Other") : errors;
        player.resize(20, 10);
        player.readScreen(new byte[20 * 10 * 4]);

        Player closed = player;
        closed.close();
        closed.close();
        start();  // And left open as the JVM exits.
        refused(IllegalStateException.class, "shut down", () -> closed.runFrame(0));
        refused(IllegalStateException.class, "shut down", () -> closed.feedText("x"));
    }

    void SurvivesAFaultyActivity() {
        try (Player started = start()) {
            await("UNITY_INIT");
            send(CHECK);
            frames(10);
            assert errors.size() == 1 && errors.get(0).contains("no method void U3d_CheckDevice") : errors;

            onStatus = status -> { throw new ArithmeticException("坏"); };
            send(show("ImageTrack", POSTER, "0"));
            frames(10);
            assert errors.size() == 2 && errors.get(1).contains("ArithmeticException: 坏") : errors;
        }
        try (Player started = start()) {
            Player.currentActivity = new Object();
            send("no command");
            frames(2);
        }
    }

    void CarriesTextUnchanged() {
        String name = "灯塔\uD83D\uDE00\uD840\uDC0B";
        try (Player started = start()) {
            send(show("ImageTrack", POSTER, "0").replace("star\",", name + "\\u0000\",").replace("gltf", "simplemodel")
                    .replace("star.glb", "none"));
            await(name + "\0文件不存在，请联系管理员。");
        }
    }

    void TakesCommandsFromAnyThread() {
        Thread playerThread = Thread.currentThread();
        try (Player started = start()) {
            onStatus = status -> {
                assert Thread.currentThread() == playerThread;
                if (status.equals("UNITY_BROKEN")) send(show("ImageTrack", POSTER, "0"));
            };
            player.setPaused(true);
            CompletableFuture.runAsync(() -> send(show("PlaneMotionTrack", "{}", "0"))).join();
            frames(5);
            assert messages.isEmpty() : messages;
            player.setPaused(false);
            await("UNITY_BROKEN");
            await("UNITY_LOADFINISH");
        }
        assert errors.isEmpty() : errors;
    }

    void PlacesAShowOnAFedPlane() {
        try (Player started = start()) {
            player.feedAbilities(Player.CAMERA | Player.MOTION | Player.PLANES);
            // Far from the host's origin, facing its +x, and looking down by 45 degrees at a floor.
            pose = new float[] {10, 1.5f, 20, 0.2706f, 0.6533f, -0.2706f, 0.6533f};
            player.feedPlane(1, new float[] {11.5f, 0, 20, 0, 0, 0, 1}, new float[] {-1, -1, -1, 1, 1, 1, 1, -1});
            send(show("PlaneTrack", "{\"planeType\": \"1\", \"assetName\": [\"star\"]}", "0"));
            await("UNITY_LOADFINISH");
            frames(35);
            player.feedKey(Player.Key.SPACE, true);
            player.feedKey(Player.Key.SPACE, false);
            frames(3);
            takeTheStar();
        }
    }

    void PlacesAShowByAFedLocation() {
        try (Player started = start()) {
            player.feedAbilities(Player.CAMERA | Player.MOTION | Player.LOCATION);
            pose = new float[] {0, 0, 0, 0, 0, 0, 1};
            send(show("LocationTrack", "{\"assetName\": [\"star\"]}", "0.00003,0,0"));
            await("UNITY_LOADFINISH");
            int sensors = Player.WANTS_LOCATION | Player.WANTS_COMPASS;
            assert (wishes & sensors) == sensors;
            player.feedLocation(0, 0, 0, 5, 0);
            player.feedCompass(90, new float[] {-30, -30, 0}, new float[] {0, -9.8f, 0});
            frames(45);
            takeTheStar();
            assert (wishes & (sensors | Player.WANTS_CAMERA)) == 0;
        }
    }

    public void U3d_SendMsg(String status) {
        messages.add(status);
        onStatus.accept(status);
    }

    public void U3d_DebugLog(String text) { messages.add(text); }

    public void U3d_ErrorData(String record) { errors.add(record); }

    static String show(String mode, String scanInfo, String position) {
        return "{\"lineID\": \"sample\", \"scanMode\": \"" + mode + "\", \"scanInfo\": " + scanInfo + ", \"assets\": ["
                + "{\"assetName\": \"star\", \"assetType\": \"gltf\", \"assetInfo\": {\"modelName\": \"star.glb\"},"
                + " \"position\": \"" + position + "\", \"rotation\": \"0\", \"scale\": \"1\"}]}";
    }

    Player start() {
        Player.Settings settings = new Player.Settings();
        settings.dataFolder = dataFolder;
        settings.width = WIDTH;
        settings.height = HEIGHT;
        settings.repeatable = true;
        Player.currentActivity = this;
        Arrays.fill(camera, (byte) 0x60);
        return player = new Player(settings);
    }

    void send(String command) { player.call("Commander", "UnityMethod", command); }

    void frames(int count) {
        for (int i = 0; i < count; i++) {
            player.feedCamera(camera, WIDTH, HEIGHT, LENS, pose);
            wishes = player.runFrame(1 / 30f);
        }
    }

    void await(String message) {
        for (int waited = 0; !messages.remove(message); waited++) {
            assert waited < 100 : "no " + message + " in " + messages + errors;
            frames(1);
        }
    }

    /** The star is in the middle of the camera picture, and a tap on it passes the task. */
    void takeTheStar() {
        byte[] screen = new byte[WIDTH * HEIGHT * 4];
        player.readScreen(screen);
        int middle = (HEIGHT / 2 * WIDTH + WIDTH / 2) * 4, corner = (WIDTH - 1) * 4;
        assert screen[corner] == 0x60 : screen[corner];
        assert (screen[middle] & 0xff) > (screen[middle + 2] & 0xff) + 40 : "the middle is not golden";
        player.feedTouch(0, Player.Touch.DOWN, WIDTH / 2, HEIGHT / 2);
        player.feedTouch(0, Player.Touch.UP, WIDTH / 2, HEIGHT / 2);
        await("UNITY_GOODGAME_BACK");
    }

    static void refused(Class<? extends RuntimeException> type, String words, Runnable call) {
        try {
            call.run();
        } catch (RuntimeException refusal) {
            assert type.isInstance(refusal) && refusal.getMessage().contains(words) : refusal;
            return;
        }
        throw new AssertionError("not refused: " + words);
    }
}
