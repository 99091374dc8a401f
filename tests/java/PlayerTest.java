import arshow.Player;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.List;
import java.util.concurrent.CompletableFuture;
import java.util.concurrent.ExecutorService;
import java.util.concurrent.Executors;
import java.util.concurrent.Future;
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
        for (float[] lens : new float[][] {{1e30f, 1e30f, 45, 80}, {100, 100, 1e9f, 80}, {100, 100, 45, -1}}) {
            refused(IllegalArgumentException.class, "intrinsics", () -> player.feedCamera(camera, WIDTH, HEIGHT, lens, null));
        }
        for (float[] pose : new float[][] {{0, 0, 0, 0, 0, 0, 0}, {1e30f, 0, 0, 0, 0, 0, 1}, {0, 0, 0, 0, 0, 0, 2}}) {
            refused(IllegalArgumentException.class, "pose", () -> player.feedCamera(camera, WIDTH, HEIGHT, LENS, pose));
            refused(IllegalArgumentException.class, "pose", () -> player.feedPlane(1, pose, new float[] {0, 0, 1, 0, 0, 1}));
        }
        float[] level = {0, 0, 0, 0, 0, 0, 1};
        refused(IllegalArgumentException.class, "outline", () -> player.feedPlane(1, level, LENS));
        refused(IllegalArgumentException.class, "convex", () -> player.feedPlane(1, level, new float[] {0, 0, 2, 0, 2, 2, 1, 1, 0, 2}));
        refused(IllegalArgumentException.class, "convex", () -> player.feedPlane(1, level, new float[] {0, 0, 1, 0, 2, 0}));
        refused(IllegalArgumentException.class, "outline", () -> player.feedPlane(1, level, new float[] {0, 0, 1e30f, 0, 0, 1}));
        refused(IllegalArgumentException.class, "accuracy", () -> player.feedLocation(0, 0, 0, -1, 0));
        refused(IllegalArgumentException.class, "altitude", () -> player.feedLocation(0, 0, Float.NaN, 5, 0));
        for (int finger : new int[] {-1, 32, 1_000_000_000}) {
            refused(IllegalArgumentException.class, "finger", () -> player.feedTouch(finger, Player.Touch.DOWN, 1, 1));
        }
        for (int abilities : new int[] {-1, 1 << 30, 32}) {
            refused(IllegalArgumentException.class, "abilities", () -> player.feedAbilities(abilities));
        }
        for (float seconds : new float[] {Float.NaN, -1, Float.POSITIVE_INFINITY}) {
            refused(IllegalArgumentException.class, "seconds", () -> player.runFrame(seconds));
        }
        player.runFrame(1e30f);  // A host that was away for long: the show moves on by a bounded step.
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

    /** A host that is also told of the device check. */
    public static final class CheckingActivity {
        final List<String> checks = new ArrayList<>();

        public void U3d_SendMsg(String status) {}

        public void U3d_CheckDevice(String report) { checks.add(report); }
    }

    void AnswersAfterAStormOfCallsAsAFreshPlayerDoes() throws Exception {
        start();
        CheckingActivity activity = new CheckingActivity();
        Player.currentActivity = activity;
        frames(1);
        ExecutorService storm = Executors.newFixedThreadPool(8);
        List<Future<?>> threads = new ArrayList<>();
        for (int thread = 0; thread < 8; thread++) {
            int seed = thread;
            threads.add(storm.submit(() -> {
                for (int next = seed; next < seed + 2000; next++) {
                    int call = next, finger = next % 40;
                    Runnable[] calls = {
                        () -> player.feedCamera(camera, WIDTH, HEIGHT, LENS, new float[] {0, 0, call, 0, 0, 0, call % 3}),
                        () -> player.feedTouch(finger, Player.Touch.values()[call % 3], call % WIDTH, call % HEIGHT),
                        () -> player.feedPlane(call, new float[] {0, 0, 0, 0, 0, 0, 1}, new float[] {0, 0, 1, 0, finger, 1}),
                        () -> player.feedLocation(call % 90, 0, 0, call % 7 - 1, call),
                        () -> player.feedAbilities(call % 40),
                        () -> player.feedKey(Player.Key.values()[call % 7], call % 2 == 0),
                        () -> player.feedText("字"),
                        () -> send(call % 2 == 0 ? CHECK : show("ImageTrack", "{}", "0"))};
                    try {
                        calls[call % calls.length].run();
                    } catch (IllegalArgumentException refused) {
                    }
                }
            }));
        }
        for (int finger = 0; finger < 1000; finger++) {
            try {
                player.feedTouch(finger, Player.Touch.DOWN, 1, 1);
            } catch (IllegalArgumentException refused) {
            }
        }
        while (!threads.stream().allMatch(Future::isDone)) frames(1);
        for (Future<?> thread : threads) thread.get();
        storm.shutdown();
        player.feedAbilities(Player.CAMERA);
        frames(5);

        player.setPaused(true);
        activity.checks.clear();
        send(CHECK);
        frames(2);
        player.setPaused(false);
        frames(3);
        assert activity.checks.size() == 1 : activity.checks;
        player.close();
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
