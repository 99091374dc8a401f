// The native methods of arshow/Player.java.

#include <algorithm>
#include <cmath>
#include <string_view>

#include "java/Embedding.h"

namespace arshow {
namespace {

using namespace jni;

// Keeps the byte count of a picture within a jsize: 8192 x 8192 x 4 is 268,435,456.
constexpr int kLargestSide = 8192;
/// A lens that sees wider than this, on either axis, gives pictures in which nothing can be tracked; one that
/// sees narrower shows too little of the world.
constexpr float kWidestViewDegrees = 170;
constexpr float kNarrowestViewDegrees = 1;
/// Poses and outlines lie within this many metres of the host's origin; beyond, a float keeps no centimetres.
constexpr float kFarthestMetres = 100'000;
/// A unit quaternion's length, as far as a tracker rounds it.
constexpr float kUnitTolerance = 0.01f;
/// Touch screens tell fingers apart by small numbers.
constexpr jint kFingers = 32;
constexpr jint kAbilityBits = 5;

Size ToSize(jint width, jint height) {
    if (std::min(width, height) < 1 || std::max(width, height) > kLargestSide) {
        RefuseArgument(
            fmt::format("{}x{} is no size: each side has to be from 1 to {}", width, height, kLargestSide));
    }
    return {width, height};
}

// The first factor is widened, so that the whole product is computed in std::size_t.
std::size_t RgbaLength(Size size) { return std::size_t(size.x) * size.y * 4; }

// Checks the length before the values, so callers can index up to length without a test of their
// own.
std::vector<float> ToFloats(JNIEnv* env, jfloatArray array, std::size_t length, const char* name) {
    RequireLength(env, array, length, name);
    return jni::ToFloats(env, array, name);
}

Vector3 ToVector(JNIEnv* env, jfloatArray array, const char* name) {
    const auto values = ToFloats(env, array, 3, name);
    return {values[0], values[1], values[2]};
}

void RequireFinite(double value, const char* name) {
    if (!std::isfinite(value)) RefuseArgument(fmt::format("{} is no finite number", name));
}

void RequireNotNegative(double value, const char* name) {
    // Negated as a whole, because NaN fails each comparison and would pass a plain test for less
    // than 0.
    if (!(value >= 0 && std::isfinite(value)))
        RefuseArgument(fmt::format("{} has to be a finite number, 0 or more", name));
}

template <class Point>
void RequireNear(const Point& point, std::string_view name) {
    // Finite coordinates can still be so large that their length overflows to infinity; that is
    // refused here too.
    if (!(glm::length(point) <= kFarthestMetres))
        RefuseArgument(fmt::format("{} lies farther than {} m from the origin", name, kFarthestMetres));
}

Pose ToPose(JNIEnv* env, jfloatArray array, const char* name) {
    const auto values = ToFloats(env, array, 7, name);
    const Vector3 position{values[0], values[1], values[2]};
    // The array holds the position and then the rotation as x, y, z, w, while the constructor
    // takes w first.
    const Quaternion rotation(values[6], values[3], values[4], values[5]);
    RequireNear(position, fmt::format("{}: the position", name));
    // Has to come before normalize, which cannot make a rotation out of a quaternion of length 0.
    if (!(std::abs(glm::length(rotation) - 1) <= kUnitTolerance))
        RefuseArgument(fmt::format("{}: the rotation has to be a unit quaternion", name));
    // Lengths from 0.99 to 1.01 have passed; normalizing keeps that rounding out of the poses
    // multiplied later.
    return {position, glm::normalize(rotation)};
}

/// Whether the corners go round once, turning the same way at each.
bool IsConvex(const std::vector<Vector2>& corners) {
    // Adds up the signed angle turned at each corner. A square turns 4 x 90 = 360 degrees and
    // passes; a five-pointed star drawn in one stroke turns 5 x 144 = 720 degrees, and is refused
    // although it turns the same way throughout.
    const std::size_t count = corners.size();
    float turned = 0;
    int side = 0;
    for (std::size_t at = 0; at < count; ++at) {
        const Vector2 in = corners[(at + 1) % count] - corners[at];
        const Vector2 out = corners[(at + 2) % count] - corners[(at + 1) % count];
        const float cross = in.x * out.y - in.y * out.x;
        // A corner in the middle of a straight edge has no side; it adds no angle and is allowed.
        if (cross != 0) {
            const int turn = cross > 0 ? 1 : -1;
            if (side != 0 && turn != side) return false;
            side = turn;
        }
        turned += std::atan2(cross, glm::dot(in, out));
    }
    // Side is still 0 when all corners lie on one line. The sum is 2 pi or -2 pi depending on the
    // direction, so both directions pass, with 0.01 radians left for rounding.
    return side != 0 && std::abs(std::abs(turned) - glm::two_pi<float>()) < 0.01f;
}

/// The first flag is the lowest bit.
jint ToBits(std::initializer_list<bool> flags) {
    // For example, {true, false, true} gives 1 + 4 = 5. Putting a flag anywhere but at the end
    // moves the bits after it.
    jint bits = 0, bit = 0;
    for (const bool flag : flags) bits |= int{flag} << bit++;
    return bits;
}

void Start(JNIEnv* env, jobject self, jstring dataFolder, jint width, jint height, jstring maps,
           jstring identifier, jstring alternateBranding, jboolean repeatable) {
    // All arguments are converted and checked before Embedding::Start, so a bad one is refused
    // without a player having been made.
    const EngineSettings engine{.application = {.dataFolder = ToUtf8(env, dataFolder, "dataFolder"),
                                                .identifier = ToUtf8(env, identifier, "identifier"),
                                                .maps = ToUtf8(env, maps, "maps")},
                                .graphics = {.screen = ToSize(width, height)},
                                .sound = repeatable ? SoundOutput::Loopback : SoundOutput::Speakers,
                                .repeatable = repeatable != JNI_FALSE};
    Embedding::Start(env, self, {engine, ToUtf8(env, alternateBranding, "alternateBranding")});
}

void Call(JNIEnv* env, jobject self, jstring object, jstring method, jstring value) {
    // The texts are converted inside Feed, so after a shutdown the caller hears of that first,
    // even if a text is null.
    Embedding::Feed(env, self, [&](Embedding& running) {
        running.player.Call(ToUtf8(env, object, "object"), ToUtf8(env, method, "method"),
                            ToUtf8(env, value, "value"));
    });
}

jint RunFrame(JNIEnv* env, jobject self, jfloat seconds) {
    // Checked before Drive, so a bad time leaves the player untouched.
    RequireNotNegative(seconds, "seconds");
    jint bits = 0;
    Embedding::Drive(env, self, [&](Embedding& running) {
        running.player.RunFrame(seconds);
        // Read after the frame has run, so that what it switched on reaches the host with this
        // very return. TakeNeeds clears the vibration, so its bit is set in one result per
        // request.
        const FedDevice::Needs needs = running.device.TakeNeeds();
        const PlayerWishes wishes = running.player.Wishes();
        // The order is the contract with the Java side: camera is bit 0 and quit is bit 6. A frame
        // that needs the camera and a vibration returns 1 + 8 = 9.
        bits = ToBits({needs.camera, needs.location, needs.compass, needs.vibration, wishes.keyboard,
                       wishes.screenAwake, wishes.quit});
    });
    return bits;
}

void ReadScreen(JNIEnv* env, jobject self, jbyteArray rgba) {
    Embedding::Drive(env, self, [&](Embedding& running) {
        const Picture screen = running.player.ReadScreen().Converted(PixelFormat::Rgba);
        // Measured against the screen as it is now, so an array made before a Resize to another
        // pixel count is refused before anything is copied into it.
        RequireLength(env, rgba, RgbaLength(screen.size), "rgba");
        env->SetByteArrayRegion(rgba, 0, static_cast<jsize>(screen.pixels.size()),
                                reinterpret_cast<const jbyte*>(screen.pixels.data()));
    });
}

void Resize(JNIEnv* env, jobject self, jint width, jint height) {
    // The size is checked inside Drive, so a call from the wrong thread is refused for that reason
    // first.
    Embedding::Drive(env, self, [&](Embedding& running) { running.player.Resize(ToSize(width, height)); });
}

void SetPaused(JNIEnv* env, jobject self, jboolean paused) {
    Embedding::Drive(env, self, [&](Embedding& running) { running.player.SetPaused(paused); });
}

void FeedAbilities(JNIEnv* env, jobject self, jint bits) {
    // Five bits allow 0 to 31. Higher bits are refused rather than ignored, and so are negative
    // numbers.
    if (bits < 0 || bits >= 1 << kAbilityBits)
        RefuseArgument(fmt::format("abilities holds no such bits: {}", bits));
    const auto has = [bits](int bit) { return (bits >> bit & 1) != 0; };
    // Bits 0 to 2 fill the abilities in the order of their declaration, bit 3 is vendorEngine and
    // bit 4 location: 17 offers the first ability and location. Reordering the members of Offer or
    // DeviceAbilities would change what the bits mean.
    const FedDevice::Offer offer{{has(0), has(1), has(2)}, has(3), has(4)};
    Embedding::Feed(env, self, [&](Embedding& running) { running.device.FeedOffer(offer); });
}

void FeedCamera(JNIEnv* env, jobject self, jbyteArray rgba, jint width, jint height, jfloatArray lens,
                jfloatArray pose) {
    // Everything is checked and copied before Feed, which holds the lock on the player while its
    // body runs. A refused picture therefore leaves the device as it was.
    const Size size = ToSize(width, height);
    RequireLength(env, rgba, RgbaLength(size), "rgba");
    // Focal lengths for x and y, then the centre's x and y, all in pixels. The loop below relies
    // on this order: values[axis] is the focal length and values[2 + axis] the centre.
    const auto values = ToFloats(env, lens, 4, "intrinsics");
    const Intrinsics intrinsics{size, {values[0], values[1]}, {values[2], values[3]}};
    // A view of angle a across a side needs a focal length of half the side divided by tan(a / 2).
    // For 1000 pixels that is about 44 at 170 degrees and about 57,300 at 1 degree, and the focal
    // length has to lie between them.
    const float widest = std::tan(glm::radians(kWidestViewDegrees) / 2);
    const float narrowest = std::tan(glm::radians(kNarrowestViewDegrees) / 2);
    for (int axis = 0; axis < 2; ++axis) {
        const float half = size[axis] / 2.0f;
        // The floor of one pixel only matters for sides of up to 22 pixels, where half / widest
        // falls below 1.
        if (!(values[axis] >= std::max(1.0f, half / widest) && values[axis] <= half / narrowest)) {
            RefuseArgument(
                fmt::format("intrinsics: a focal length of {} pixels across {} sees wider than {} or "
                            "narrower than {} degrees",
                            values[axis], size[axis], kWidestViewDegrees, kNarrowestViewDegrees));
        }
        if (!(values[2 + axis] >= 0 && values[2 + axis] <= size[axis])) {
            RefuseArgument(fmt::format("intrinsics: the centre {} lies outside the {} pixels of the picture",
                                       values[2 + axis], size[axis]));
        }
    }
    // A null pose is allowed, and stands for a picture that was taken without tracking. FedDevice
    // then keeps the frame without motion.
    const auto motion = pose ? std::optional(ToPose(env, pose, "pose")) : std::nullopt;

    Picture picture(size, PixelFormat::Rgba);
    // Copies the bytes, so the host may reuse its array as soon as the call returns. The length
    // was checked above, so the region fits.
    env->GetByteArrayRegion(rgba, 0, static_cast<jsize>(picture.pixels.size()),
                            reinterpret_cast<jbyte*>(picture.pixels.data()));
    Embedding::Feed(env, self, [&](Embedding& running) {
        running.device.FeedCamera(std::move(picture), intrinsics, motion);
    });
}

void FeedPlane(JNIEnv* env, jobject self, jint id, jfloatArray pose, jfloatArray outline) {
    // The pose is required and checked even when the outline is empty and the plane is only to be
    // forgotten.
    DevicePlane plane{id, ToPose(env, pose, "pose")};
    const auto values = jni::ToFloats(env, outline, "outline");
    // Two values make a corner: 8 are four corners, while 4 are only two and enclose nothing. No
    // values at all ask the device to forget the plane.
    if (values.size() % 2 != 0 || (!values.empty() && values.size() < 6)) {
        RefuseArgument("outline has to be empty, or x and z of three corners or more");
    }
    for (std::size_t at = 0; at < values.size(); at += 2) {
        // Each corner is stored and checked in one go. A refusal drops only this local plane, and
        // the device keeps the outline it had.
        RequireNear(plane.polygon.emplace_back(values[at], values[at + 1]), "outline");
    }
    // An empty outline would fail IsConvex, as it turns to no side, so it is let through first.
    if (!plane.polygon.empty() && !IsConvex(plane.polygon)) RefuseArgument("outline has to be convex");
    Embedding::Feed(env, self, [&](Embedding& running) { running.device.FeedPlane(std::move(plane)); });
}

void FeedLocation(JNIEnv* env, jobject self, jdouble latitude, jdouble longitude, jfloat altitude,
                  jfloat accuracy, jdouble timestamp) {
    // Negated as a whole, so that NaN is refused as well.
    if (!(std::abs(latitude) <= 90 && std::abs(longitude) <= 180))
        RefuseArgument("latitude or longitude is out of range");
    RequireFinite(altitude, "altitude");
    RequireFinite(timestamp, "timestamp");
    RequireNotNegative(accuracy, "accuracy");
    const LocationFix fix{latitude, longitude, altitude, accuracy, timestamp};
    Embedding::Feed(env, self, [&](Embedding& running) { running.device.FeedLocation(fix); });
}

void FeedCompass(JNIEnv* env, jobject self, jfloat heading, jfloatArray magneticField, jfloatArray gravity) {
    RequireFinite(heading, "heading");
    Orientation reading{heading, ToVector(env, magneticField, "magneticField"),
                        ToVector(env, gravity, "gravity")};
    // North and up, as the camera sees them, give its attitude.
    const Vector3 north = glm::cross(glm::cross(reading.gravity, reading.magneticField), reading.gravity);
    // The double cross product strips the magnetic field of its part along gravity: gravity (0,
    // -1, 0) and field (0, -1, -1) give north (0, 0, -1). Both are given in the camera's axes, so
    // the rotation built from them is inverted to get the camera's own attitude.
    reading.attitude = glm::inverse(LookRotation(north, -reading.gravity));
    Embedding::Feed(env, self, [&](Embedding& running) { running.device.FeedOrientation(reading); });
}

void FeedTouch(JNIEnv* env, jobject self, jint finger, jint phase, jfloat x, jfloat y) {
    if (finger < 0 || finger >= kFingers)
        RefuseArgument(fmt::format("finger has to be from 0 to {}, not {}", kFingers - 1, finger));
    // Guards the cast to TouchPhase below, which would accept any number. It counts on Up being
    // the last phase.
    if (phase < 0 || phase > static_cast<jint>(TouchPhase::Up))
        RefuseArgument("phase is no phase of a touch");
    RequireFinite(x, "x");
    RequireFinite(y, "y");
    Embedding::Feed(env, self, [&](Embedding& running) {
        running.player.Touch(finger, TouchPhase{phase}, {x, y});
    });
}

void FeedKey(JNIEnv* env, jobject self, jint key, jboolean down) {
    Embedding::Feed(env, self, [&](Embedding& running) { running.player.PressKey(Key{key}, down); });
}

void FeedText(JNIEnv* env, jobject self, jstring text) {
    Embedding::Feed(env, self, [&](Embedding& running) { running.player.Type(ToUtf8(env, text, "text")); });
}

template <auto Body>
struct Native;

// Deduces the parameters from the function itself, so that Enter gets the same ones and can be
// called by the JVM directly.
template <class Result, class... Args, Result (*Body)(JNIEnv*, jobject, Args...)>
struct Native<Body> {
    static Result Enter(JNIEnv* env, jobject self, Args... args) {
        // Shielded turns any C++ exception into a Java one. The zero value returned with it does
        // not matter, as Java sees the exception instead.
        return Shielded(env, [&] { return Body(env, self, args...); });
    }

    // The cast to void* hides the function's type, so the compiler cannot compare it with the
    // signature. They have to be kept in step by hand: RunFrame takes a jfloat and returns a jint,
    // hence "(F)I".
    static JNINativeMethod As(const char* name, const char* signature) {
        // JNI takes the names as non-const, but does not change them.
        // NOLINTNEXTLINE(cppcoreguidelines-pro-type-const-cast)
        return {const_cast<char*>(name), const_cast<char*>(signature), reinterpret_cast<void*>(Enter)};
    }
};

bool RegisterNatives(JNIEnv* env) {
    // The names are those of the Java class and may differ from the C++ ones, as with touch and
    // key. An entry that the class does not declare as native makes the registration fail.
    const JNINativeMethod methods[] = {
        Native<Start>::As("start",
                          "(Ljava/lang/String;IILjava/lang/String;Ljava/lang/String;Ljava/lang/String;Z)V"),
        Native<Embedding::Close>::As("close", "()V"),
        Native<Call>::As("call", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V"),
        Native<RunFrame>::As("runFrame", "(F)I"),
        Native<ReadScreen>::As("readScreen", "([B)V"),
        Native<Resize>::As("resize", "(II)V"),
        Native<SetPaused>::As("setPaused", "(Z)V"),
        Native<FeedAbilities>::As("feedAbilities", "(I)V"),
        Native<FeedCamera>::As("feedCamera", "([BII[F[F)V"),
        Native<FeedPlane>::As("feedPlane", "(I[F[F)V"),
        Native<FeedLocation>::As("feedLocation", "(DDFFD)V"),
        Native<FeedCompass>::As("feedCompass", "(F[F[F)V"),
        Native<FeedTouch>::As("touch", "(IIFF)V"),
        Native<FeedKey>::As("key", "(IZ)V"),
        Native<FeedText>::As("feedText", "(Ljava/lang/String;)V"),
    };
    jclass player = env->FindClass("arshow/Player");
    return player && env->RegisterNatives(player, methods, std::size(methods)) == JNI_OK;
}

}  // namespace
}  // namespace arshow

extern "C" JNIEXPORT jint JNI_OnLoad(JavaVM* machine, void* /*reserved*/) {
    void* env = nullptr;
    // The order matters: env is only valid once GetEnv has succeeded.
    const bool ready = machine->GetEnv(&env, JNI_VERSION_1_6) == JNI_OK &&
                       arshow::RegisterNatives(static_cast<JNIEnv*>(env));
    // With JNI_ERR the JVM refuses to load the library, so a mismatch with the Java class shows at
    // loading and not at the first call.
    return ready ? JNI_VERSION_1_6 : JNI_ERR;
}
