/*
 * Fuzzes the import and drawing of binary glTF models. Run writes the input to a file, imports it
 * and plays a few frames in an engine that is kept from one input to the next, so each model has
 * to be cleared away afterwards. Mutate takes a file apart into JSON and binary data, changes one
 * of the two and packs them again with fresh lengths, so that changes reach the importer instead
 * of failing at the container.
 */
#include <cstring>

#include "device/Room.h"
#include "engine/Engine.h"
#include "fuzz/targets/JsonMutator.h"
#include "fuzz/targets/Target.h"
#include "import/Gltf.h"
#include "import/GltfContainer.h"
#include "kit/Play.h"
#include "render/Camera.h"
#include "render/Light.h"
#include "scene/World.h"

namespace arshow::fuzz {
namespace {

// Uneven steps that end 7.43 seconds in, so a short animation is also sampled past its end.
constexpr float kFrames[] = {0.03f, 0.4f, 7};

// The four bytes of the number in the machine's own order, which is the order that the format
// wants on little-endian machines.
std::string Word(std::size_t number) {
    const auto word = static_cast<std::uint32_t>(number);
    return {reinterpret_cast<const char*>(&word), sizeof word};
}

// The total length counts the 12 bytes of the file header and, for each chunk, 8 bytes of length
// and name. JSON of 4 bytes with 8 of binary gives 12 + (8 + 4) + (8 + 8) = 40. The explicit 4
// keeps the zero byte in the chunk's name.
std::string BinaryGltf(const std::string& json, const std::string& binary) {
    const std::string chunks =
        Word(json.size()) + "JSON" + json + Word(binary.size()) + std::string("BIN\0", 4) + binary;
    return "glTF" + Word(2) + Word(12 + chunks.size()) + chunks;
}

/// The JSON and the binary chunk; nothing for a broken file.
std::optional<std::pair<Json, std::string>> PartsOf(const std::string& file) {
    try {
        const GltfContainer container = GltfContainer::Split(AsBytes(file));
        return std::pair(*ParseJson(container.json, "The input"), std::string(AsText(container.binary)));
    } catch (const Error&) {
        return {};
    }
}

/// The input is a model, which is imported, animated, and drawn with its shadow.
class GltfTarget final : public Target {
public:
    // The members are built before this body runs, so the engine is there to hold the scene.
    // Camera and light then serve all inputs.
    GltfTarget() {
        const auto camera = SceneObject::Create("Camera");
        camera->tag = "MainCamera";
        camera->SetPosition({0, 0.3f, -2});
        camera->Add<Camera>();
        const auto light = SceneObject::Create("Light");
        light->SetLocalEulerAngles({50, 30, 0});
        light->Add<Light>()->shadows = ShadowMode::Soft;
    }

    Inputs Seeds() const override { return FilesIn(SamplePath("route"), ".glb"); }

    bool Run(const std::string& input) override {
        folder.Write("model.glb", input);
        Ref<SceneObject> model;
        // Only a refusal while importing or instantiating counts as a rejected input. An error
        // that escapes the frames below is not caught here.
        try {
            model = ImportGltf(*OpenFolder(folder.Path()), "model.glb")->Instantiate();
        } catch (const Error&) {
            return false;
        }
        for (const float seconds : kFrames) engine.RunFrame(seconds);
        model->Destroy();
        // No frame follows the Destroy, so the ended model is cleared by hand before the next
        // input arrives.
        World::Get().DestroyEnded();
        return true;
    }

    std::optional<std::string> Mutate(const std::string& input, Dice& dice,
                                      ByteMutator mutateBytes) override {
        if (!mutator) Learn();
        auto parts = PartsOf(input);
        if (!parts) return {};
        auto& [json, binary] = *parts;
        // Three in four changes go to the JSON, and the rest are split evenly between raw bytes
        // and a single float. Binary data under 4 bytes always leaves the JSON to change, as there
        // would be no slot to pick and Below would divide by zero.
        if (binary.size() < sizeof(float) || !dice.OneIn(4)) {
            mutator->Mutate(json, dice);
        } else if (dice.OneIn(2)) {
            binary = mutateBytes(binary);
        } else {
            const float number = dice.HostileFloat();
            // Picks a whole slot, so the write stays inside: 10 bytes have two slots, at 0 and 4.
            std::memcpy(&binary[dice.Below(binary.size() / sizeof number) * sizeof number], &number,
                        sizeof number);
        }
        return BinaryGltf(json.dump(), binary);
    }

private:
    // Runs at the first mutation, so merely replaying inputs does not pay for it. Files that
    // cannot be taken apart are passed over.
    void Learn() {
        mutator.emplace();
        for (const Inputs& models : {Seeds(), KeptInputs("gltf")}) {
            for (const auto& [name, file] : models) {
                if (const auto parts = PartsOf(file)) mutator->Learn(parts->first);
            }
        }
    }

    TempFolder folder;
    // Declared before the engine, so it exists when the engine is made and outlives it.
    Room device{60};
    Engine engine{{.graphics = {.screen = {32, 32}, .smoothEdges = false}, .sound = SoundOutput::Loopback}};
    std::optional<JsonMutator> mutator;
};

}  // namespace

std::unique_ptr<Target> MakeGltfTarget() { return std::make_unique<GltfTarget>(); }

}  // namespace arshow::fuzz
