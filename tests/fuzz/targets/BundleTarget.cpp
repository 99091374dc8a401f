#include "fuzz/targets/JsonMutator.h"
#include "fuzz/targets/Stage.h"
#include "fuzz/targets/Target.h"
#include "scene/Catalog.h"
#include "scene/Template.h"
#include "support/Zip.h"

namespace arshow::fuzz {
namespace {

/// The bundle that an input stands in for when it is a zip file itself.
const std::string kPlainBundle = "Mobile";

/// The kinds of media each have a bundle of a fixed name.
const std::map<std::string, std::string> kKindsByBundle = {{"videoplayer", "video"},
                                                           {"transparentvideoplayer", "transparentvideo"},
                                                           {"textureplane", "texture"},
                                                           {"audioplane", "audio"}};

/// A command that shows a bundle as the sample does, or else as a plain model.
std::string CommandFor(const std::string& bundle) {
    const std::string kind = kKindsByBundle.contains(bundle) ? kKindsByBundle.at(bundle) : bundle;
    for (const auto& [name, text] : FilesIn(SamplePath("commands"))) {
        Json command = Json::parse(text);
        for (Json asset : command["assets"]) {
            if (asset["assetType"] != kind && asset["assetInfo"]["modelName"] != bundle) continue;
            asset.erase("rewards");
            asset["position"] = "0";
            command["assets"] = Json::array({asset});
            return OnTheFloor(command).dump();
        }
    }
    const std::string asset = AssetJson("model", "simplemodel", Json{{"modelName", bundle}}.dump());
    return OnTheFloor(Json::parse(PosterCommand({asset}, ""))).dump();
}

/// Gives the components in a template all of their plain fields, so that those that no sample sets are fuzzed
/// too.
void SpellOutFields(Json& json) {
    if (!json.is_structured()) return;
    for (Json& part : json) SpellOutFields(part);
    if (!json.contains("components")) return;
    for (Json& component : json["components"]) {
        const Template scratch("Scratch");
        const auto made = Catalog::Get().AddComponent(*scratch.Root(), component["type"].get<std::string>());
        for (const auto& [name, value] : FieldList::Of(*made).GetAll()) {
            const bool plain =
                !std::holds_alternative<Quaternion>(value) && !std::holds_alternative<std::monostate>(value);
            // The analyser loses track of the structured binding inside the lambda.
            // NOLINTNEXTLINE(clang-analyzer-core.CallAndMessage)
            if (plain && !component.contains(name)) Guarded([&] { component[name] = *JsonOfValue(value); });
        }
    }
}

/// The input is {"bundle": NAME, "files": {FILE: CONTENT...}}: a bundle of the sample with some files
/// replaced, which is packed here so that its sums are right. Any other input is taken for the zip file
/// itself. Every input is read and its object built; one in `playOneIn` is then shown by the whole player.
class BundleTarget final : public Target {
public:
    BundleTarget() {
        for (const auto& [path, content] : FilesIn(SamplePath("bundles"))) {
            const auto slash = path.find('/');
            bundles[path.substr(0, slash)].files[path.substr(slash + 1)] = content;
        }
        for (auto& [name, bundle] : bundles) bundle.command = CommandFor(name);
    }

    Inputs Seeds() const override {
        Inputs seeds{{"zip", std::string(AsText(MakeZip(bundles.at(kPlainBundle).files)))}};
        for (const auto& [name, bundle] : bundles) {
            Json files;
            for (const auto& [file, content] : bundle.files) {
                if (file.ends_with(".json")) files[file] = Json::parse(content);
                if (file.ends_with(".lua")) files[file] = content;
            }
            seeds[name] = Json{{"bundle", name}, {"files", files}}.dump();
        }
        return seeds;
    }

    bool Run(const std::string& input) override {
        const auto draft = DraftIn(input);
        const std::string name = draft ? draft->at("bundle").get<std::string>() : kPlainBundle;
        Inputs files = bundles.at(name).files;
        if (draft) {
            for (const auto& [file, content] : draft->at("files").items()) {
                files[file] = content.is_string() ? content.get<std::string>() : content.dump();
            }
        }
        // Packing the sample's models anew takes longer than reading them; the zip's own inflating is fuzzed
        // through inputs that are zip files themselves.
        const std::string zip(draft ? AsText(MakeZip(files, Packing::Stored)) : std::string_view(input));
        if (!Build(name, zip)) return false;
        if (!Plays(input)) return true;
        stage.Next().AddFile(name, zip);
        return stage.Perform(bundles.at(name).command, input.size());
    }

    std::optional<std::string> Mutate(const std::string& input, Dice& dice, ByteMutator) override {
        if (!mutator) Learn();
        auto draft = DraftIn(input);
        if (!draft) return {};
        mutator->Mutate(dice.Pick(draft->at("files")), dice);
        return draft->dump();
    }

private:
    /// Reads the bundle as the show would and has its object live for a frame in the idle player.
    bool Build(const std::string& name, const std::string& zip) {
        Play& play = stage.Idle();
        Shared<Template> read;
        try {
            read = Bundle(Bytes(zip.begin(), zip.end()), name).Find(name);
        } catch (const Error&) {
            return false;
        }
        if (!read) return false;
        const auto object = read->Instantiate();
        play.Wait();
        if (object) object->Destroy();
        play.Wait();
        return true;
    }

    struct SampleBundle {
        Inputs files;
        std::string command;
    };

    std::optional<Json> DraftIn(const std::string& input) const {
        auto draft = ObjectIn(input);
        if (!draft) return {};
        const Json& name = (*draft)["bundle"];
        const Json& files = (*draft)["files"];
        const bool sound = name.is_string() && bundles.contains(name) && files.is_object() && !files.empty();
        return sound ? draft : std::nullopt;
    }

    void Learn() {
        stage.Next();
        mutator.emplace();
        for (const Inputs& templates : {FilesIn(SamplePath("bundles"), ".json"),
                                        FilesIn(BuiltInFiles()->Name(), ".json"), KeptInputs("bundle")}) {
            for (const auto& [name, text] : templates) {
                Json json = ObjectIn(text).value_or(Json());
                Guarded([&] { SpellOutFields(json); });
                mutator->Learn(json);
            }
        }
    }

    std::map<std::string, SampleBundle> bundles;
    Stage stage;
    std::optional<JsonMutator> mutator;
};

}  // namespace

std::unique_ptr<Target> MakeBundleTarget() { return std::make_unique<BundleTarget>(); }

}  // namespace arshow::fuzz
