#pragma once

#include <unordered_map>

#include "bridge/JsonFormate.h"
#include "common/Singleton.h"
#include "scene/Template.h"
#include "show/ObjectBasic.h"

namespace arshow {

/// Builds the command's show, every object hidden, and keeps the objects by their assets' names.
class ShowManager : public Component, public ISingletonMono<ShowManager> {
public:
    using LoadEvent = Event<>;
    /// Has an asset's files loaded and then makes its object through one of the Create calls below.
    using CreateOperation = void (*)(ShowManager& show, const Asset& asset);

    /// Says what an `assetType` stands for.
    static void AddKind(const std::string& assetType, CreateOperation create);

    /// Empty when there is none.
    Ref<ObjectBasic> GetObject(const std::string& objname) const;
    /// In the order in which they were registered.
    std::vector<Ref<ObjectBasic>> GetAllObjects() const;
    /// Throws when the name is taken.
    void AddObj(const std::string& addname, Ref<ObjectBasic> addobj);
    /// The object itself stays.
    void RemoveObj(const std::string& removename);

    void LoadObjects();
    virtual void AnalysisAssetsJson(const std::vector<JsonObject>& j);
    void CreateFactory(const Asset& aj);
    virtual void Release();

    // Each takes the object's T or adds one, then names, parents, hides and registers the object, which may
    // complete the show. The result is empty when there was nothing to make the object from.

    template <class T>
    Ref<T> CreateObject(const Asset& asset, bool hide) {
        return AddBasicComponent<T>(SceneObject::Create(asset.assetName), asset, hide);
    }

    /// A missing template is reported to the host and ends a task that is being played.
    template <class T>
    Ref<T> CreateObject(const Shared<Template>& obj, const Asset& asset, bool hide) {
        if (obj) return AddBasicComponent<T>(obj->Instantiate(), asset, hide);
        ReportMissingTemplate(asset.assetName);
        return nullptr;
    }

    template <class T>
    Ref<T> AddBasicComponent(const Ref<SceneObject>& obj, const Asset& asset, bool hide) {
        if (!obj) {
            ReportMissingObject(asset.assetName);
            return nullptr;
        }
        const Ref<T> object = obj->GetOrAdd<T>();
        Adopt(object, asset, hide);
        return object;
    }

    bool IsCreateCompleted() const { return isCreateCompleted; }

    /// Tells the host that the object of that asset lacks a file it cannot do without, and ends a task that
    /// is being played: a template, a model, or a medium's picture, sound or video.
    static void ReportMissingTemplate(const std::string& objname);

    /// Raised once, when as many objects are registered as the command has assets. The last object gets its
    /// kind's settings only afterwards.
    LoadEvent CreateCompleted;

protected:
    void Awake() override { isCreateCompleted = false; }
    void Start() override { LoadObjects(); }

    /// Reads the assets and has each created. An asset that cannot be made is left out with an error that names
    /// it, and no longer counts. When nothing can be made, the show ends as for a missing file. Returns the
    /// assets' names.
    std::vector<std::string> CreateAssets(const std::vector<JsonObject>& j);

private:
    struct Entry {
        Ref<ObjectBasic> object;
        int order = 0;
    };

    static void ReportMissingObject(const std::string& objname);
    void Adopt(const Ref<ObjectBasic>& object, const Asset& asset, bool hide);
    /// Completes the show once as many objects are registered as there are assets that can be made.
    void CompleteIfAllRegistered();

    std::unordered_map<std::string, Entry> ObjectList;
    int nextOrder = 0;
    std::size_t objCount = 0;
    bool isCreateCompleted = false;
};

/// Also hands the assets' names to the editing panel.
class CollectShowManager : public SingletonVariant<CollectShowManager, ShowManager> {
public:
    void AnalysisAssetsJson(const std::vector<JsonObject>& j) override;
};

class ImageShowManager final : public SingletonVariant<ImageShowManager, ShowManager> {};
class MegaShowManager final : public SingletonVariant<MegaShowManager, ShowManager> {};
class PlaneShowManager final : public SingletonVariant<PlaneShowManager, ShowManager> {};
class SMapShowManager final : public SingletonVariant<SMapShowManager, ShowManager> {};

}  // namespace arshow
