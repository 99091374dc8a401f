package arshow;

/**
 * The augmented-reality show player, for a Java application to embed. A process runs one at a time.
 *
 * <p>The thread that makes a player is its thread: it runs the frames, reads the screen, pauses and closes it,
 * and the activity's methods are called on it. Any thread may call {@link #call} and the {@code feed} methods.
 *
 * <p>A call on the wrong thread or after {@link #close} throws IllegalStateException; a null argument,
 * NullPointerException; any other bad one, IllegalArgumentException.
 */
public final class Player implements AutoCloseable {
    static {
        System.loadLibrary("arshow_jni");
    }

    /**
     * Receives the player's messages through its methods U3d_SendMsg, U3d_ErrorData, U3d_DebugLog,
     * U3d_UploadData, U3d_CheckDevice and U3d_MapData, each {@code void (String)}. A player reads this at its
     * first message.
     */
    public static volatile Object currentActivity;

    /** What the device offers and the user allows; see {@link #feedAbilities}. */
    public static final int CAMERA = 1, MOTION = 2, PLANES = 4, VENDOR_ENGINE = 8, LOCATION = 16;

    /** What the player asks of its host; see {@link #runFrame}. */
    public static final int WANTS_CAMERA = 1, WANTS_LOCATION = 2, WANTS_COMPASS = 4, WANTS_VIBRATION = 8,
            WANTS_KEYBOARD = 16, WANTS_SCREEN_AWAKE = 32, WANTS_TO_QUIT = 64;

    public enum Touch { DOWN, MOVE, UP }

    /** ESCAPE is the back key. */
    public enum Key { SPACE, ESCAPE, ENTER, BACKSPACE, DELETE, LEFT, RIGHT }

    public static final class Settings {
        /** Holds resource/&lt;lineID&gt;/, Captures/ and maps/. */
        public String dataFolder;
        public int width = 720;
        public int height = 1280;
        /** The map store, a folder or an http(s) address; maps/ in the data folder when empty. */
        public String maps = "";
        /** This application's identifier, and that of the one which gets the alternate loading pictures. */
        public String identifier = "";
        public String alternateBranding = "";
        /** Each frame waits for background work, and nothing is heard: for tests and for making films. */
        public boolean repeatable;
    }

    /** Starts a player. Its first frame sends "UNITY_INIT". */
    public Player(Settings settings) {
        start(settings.dataFolder, settings.width, settings.height, settings.maps, settings.identifier,
                settings.alternateBranding, settings.repeatable);
    }

    /** Has a scene object's method called in the next frame: {@code call("Commander", "UnityMethod", json)}. */
    public native void call(String object, String method, String value);

    /**
     * Runs and draws a frame, and returns the WANTS_ bits. Not from inside a message.
     *
     * @param seconds since the last frame, 0 or more; the show moves on by a second at most
     */
    public native int runFrame(float seconds);

    /** Copies what the last frame drew: width * height * 4 bytes of RGBA, the top row first. */
    public native void readScreen(byte[] rgba);

    public native void resize(int width, int height);

    /** While the player is paused it is silent and its frames do nothing. */
    public native void setPaused(boolean paused);

    /** Shuts the player down; closing it again does nothing. Not from inside a message. */
    @Override
    public native void close();

    /** A sum of the ability bits, and no other bit. It is CAMERA until this is called. */
    public native void feedAbilities(int abilities);

    /**
     * An upright camera picture, the top row first.
     *
     * @param intrinsics the focal lengths and the centre, in pixels from the top left: {fx, fy, cx, cy}; a
     *     lens that sees wider than 170 degrees or narrower than 1 degree either way, or a centre outside the
     *     picture, is refused with an IllegalArgumentException
     * @param pose where the camera was for this picture, or null when that is not known: {x, y, z, qx, qy, qz,
     *     qw} in any left-handed space whose y is up, in metres within 100 km of its origin, with the camera
     *     looking along +z; the quaternion is a unit one
     */
    public native void feedCamera(byte[] rgba, int width, int height, float[] intrinsics, float[] pose);

    /**
     * Adds or replaces a surface that the device has seen, from the next camera picture on.
     *
     * @param pose as the camera's, with y as the normal
     * @param outline convex, as x, z, x, z, ... in the pose's space; empty to forget the surface. A concave one
     *     is refused with an IllegalArgumentException
     */
    public native void feedPlane(int id, float[] pose, float[] outline);

    /** WGS-84 degrees and metres; the accuracy is 0 or more. */
    public native void feedLocation(double latitude, double longitude, float altitude, float accuracy,
            double timestamp);

    /** The camera's bearing, clockwise from magnetic north, and two vectors {x, y, z} in the camera's space. */
    public native void feedCompass(float heading, float[] magneticField, float[] gravity);

    /** A finger from 0 to 31, in pixels from the screen's lower-left corner. */
    public void feedTouch(int finger, Touch phase, float x, float y) {
        touch(finger, phase.ordinal(), x, y);
    }

    public void feedKey(Key key, boolean down) {
        key(key.ordinal(), down);
    }

    /** Typed into the focused field. */
    public native void feedText(String text);

    private native void start(String dataFolder, int width, int height, String maps, String identifier,
            String alternateBranding, boolean repeatable);

    private native void touch(int finger, int phase, float x, float y);

    private native void key(int key, boolean down);
}
