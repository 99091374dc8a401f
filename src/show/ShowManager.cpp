/*
 * Turns a command's assets into scene objects and reports when the show is complete. LoadObjects
 * hands the list on to CreateAssets, which checks an asset and lets CreateFactory run the
 * operation that AddKind stored for its type. That operation brings its object back through Adopt,
 * at once or later, to be named, placed and registered. ObjectList holds what is registered and
 * objCount what is expected; CompleteIfAllRegistered compares the two after a registration and
 * again once the list has been read. Kinds therefore have to be added before the assets are read.
 */
#include "show/ShowManager.h"

#include <cctype>
#include <map>

#include "Language/LanguageManager.h"
#include "bridge/Commander.h"
#include "bridge/LibraryBridge.h"
#include "common/VectorText.h"
#include "core/Text.h"
#include "ui/DebugText.h"
#include "ui/ICollectUI.h"
#include "ui/LightControl.h"

namespace arshow {
namespace {

// The table is built on the first call, so AddKind also works while static objects in other files
// are still being initialised.
std::map<std::string, ShowManager::CreateOperation>& Kinds() {
    static std::map<std::string, ShowManager::CreateOperation> kinds;
    return kinds;
}

/// The faults of a command's assets, each kind told once, with the number of assets that have it: a long list
/// of broken assets must not bury the host in records.
class AssetFaults {
public:
    void Add(std::string message) {
        // A kind maps to the index of its first message in order, so Report keeps the order in
        // which kinds turned up and prints the first example of each.
        auto [entry, isNew] = kinds.try_emplace(KindOf(message), order.size());
        if (isNew) order.push_back({std::move(message), 0});
        ++order[entry->second].count;
    }

    void Report() const {
        for (const auto& [message, count] : order) {
            if (count == 1) {
                LogError("{}", message);
            } else {
                LogError("{}; {} more assets have the same fault", message, count - 1);
            }
        }
    }

private:
    struct Fault {
        std::string message;
        std::size_t count;
    };

    /// The message without the index of the asset and without what it quotes.
    static std::string KindOf(std::string_view message) {
        std::string kind;
        bool quoted = false;
        for (const char letter : message) {
            // An opening quote switches quoted on before the test below and is dropped; the
            // closing one switches it off and is kept. So assets[3] "cat" and assets[12] "dog"
            // both give assets[] " and count as one kind.
            if (letter == '"') quoted = !quoted;
            if (!quoted && !std::isdigit(static_cast<unsigned char>(letter))) kind += letter;
        }
        return kind;
    }

    std::unordered_map<std::string, std::size_t> kinds;
    std::vector<Fault> order;
};

/// Refuses an asset that could never be made, before any of its files are asked for.
void CheckAsset(const Asset& asset, const std::string& what, AssetFaults& faults) {
    if (!Kinds().contains(asset.assetType)) {
        if (asset.assetType.empty())
            throw Error("{}.assetType is empty: it has to name a kind of object", what);
        throw Error(R"({}.assetType "{}" names no kind of object)", what, Excerpt(asset.assetType));
    }
    // A vector that does not parse is only noted, not thrown: the asset is still made, and Adopt
    // falls back to a default vector for it.
    for (const auto& [text, key] :
         {std::pair{&asset.position, "position"}, {&asset.rotation, "rotation"}, {&asset.scale, "scale"}}) {
        const std::string field = fmt::format("{}.{}", what, key);
        if (!StringExtends::TryParseVector3(*text, field)) faults.Add(StandsForZero(*text, field));
    }
    RequireShownText(asset.tips.value_or(""), what + ".tips");
}

}  // namespace

void ShowManager::AddKind(const std::string& assetType, CreateOperation create) {
    Kinds()[assetType] = create;
}

Ref<ObjectBasic> ShowManager::GetObject(const std::string& objname) const {
    const auto found = ObjectList.find(objname);
    return found == ObjectList.end() ? nullptr : found->second.object;
}

std::vector<Ref<ObjectBasic>> ShowManager::GetAllObjects() const {
    // Order numbers are not reused, so a removed object leaves an empty slot. With three objects
    // registered and the second removed, slots 0 and 2 are filled and slot 1 is erased below.
    std::vector<Ref<ObjectBasic>> objects(nextOrder);
    for (const auto& [name, entry] : ObjectList) objects[entry.order] = entry.object;
    std::erase(objects, nullptr);
    return objects;
}

void ShowManager::AddObj(const std::string& addname, Ref<ObjectBasic> addobj) {
    if (ObjectList.contains(addname)) throw Error("The show has two objects named \"{}\"", addname);
    ObjectList.emplace(addname, Entry{std::move(addobj), nextOrder++});
}

// This leaves objCount alone, so a removal before completion puts the completion off until another
// object is registered.
void ShowManager::RemoveObj(const std::string& removename) { ObjectList.erase(removename); }

void ShowManager::LoadObjects() {
    if (Commander::Instance()) AnalysisAssetsJson(CurrentCommand().assets);
}

void ShowManager::AnalysisAssetsJson(const std::vector<JsonObject>& j) { CreateAssets(j); }

std::vector<std::string> ShowManager::CreateAssets(const std::vector<JsonObject>& j) {
    // The full count has to stand before the loop, because an operation may register its object
    // straight away and the first one must not complete the show.
    objCount = j.size();
    AssetFaults faults;
    std::vector<std::string> names;
    std::unordered_map<std::string, std::size_t> firstWithName;
    // Making an asset can end the show, as a missing template may, so this is tested again before
    // the next one.
    for (std::size_t index = 0; index < j.size() && !IsEnding(); ++index) {
        const std::string what = fmt::format("assets[{}]", index);
        const std::size_t registered = ObjectList.size();
        try {
            auto asset = j[index].As<Asset>(what);
            asset.where = what;
            RequireShortId(asset.assetName, what + ".assetName");
            if (asset.assetName.empty())
                faults.Add(fmt::format("{}.assetName is missing: nothing can show the asset", what));
            // The name is kept before the checks, so the result also names assets that are refused
            // further down.
            names.push_back(asset.assetName);
            CheckAsset(asset, what, faults);
            // Only an asset that passed CheckAsset claims its name; a later one may still use the
            // name of one refused there.
            const auto [first, isFirst] = firstWithName.try_emplace(asset.assetName, index);
            if (!isFirst) {
                throw Error(R"({}.assetName "{}" is the name of assets[{}] already)", what, asset.assetName,
                            first->second);
            }
            CreateFactory(asset);
        } catch (const std::exception& fault) {
            // An asset that cannot be made is left out, and the rest of the show goes on without it.
            faults.Add(fault.what());
            // An asset that threw after its object was registered still counts, because that
            // object is in ObjectList. When one of three is refused before that, objCount falls to
            // 2.
            if (ObjectList.size() == registered) --objCount;
        }
    }
    faults.Report();
    if (IsEnding()) return names;
    if (objCount == 0) {
        if (j.empty()) LogError("The command's assets are empty, so there is nothing to show");
        ReportMissingTemplate("assets");
    }
    // What was left out no longer counts, so the objects already made may be all there is to wait for.
    if (!IsEnding()) CompleteIfAllRegistered();
    return names;
}

void ShowManager::CreateFactory(const Asset& aj) {
    // CreateAssets has checked the type already, but this method is public and can be given an
    // asset that was not.
    const auto kind = Kinds().find(aj.assetType);
    if (kind == Kinds().end()) {
        throw Error(R"(The asset "{}" has the unknown assetType "{}")", aj.assetName, Excerpt(aj.assetType));
    }
    kind->second(*this, aj);
}

void ShowManager::ReportMissingTemplate(const std::string& objname) {
    LogInfo("{}", objname);
    LibraryBridge::DebugLog(objname + LanguageManager::Instance()->ObjNullTip());
    Commander::Instance()->Back("");
}

void ShowManager::ReportMissingObject(const std::string& objname) {
    DebugText::Log(objname);
    // A model that failed to import is as missing as a template that failed to load.
    ReportMissingTemplate(objname);
}

void ShowManager::Adopt(const Ref<ObjectBasic>& object, const Asset& asset, bool hide) {
    // The object, its scene object and its key in ObjectList all carry the asset's name, which is
    // what GetObject looks up.
    object->Self()->name = object->objName = asset.assetName;
    object->SetParent(Self());
    if (hide) object->Hide();

    // The vectors were checked before the object's files were asked for.
    const auto vector = [&](const std::string& text) {
        return StringExtends::TryParseVector3(text, asset.assetName).value_or(Vector3());
    };
    object->SetInitAttribute(vector(asset.position), vector(asset.rotation), vector(asset.scale));
    // Registration comes after naming, parenting and placing, since it may complete the show, and
    // listeners then find the object in its place.
    AddObj(asset.assetName, object);
    CompleteIfAllRegistered();
}

void ShowManager::CompleteIfAllRegistered() {
    if (ObjectList.size() < objCount || isCreateCompleted) return;
    Commander::Instance()->SetShowLoadCompleted();
    // Set before the event is raised, so that a listener that registers another object does not
    // complete the show a second time.
    isCreateCompleted = true;
    CreateCompleted.Raise();
    Commander::Instance()->LoadCompleted();
}

void ShowManager::Release() {
    // GetAllObjects returns a list of its own, so the loop holds even if destroying an object
    // changes ObjectList.
    for (const auto& object : GetAllObjects()) object->Self()->Destroy();
    ObjectList.clear();
    CreateCompleted.Clear();
    Self()->Destroy();
}

void CollectShowManager::AnalysisAssetsJson(const std::vector<JsonObject>& j) {
    std::vector<std::string> names = CreateAssets(j);
    // The shadow plane is no asset, so its name is added here, after the assets' names, and only
    // when a light casts shadows.
    const auto light = LightControl::Existing();
    if (light && light->GetShadows() != ShadowMode::None) names.push_back(kShadowPlaneName);
    CollectUI().AddAssetName(names);
}

}  // namespace arshow
