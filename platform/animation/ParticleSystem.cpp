/*
 * Emits particles, moves them and ends them by age or on impact. Play starts a clock that Emit
 * advances to work out how many particles are due, and Spawn gives each its random values. Advance
 * emits first, then moves all particles, drops the dead and only then collides the rest. Positions
 * and velocities are in the system's space, so with Space::Self they follow the object, while
 * worldPosition is kept beside them for the collision rays. Random draws come from one state per
 * system, so their order shapes the effect.
 */
#include "animation/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "physics/Physics.h"

namespace arshow {
namespace {

constexpr float kFullTurn = 2 * std::numbers::pi_v<float>;
/// Of one system, whatever its template asks for.
constexpr int kMostParticles = 20000;

/// The direction that leans from +y towards `outwards`.
Vector3 Leaning(Vector3 outwards, float degrees) {
    // Has length 1 as long as outwards is a level unit vector: 0 degrees gives straight up, 90
    // gives outwards itself.
    return kUp * std::cos(glm::radians(degrees)) + outwards * std::sin(glm::radians(degrees));
}

}  // namespace

void ParticleSystem::Fields(FieldList& fields) {
    Drawable::Fields(fields);
    fields.Add("autoPlay", autoPlay).Add("delay", delay).Add("duration", duration).Add("loop", loop);
    fields.Add("rate", rate).Add("burst", burst).Add("maxParticles", maxParticles);
    fields.Add("shape", shape).Add("radius", radius).Add("angle", angle).Add("box", box);
    fields.Add("space", space).Add("lifetime", lifetime).Add("speed", speed).Add("gravity", gravity);
    fields.Add("drag", drag).Add("noiseStrength", noiseStrength).Add("noiseFrequency", noiseFrequency);
    fields.Add("collides", collides).Add("size", size).Add("sizeOverLife", sizeOverLife);
    fields.Add("startColor", startColor).Add("colorOverLife", colorOverLife).Add("spin", spin);
    fields.Add("stretch", stretch).Add("texture", texture).Add("blending", blending);
}

void ParticleSystem::Play() {
    if (emitting) return;
    emitting = true;
    // A delay is a clock that starts below zero; Emit bears nothing until it reaches 0.
    clock = -std::max(0.0f, delay);
    nextBurst = 0;
    owed = 0;
    // Seeded by name, so that the systems of one effect do not move in step.
    if (randomState == 0) randomState = std::uint32_t(std::hash<std::string>()(Name()));
}

void ParticleSystem::OnEnable() {
    if (autoPlay) Play();
}

void ParticleSystem::OnDisable() {
    Stop();
    particles.clear();
}

void ParticleSystem::Advance(float seconds) {
    if (!IsPlaying()) return;
    // Particles born in this step already carry their age, so only those before this index grow
    // older below.
    const std::size_t older = particles.size();
    if (emitting) Emit(seconds);

    const Matrix fromWorld = space == Space::Self ? Self()->WorldToLocal() : Matrix();
    for (std::size_t index = 0; index < particles.size(); ++index) {
        Particle& particle = particles[index];
        if (index < older) particle.age += seconds;
        // A newborn moves only for the time since its birth: one aged 0.02 in a step of 0.1 moves
        // for 0.02 seconds.
        Move(particle, std::min(particle.age, seconds), fromWorld);
    }
    std::erase_if(particles, [](const Particle& each) {
        // Written as a negation so that an age or lifetime that is not a number also ends the
        // particle.
        return !(each.age < each.lifetime) || !IsFinite(each.position);
    });
    if (collides) Collide();
}

void ParticleSystem::Emit(float seconds) {
    const double from = std::max(clock, 0.0);
    clock += seconds;
    if (clock < 0) return;
    // The last run is cut at its duration, so a long step does not emit beyond the end.
    const double to = loop ? clock : std::min(clock, double(duration));
    emitting = loop || clock < duration;

    const int room = std::max(std::clamp(maxParticles, 0, kMostParticles) - ParticleCount(), 0);
    int bursting = 0;
    // Without loop, nextBurst leaves 0 after the first burst, which bars a second.
    if (clock >= nextBurst && (loop || nextBurst == 0)) {
        bursting = std::clamp(burst, 0, room);
        nextBurst += duration;
    }
    for (int born = 0; born < bursting; ++born) Spawn(0);

    // Each is as old as it would be had it been born at its own moment, so a stream shows no bands.
    owed += std::max(0.0f, rate * float(to - from));
    // At rate 20, a step of 0.12 seconds owes 2.4 particles: they are born aged 1.4 / 20 = 0.07
    // and 0.4 / 20 = 0.02, and 0.4 is carried over.
    for (int born = bursting; owed >= 1 && born < room; ++born) Spawn(--owed / rate);
    // Whole particles that found no room are dropped here, so they do not burst out later when
    // room appears.
    owed = std::fmod(owed, 1.0f);
}

void ParticleSystem::Spawn(float age) {
    const Ray birth = BirthRay();
    // Braced initializers run from left to right, so the random draws have a fixed order; moving
    // or adding one changes the values that follow.
    Particle particle{.position = birth.origin,
                      .velocity = birth.direction * Random(speed),
                      .worldPosition = Self()->PointToWorld(birth.origin),
                      .noisePhase = Vector3{Random(), Random(), Random()} * kFullTurn,
                      .color = startColor,
                      .size = Random(size),
                      .turn = spin == Vector2() ? 0 : Random({0, 360}),
                      .spin = Random(spin),
                      .age = age,
                      .lifetime = Random(lifetime)};
    // The matrix also scales the velocity, so from here on it is in world units. The 0 keeps the
    // object's position out of it.
    if (space == Space::World) {
        particle.position = particle.worldPosition;
        particle.velocity = Self()->LocalToWorld() * Vector4(particle.velocity, 0);
    }
    particles.push_back(particle);
}

Ray ParticleSystem::BirthRay() {
    const float around = Random({0, kFullTurn});
    const Vector3 outwards{std::cos(around), 0, std::sin(around)};
    // The root spreads births evenly over a disc: a quarter of them fall within half the radius,
    // which holds a quarter of the area.
    const float reach = std::sqrt(Random());
    switch (shape) {
        case EmitterShape::Cone:
            // The lean grows with the distance from the middle: with an angle of 20, a birth at
            // half the radius leans by 10 degrees.
            return {outwards * reach * radius, Leaning(outwards, angle * reach)};
        case EmitterShape::Circle:
            return {outwards * radius, Leaning(outwards, angle)};
        case EmitterShape::Box:
            return {(Vector3{Random(), Random(), Random()} - 0.5f) * box, Leaning(outwards, angle * reach)};
        case EmitterShape::Sphere:
            break;
    }
    // Drawing the cosine evenly, not the angle, keeps directions from crowding at the poles.
    const Vector3 direction = Leaning(outwards, glm::degrees(std::acos(Random({-1, 1}))));
    return {direction * reach * radius, direction};
}

/// Two waves whose periods never line up.
Vector3 ParticleSystem::Noise(const Particle& particle) const {
    // The phase gains half a wave every 1 / noiseFrequency seconds, so the first wave changes sign
    // about noiseFrequency times a second.
    const Vector3 phase = particle.noisePhase + particle.age * noiseFrequency * kFullTurn / 2;
    return (glm::sin(phase) * 0.7f + glm::sin(phase * 2.3f + particle.noisePhase.y) * 0.3f) * noiseStrength;
}

void ParticleSystem::Move(Particle& particle, float seconds, const Matrix& fromWorld) const {
    const Vector3 before = particle.velocity;
    // World particles move in world units, so gravity is scaled to match; in Self space it is
    // already in the object's units.
    particle.velocity += gravity * seconds * (space == Space::World ? WorldUnit() : 1);
    // The exponential makes the slowdown independent of how time is cut into steps: two halves
    // multiply to the same factor as one whole.
    particle.velocity *= std::exp(-drag * seconds);
    // Uses the mean of the old and new velocity, which is exact under gravity without drag: from
    // rest, 2 units per second squared gives 1 unit after 1 second.
    particle.position += (before + particle.velocity) * (seconds / 2);
    // Noise shifts the position and leaves the velocity alone, so it does not build up. It is a
    // wind in the world, hence the matrix for Self space.
    if (noiseStrength != 0) particle.position += Vector3(fromWorld * Vector4(Noise(particle) * seconds, 0));
    particle.turn += particle.spin * seconds;
}

void ParticleSystem::Collide() {
    const Matrix toWorld = SpaceToWorld();
    std::vector<Ref<SceneObject>> struck;
    for (Particle& particle : particles) {
        // The ray runs from where the last step ended to here, so fast particles do not skip thin
        // colliders, and the object's own motion counts in Self space.
        const Vector3 from = std::exchange(particle.worldPosition, toWorld * Vector4(particle.position, 1));
        const Vector3 way = particle.worldPosition - from;
        const float distance = glm::length(way);
        // Rules out zero, infinite and vanishingly small ways, by which the direction could not be
        // divided.
        if (!std::isnormal(distance)) continue;
        const auto hit =
            Physics::Get().Raycast({from, way / distance}, {.maxDistance = distance, .triggers = false});
        if (!hit) continue;
        // Serves as the mark for removal below. No other particle has lifetime 0 here, as Advance
        // has already dropped those.
        particle.lifetime = 0;
        const Ref<SceneObject> object = hit->collider->Self();
        if (std::ranges::find(struck, object) == struck.end()) struck.push_back(object);
    }
    std::erase_if(particles, [](const Particle& each) { return each.lifetime == 0; });
    // Raised after the loops over the particles, because a handler may hide this object, which
    // clears them.
    for (const Ref<SceneObject>& object : struck) collided.Raise(object);
}

Matrix ParticleSystem::SpaceToWorld() const {
    return space == Space::Self ? Self()->LocalToWorld() : Matrix();
}

float ParticleSystem::WorldUnit() const {
    const Matrix& toWorld = Self()->LocalToWorld();
    // The mean scale of the three axes: scales of 1, 2 and 3 give 2.
    return (glm::length(toWorld[0]) + glm::length(toWorld[1]) + glm::length(toWorld[2])) / 3;
}

float ParticleSystem::Random(Vector2 range) {
    // The state wraps at 32 bits by design. Its top 24 bits are used, as the low bits of such a
    // generator repeat soonest and a float holds 24 exactly; the share is at least 0 and below 1.
    randomState = randomState * 1664525 + 1013904223;
    return std::lerp(range.x, range.y, float(randomState >> 8) / (1 << 24));
}

}  // namespace arshow
