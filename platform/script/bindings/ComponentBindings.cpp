/*
 * Gives scripts access to renderers, colliders, video players and particle systems. Each
 * ScriptClass chain adds members under a class name, and what has no setter here can only be read.
 * Members are matched by kind when a script uses them, so one registered for Renderer serves
 * whatever object its kind accepts.
 */
#include "animation/ParticleSystem.h"
#include "media/VideoPlayer.h"
#include "physics/Collider.h"
#include "render/MeshRenderer.h"
#include "script/ScriptClass.h"
#include "script/bindings/Bindings.h"
#include "touch/Selectable.h"

namespace arshow {
namespace {

// Builds a new table of copies on each read, so a script that writes to `bounds.center` changes
// its own table and moves nothing.
Value TableOf(const Bounds& bounds) {
    return ValueMap{
        {"center", bounds.center}, {"size", bounds.Size()}, {"min", bounds.Min()}, {"max", bounds.Max()}};
}

void BindRenderers() {
    ScriptClass<Renderer>("Renderer")
        .Property("material", &Renderer::OwnMaterial,
                  [](Renderer& self, Shared<Material> material) { self.material = std::move(material); })
        .Property("bounds", [](Renderer& self) { return TableOf(self.WorldBounds()); });
    ScriptClass<MeshRenderer>("MeshRenderer").Fields({"castShadows"});
    ScriptClass<SkinnedMeshRenderer>("SkinnedMeshRenderer").Fields({"morphWeights"});
    ScriptClass<Material>("Material").AllFields();
}

void BindColliders() {
    // The hull is brought to world space first and boxed last. Boxing it in local space and then
    // turning that box would give a looser fit for a rotated collider.
    ScriptClass<Collider>("Collider").Fields({"isTrigger"}).Property("bounds", [](Collider& self) {
        return TableOf(self.LocalHull().Transformed(self.Self()->LocalToWorld()).Box());
    });
    ScriptClass<BoxCollider>("BoxCollider").Fields({"center", "size"});
    ScriptClass<SphereCollider>("SphereCollider").Fields({"center", "radius"});
    ScriptClass<Selectable>("Selectable").Event("tapped", &Selectable::tapped);
}

// The playing states are read-only and change through the methods. `frame` is the one property
// here with a setter, which seeks.
void BindPlayers() {
    // Without SetUrl(), which opens any file.
    ScriptClass<VideoPlayer>("VideoPlayer")
        .Fields({"loop", "autoPlay"})
        .Property("isPrepared", &VideoPlayer::IsPrepared)
        .Property("isPlaying", &VideoPlayer::IsPlaying)
        .Property("isPaused", &VideoPlayer::IsPaused)
        .Property("frame", &VideoPlayer::FrameIndex, &VideoPlayer::SeekFrame)
        .Method("Prepare", &VideoPlayer::Prepare)
        .Method("Play", &VideoPlayer::Play)
        .Method("Pause", &VideoPlayer::Pause)
        .Event("prepared", &VideoPlayer::prepared)
        .Event("frameReady", &VideoPlayer::frameReady)
        .Event("passEnded", &VideoPlayer::passEnded);

    ScriptClass<ParticleSystem>("ParticleSystem")
        .AllFields()
        .Property("isPlaying", &ParticleSystem::IsPlaying)
        .Property("particleCount", &ParticleSystem::ParticleCount)
        .Method("Play", &ParticleSystem::Play)
        .Method("Stop", &ParticleSystem::Stop)
        .Event("collided", &ParticleSystem::collided);
}

}  // namespace

void BindComponents() {
    BindRenderers();
    BindColliders();
    BindPlayers();
}

}  // namespace arshow
