#pragma once

#include <cstdint>

#include "render/Drawable.h"

namespace arshow {

/// Where particles are born, and which way they leave.
enum class EmitterShape {
    /// From a disc of `radius` across +y, fanning out to `angle` at its rim.
    Cone,
    /// From within `radius`, away from the centre.
    Sphere,
    /// From a ring of `radius` across +y, leaning outwards by `angle`: 90 is flat.
    Circle,
    /// From within `box`, up to `angle` away from +y.
    Box,
};
inline auto EnumNames(EmitterShape) { return std::array{"Cone", "Sphere", "Circle", "Box"}; }

/// Small camera-facing pictures that are emitted along the object's +y, drift and fade. Sizes and speeds are
/// in the object's units, so an effect scales with its prop. The same every run. Hiding the object stops it
/// and ends its particles. Every public member but the event is a template field; a Vector2 is the range
/// [least, most] from which each particle draws its own value. A flame:
///
///     {"type": "ParticleSystem", "rate": 70, "radius": 0.1, "angle": 5, "lifetime": [0.5, 0.9],
///      "speed": [0.3, 0.6], "gravity": [0, 0.6, 0], "size": [0.2, 0.3], "sizeOverLife": [0.7, 1, 0.2],
///      "colorOverLife": ["#ffd06000", "#ff9020c0", "#e0300870", "#40100000"], "blending": "Additive"}
class ParticleSystem final : public Drawable {
public:
    void Fields(FieldList& fields) override;
    void Draw(DrawList& list) override;

    /// Starts emitting, unless it is already.
    void Play();
    /// Stops emitting; the particles in flight live on.
    void Stop() { emitting = false; }
    /// Whether it is emitting or has particles in flight.
    bool IsPlaying() const { return emitting || !particles.empty(); }
    int ParticleCount() const { return int(particles.size()); }

    // When particles are born.

    /// Starts whenever the object is shown.
    bool autoPlay = true;
    /// Seconds before the first run.
    float delay = 0;
    /// Seconds of one run.
    float duration = 1;
    bool loop = true;
    /// Particles a second.
    float rate = 20;
    /// Particles at the start of each run.
    int burst = 0;
    int maxParticles = 1000;

    // Where.

    EmitterShape shape = EmitterShape::Cone;
    float radius = 0.05f;
    float angle = 20;
    Vector3 box{1, 1, 1};

    // How they move.

    /// Self carries the particles along with the object; World leaves them behind.
    Space space = Space::Self;
    Vector2 lifetime{1, 1};
    Vector2 speed{1, 1};
    /// An acceleration, along the axes of `space`.
    Vector3 gravity;
    /// How quickly they slow down: by a factor of e every 1 / drag seconds.
    float drag = 0;
    /// How far, in world units a second, the particles are blown about.
    float noiseStrength = 0;
    /// About how many times a second that wind turns round.
    float noiseFrequency = 1;
    /// Whether particles end at colliders that are no triggers, and report them.
    bool collides = false;
    /// Raised at most once a frame for each object hit.
    Event<Ref<SceneObject>> collided;

    // How they look. A list "over life" is spread evenly from birth to end, and multiplies.

    Vector2 size{0.1f, 0.1f};
    std::vector<float> sizeOverLife;
    Color startColor;
    std::vector<Color> colorOverLife{kWhite, kWhite, {1, 1, 1, 0}};
    /// Degrees a second. Particles that spin are born at any angle; the others stay upright.
    Vector2 spin;
    /// Draws each as a streak along the way it goes in this many seconds, as for sparks and spray.
    float stretch = 0;
    /// A soft round dot when empty.
    Shared<Texture> texture;
    /// Transparent for smoke and water, Additive for light.
    Blending blending = Blending::Transparent;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Animation;

    /// In the system's `space`.
    struct Particle {
        Vector3 position;
        Vector3 velocity;
        /// Where in the world its last step ended.
        Vector3 worldPosition;
        Vector3 noisePhase;
        Color color;
        float size = 0;
        float turn = 0;
        float spin = 0;
        float age = 0;
        float lifetime = 0;
    };

    void Advance(float seconds);
    void Emit(float seconds);
    void Spawn(float age);
    Ray BirthRay();
    Vector3 Noise(const Particle& particle) const;
    void Move(Particle& particle, float seconds, const Matrix& fromWorld) const;
    void Collide();

    Matrix SpaceToWorld() const;
    /// The length in the world of one of the object's units.
    float WorldUnit() const;
    float Random(Vector2 range = {0, 1});

    std::vector<Particle> particles;
    bool emitting = false;
    /// Since the first run began; negative during the delay.
    double clock = 0;
    double nextBurst = 0;
    /// The fraction of a particle that is due.
    float owed = 0;
    std::uint32_t randomState = 0;

    Shared<Mesh> mesh;
    Shared<Material> material;
};

}  // namespace arshow
