#include "AssetLoader/Loaders.h"

#include "core/Error.h"
#include "media/Pictures.h"
#include "scene/Catalog.h"

namespace arshow {
namespace {

using Decoder = std::function<Shared<Resource>(Bytes content, const std::string& fileName)>;

/// A missing bundle is its show's to report, by the asset that needs it; a picture or a sound that cannot be
/// read is an error that names the file.
enum class WhenMissing { AnswerNothing, Fail };

/// The job that reads the file at an address and decodes it. Only a regular file is read, so that a pipe
/// cannot hold a load up.
std::function<Shared<Resource>()> FromFile(const std::string& address, Decoder decode,
                                           WhenMissing whenMissing = WhenMissing::Fail) {
    return [path = PathOf(address), decode = std::move(decode), whenMissing]() -> Shared<Resource> {
        if (whenMissing == WhenMissing::AnswerNothing && !FileExists(path)) return nullptr;
        const std::string fileName = path.substr(path.rfind('/') + 1);
        Shared<Resource> resource = decode(ReadFile(path), fileName);
        resource->name = StemOf(fileName);
        return resource;
    };
}

}  // namespace

Routine AssetBundleAsset::Load() {
    return LoadWith(FromFile(
        Path, [](Bytes zip, const std::string& name) { return Make<Bundle>(std::move(zip), name); },
        WhenMissing::AnswerNothing));
}

void AssetBundleAsset::OnFailure() { LogInfo("AssetBundleAsset.Load request.completed isError"); }

AudioType AudioClipAsset::GetAudioType(std::string_view fileName) {
    static constexpr std::pair<std::string_view, AudioType> kTypes[] = {{".ogg", AudioType::OggVorbis},
                                                                        {".mp3", AudioType::Mpeg},
                                                                        {".acc", AudioType::Aac},
                                                                        {".wav", AudioType::Wav}};
    for (const auto& [extension, type] : kTypes) {
        if (ExtensionOf(fileName) == extension) return type;
    }
    return AudioType::Unknown;
}

Routine AudioClipAsset::Load() {
    return LoadWith(FromFile(Path, [](const Bytes& content, const std::string& name) {
        return arshow::AudioClip::Decode(content, name, GetAudioType(name));
    }));
}

void AudioClipAsset::Unload() {
    LogInfo("ResName:{}ResType{}", Res->name, TypeName(typeid(arshow::AudioClip)));
    AssetBasic::Unload();
    LogInfo("Resources has been unloaded");
}

Routine TextureAsset::Load() {
    return LoadWith(FromFile(Path, [](const Bytes& content, const std::string& name) {
        return Make<PictureTexture>(DecodePicture(content, name));
    }));
}

Routine ResourcesPrefab::Load() {
    return LoadWith([name = Path] { return LoadBuiltInTemplate(name); });
}

Shared<Template> LoadBuiltInTemplate(const std::string& name) {
    return LoadBuiltIn<Template>("templates/" + name + ".json");
}

}  // namespace arshow
