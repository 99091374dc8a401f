#pragma once

#include <map>

#include "AssetLoader/Loaders.h"
#include "common/Singleton.h"

namespace arshow {

/// Loads the route's files and the built-in templates, each once, and keeps them for the life of the scene.
///
/// A request is answered once, unless its owner has ended: at once when the file is there already, else on a
/// later frame, and with nothing when the file is missing, broken or outside the route's folder.
class ResourcesManager final : public LastCreated<ResourcesManager> {
public:
    template <class T>
    using Answer = std::function<void(Shared<T>)>;

    /// Answers with the asset that is named like its bundle.
    template <class T = Template>
    void LoadAssetBundle(Owner owner, const std::string& path, std::type_identity_t<Answer<T>> loadfinish) {
        LoadRouteFile(std::move(owner), path, AssetType::AssetBundle,
                      [path, loadfinish = std::move(loadfinish)](const Shared<Resource>& bundle) {
                          const Shared<Resource> asset = bundle ? bundle.As<Bundle>()->Find(path) : nullptr;
                          if (loadfinish) loadfinish(asset.As<T>());
                      });
    }
    void LoadSound(Owner owner, const std::string& path, Answer<AudioClip> loadfinish);
    void LoadTexture(Owner owner, const std::string& path, Answer<PictureTexture> loadfinish);
    /// A built-in template, by name.
    void LoadPrefab(Owner owner, const std::string& path, Answer<Template> loadfinish);
    /// Imports a model within the call, every time, and hands over the new object. A failure throws.
    void LoadGLTF(const std::string& path, const std::function<void(Ref<SceneObject>)>& loadfinish) const;

    /// The address of a file that is played rather than cached. None, with an error that names it, for a
    /// file that lies outside the route's folder: the caller fails as for a missing file.
    std::optional<std::string> AddressOf(const std::string& path) const;
    /// The same for a file that a script or a template names as a command does, or by its full address.
    std::optional<std::string> AddressOfNamed(const std::string& name) const;

    void UnloadAll();
    void Dispose();
    /// Frees everything; pending loads are never answered.
    void Release();

protected:
    void Awake() override;

private:
    using Key = std::pair<AssetType, std::string>;

    static std::shared_ptr<AssetBasic> GetAsset(const std::string& path, AssetType type);
    void LoadRouteFile(Owner owner, const std::string& path, AssetType type, Answer<Resource> onFinish);
    void LoadAudio(Owner owner, const std::string& path, Answer<Resource> onFinish);
    void LoadAsset(Owner owner, const std::string& path, AssetType type, Answer<Resource> onFinish);
    void SetInAndLoad(Owner owner, const std::string& path, AssetType type, Answer<Resource> onFinish);
    std::shared_ptr<AssetBasic> TryGetAsset(const std::string& path, AssetType type) const;

    std::map<Key, std::shared_ptr<AssetBasic>> assets;
    std::string resourcesFullPath;
    std::string resourcesSimplePath;
};

}  // namespace arshow
