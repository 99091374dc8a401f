#pragma once

#include "AssetLoader/AssetBasic.h"
#include "media/AudioClip.h"
#include "render/Texture.h"
#include "scene/Template.h"

namespace arshow {

class AssetBundleAsset final : public AssetBasic {
public:
    using AssetBasic::AssetBasic;

    Routine Load() override;
    Shared<Bundle> assetBundle() const { return Res.As<Bundle>(); }

    /// Hands over an asset of the finished bundle on the next frame; nothing when it is absent or no T.
    template <class T>
    Routine LoadAssetAsync(std::string name, std::function<void(Shared<T>)> loadfinish) const {
        const Shared<Resource> asset = assetBundle()->Find(name);
        co_await NextFrame();
        loadfinish(asset.As<T>());
    }

protected:
    void OnFailure() override;
};

class AudioClipAsset final : public AssetBasic {
public:
    using AssetBasic::AssetBasic;

    static AudioType GetAudioType(std::string_view fileName);

    Routine Load() override;
    void Unload() override;
    Shared<arshow::AudioClip> AudioClip() const { return Res.As<arshow::AudioClip>(); }
};

class TextureAsset final : public AssetBasic {
public:
    using AssetBasic::AssetBasic;

    Routine Load() override;
    Shared<PictureTexture> Texture() const { return Res.As<PictureTexture>(); }
};

/// A built-in template, from resources/templates/.
class ResourcesPrefab final : public AssetBasic {
public:
    using AssetBasic::AssetBasic;

    Routine Load() override;
};

/// Reads a built-in template at once; empty when there is none of that name.
Shared<Template> LoadBuiltInTemplate(const std::string& name);

}  // namespace arshow
