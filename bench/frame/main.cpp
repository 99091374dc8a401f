// What hidden objects cost a frame.
#include <algorithm>
#include <chrono>

#include "animation/ClipPlayer.h"
#include "device/Room.h"
#include "engine/Engine.h"
#include "physics/Collider.h"
#include "render/MeshRenderer.h"
#include "scene/Template.h"
#include "scene/World.h"
#include "support/Goals.h"
#include "touch/Selectable.h"

namespace arshow::bench {
namespace {

constexpr float kFrameSeconds = 1.0f / 30;
// An odd count leaves one middle round for the median: index 31 / 2 = 15 has fifteen values on
// either side.
constexpr int kRounds = 31;
constexpr int kFramesInRound = 20;

class Spinner : public Component {
    void Update() override { Self()->Rotate({0, 90 * Time::Delta(), 0}); }
};

/// An object that every step of the frame would have work with, were it shown.
Shared<Template> MakeProp() {
    const auto prop = Make<Template>("Prop");
    prop->Root()->Add<Spinner>();
    prop->Root()->Add<Selectable>();
    prop->Root()->Add<ClipPlayer>();
    const auto model = prop->Root()->AddChild("Model");
    model->Add<MeshRenderer>()->mesh = PrimitiveMesh(Primitive::Cube);
    model->Add<BoxCollider>();
    return prop;
}

/// The objects have all been shown once, so they are awake.
std::vector<Ref<SceneObject>> AddHidden(const Template& prop, int count) {
    std::vector<Ref<SceneObject>> objects;
    // The objects are instantiated in one pass and switched off in a second, both before any clock
    // starts.
    objects.reserve(count);
    for (int i = 0; i < count; ++i) objects.push_back(prop.Instantiate());
    for (const auto& object : objects) object->SetActive(false);
    return objects;
}

// Destroys the objects and has the world clear them at once. Called between measurements, so that
// the next one does not start with these objects still in the world.
void DestroyAll(const std::vector<Ref<SceneObject>>& objects) {
    for (const auto& object : objects) object->Destroy();
    World::Get().DestroyEnded();
}

// Takes a copy, because sorting would reorder the caller's samples. The list must not be empty. An
// even count gives the upper of the two middle values: index 10 for the 20 frames of a round.
double Median(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

double TimeFrameWithHidden(Engine& engine, const Template& prop, int count) {
    const auto objects = AddHidden(prop, count);
    std::vector<double> seconds;
    for (int frame = 0; frame < kFramesInRound; ++frame) {
        // Only the frame and the reading of the screen lie between the two clock readings. Making,
        // hiding and destroying the objects stay outside.
        const auto start = std::chrono::steady_clock::now();
        engine.RunFrame(kFrameSeconds);
        // Reading the pixels back needs the drawing to be finished, so that work counts towards
        // this frame and does not run on into the next.
        Graphics::Get().ReadScreen();
        seconds.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    DestroyAll(objects);
    return Median(seconds);
}

void MeasureHiddenObjects(Engine& engine, const Template& prop) {
    std::vector<double> many;
    std::vector<double> few;
    // Both counts are measured in each round, so a machine that slows down midway affects both.
    // Each call gives the median of its 20 frames, and the median of those 31 figures is compared.
    for (int round = 0; round < kRounds; ++round) {
        many.push_back(TimeFrameWithHidden(engine, prop, 1000));
        few.push_back(TimeFrameWithHidden(engine, prop, 10));
    }
    // The goal of 1.1 lets a hundred times as many hidden objects add at most a tenth to the
    // frame.
    ReportRatio("A frame with 1,000 hidden objects, against one with 10", {Median(many), Median(few)}, 1.1);
}

void Run() {
    const Room room(60);
    // The screen is tiny, so that drawing hides nothing of the rest.
    Engine engine({.graphics = {.screen = {32, 32}}, .sound = SoundOutput::Loopback});
    const auto camera = SceneObject::Create("Camera");
    camera->tag = "MainCamera";
    camera->Add<Camera>();
    const auto prop = MakeProp();
    // One prop stays visible throughout, so the frames of both counts share the same work for a
    // shown object.
    prop->Instantiate()->SetPosition({0, 0, 3});

    MeasureHiddenObjects(engine, *prop);
}

}  // namespace
}  // namespace arshow::bench

int main() { arshow::bench::Run(); }
