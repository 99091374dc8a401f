/*
 * Answers requests for assets from a cache keyed by kind and path. Route files first pass a name
 * check that turns them into addresses, while built-in templates go straight to LoadAsset. A first
 * request creates the entry, chains its callback and starts the load; later ones join the running
 * load or are answered from the entry's state. Models and played files do not enter the cache.
 */
#include "AssetLoader/ResourcesManager.h"

#include "bridge/Commander.h"
#include "core/Text.h"
#include "import/Gltf.h"

namespace arshow {
namespace {

template <class T>
ResourcesManager::Answer<Resource> AsKind(ResourcesManager::Answer<T> loadfinish) {
    // The callback may be empty; the load still runs and fills the cache.
    return [loadfinish = std::move(loadfinish)](const Shared<Resource>& resource) {
        if (loadfinish) loadfinish(resource.As<T>());
    };
}

void Chain(AssetBasic& asset, Owner owner, ResourcesManager::Answer<Resource> onFinish) {
    asset.OnLoadFinish.Listen(std::move(owner), [onFinish = std::move(onFinish)](const AssetBasic& loaded) {
        onFinish(loaded.Res);
    });
}

/// Longer than any file of a route can be named, with its folders.
constexpr std::size_t kMaxNameBytes = 1024;

/// Why no file of the route in `folder` can have this name, if none can. A link may lead out of the folder too.
std::optional<std::string> NameFault(std::string_view folder, const std::string& path) {
    if (path.size() > kMaxNameBytes)
        return fmt::format("The file name \"{}\" is longer than {} bytes", Excerpt(path), kMaxNameBytes);
    if (!StaysInside(folder, path))
        return fmt::format("The file \"{}\" lies outside the route's folder", Excerpt(path));
    return std::nullopt;
}

void WarnUnfinished(const AssetBasic& asset) {
    // The state's number is the index into its names, so EnumNames must list them in the order of
    // the enum.
    LogWarning("AssetLoader.Load Warning: Asset not load finish {} ----- load state: {}", asset.Path,
               NamesOf<AssetLoadState>()[static_cast<int>(asset.LoadState)]);
}

}  // namespace

void ResourcesManager::Awake() {
    LastCreated::Awake();
    const auto commander = Commander::Instance();
    // Without a commander both folders are the streaming assets.
    resourcesFullPath = commander ? CurrentCommand().resourcesFullPath : StreamingAssetsFolder();
    resourcesSimplePath = commander ? CurrentCommand().resourcesSimplePath : StreamingAssetsFolder();
}

void ResourcesManager::LoadSound(Owner owner, const std::string& path, Answer<AudioClip> loadfinish) {
    LoadRouteFile(std::move(owner), path, AssetType::Audio, AsKind(std::move(loadfinish)));
}

void ResourcesManager::LoadAudio(Owner owner, const std::string& path, Answer<Resource> onFinish) {
    LoadAsset(std::move(owner), path, AssetType::Audio, std::move(onFinish));
}

void ResourcesManager::LoadTexture(Owner owner, const std::string& path, Answer<PictureTexture> loadfinish) {
    LoadRouteFile(std::move(owner), path, AssetType::Texture, AsKind(std::move(loadfinish)));
}

void ResourcesManager::LoadPrefab(Owner owner, const std::string& path, Answer<Template> loadfinish) {
    // The path is a template's name and not a file's, so it skips the folder check of
    // LoadRouteFile.
    LoadAsset(std::move(owner), path, AssetType::Prefab, AsKind(std::move(loadfinish)));
}

void ResourcesManager::LoadGLTF(const std::string& path,
                                const std::function<void(Ref<SceneObject>)>& loadfinish) const {
    if (const auto fault = NameFault(resourcesSimplePath, path)) throw Error("{}", *fault);
    if (loadfinish) loadfinish(ImportGltf(*OpenFolder(resourcesSimplePath), path)->Instantiate());
}

std::optional<std::string> ResourcesManager::AddressOf(const std::string& path) const {
    const auto fault = NameFault(resourcesFullPath, path);
    if (!fault) return resourcesFullPath + "/" + path;
    LogError("{}", *fault);
    return std::nullopt;
}

std::optional<std::string> ResourcesManager::AddressOfNamed(const std::string& name) const {
    // The slash is part of the prefix, so that with the root "/data/route" the name
    // "/data/route2/a.png" is not cut. "/data/route/a.png" becomes "a.png", and AddressOf checks
    // it and puts the root back.
    const std::string root = resourcesFullPath + "/";
    return AddressOf(name.starts_with(root) ? name.substr(root.size()) : name);
}

void ResourcesManager::LoadRouteFile(Owner owner, const std::string& path, AssetType type,
                                     Answer<Resource> onFinish) {
    const auto address = AddressOf(path);
    // A refused name is answered within the call and leaves no entry in the cache.
    if (!address) return onFinish(nullptr);
    LoadAsset(std::move(owner), *address, type, std::move(onFinish));
}

void ResourcesManager::LoadAsset(Owner owner, const std::string& path, AssetType type,
                                 Answer<Resource> onFinish) {
    if (IsEnding()) return;
    const auto asset = TryGetAsset(path, type);
    if (!asset) return SetInAndLoad(std::move(owner), path, type, std::move(onFinish));

    switch (asset->LoadState) {
        case AssetLoadState::Non:
        case AssetLoadState::Loading:
            // Joins the load under way, so that several requests for one file read it once.
            Chain(*asset, std::move(owner), std::move(onFinish));
            break;
        case AssetLoadState::LoadFinish:
            onFinish(asset->Res);
            break;
        // A failure stays in the cache: asking again gives an empty answer without a new read,
        // until Dispose clears the entries.
        case AssetLoadState::LoadFail:
            WarnUnfinished(*asset);
            onFinish(nullptr);
            break;
        case AssetLoadState::Unload:
            WarnUnfinished(*asset);
            break;
    }
}

void ResourcesManager::SetInAndLoad(Owner owner, const std::string& path, AssetType type,
                                    Answer<Resource> onFinish) {
    // The right side runs first, so a kind that GetAsset refuses by throwing leaves no empty entry
    // behind. The entry is stored and the callback chained before the load runs, so that neither a
    // further request nor the answer can miss it.
    const auto asset = assets[{type, path}] = GetAsset(path, type);
    Chain(*asset, std::move(owner), std::move(onFinish));
    Run(asset->Load());
}

std::shared_ptr<AssetBasic> ResourcesManager::TryGetAsset(const std::string& path, AssetType type) const {
    const auto found = assets.find({type, path});
    return found == assets.end() ? nullptr : found->second;
}

std::shared_ptr<AssetBasic> ResourcesManager::GetAsset(const std::string& path, AssetType type) {
    switch (type) {
        case AssetType::AssetBundle:
            return std::make_shared<AssetBundleAsset>(path);
        case AssetType::Audio:
            return std::make_shared<AudioClipAsset>(path);
        case AssetType::Texture:
            return std::make_shared<TextureAsset>(path);
        case AssetType::Prefab:
            return std::make_shared<ResourcesPrefab>(path);
        case AssetType::Other:
            break;
    }
    throw Error("Nothing loads an asset of the kind of {}", path);
}

void ResourcesManager::UnloadAll() {
    for (const auto& [key, asset] : assets) {
        // Only a finished asset is sure to have a resource, and AudioClipAsset::Unload reads its
        // name.
        if (asset->LoadState == AssetLoadState::LoadFinish) asset->Unload();
        // Marks loads still running too: LoadWith finds this state when its read returns, and ends
        // without an answer.
        asset->LoadState = AssetLoadState::Unload;
    }
}

void ResourcesManager::Dispose() {
    // Must come before the clearing, since a running load keeps its asset alive and learns only
    // from the state that it is no longer wanted.
    UnloadAll();
    assets.clear();
}

void ResourcesManager::Release() {
    Dispose();
    Self()->Destroy();
}

}  // namespace arshow
