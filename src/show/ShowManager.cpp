#include "show/ShowManager.h"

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

std::map<std::string, ShowManager::CreateOperation>& Kinds() {
    static std::map<std::string, ShowManager::CreateOperation> kinds;
    return kinds;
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
    std::vector<Ref<ObjectBasic>> objects(nextOrder);
    for (const auto& [name, entry] : ObjectList) objects[entry.order] = entry.object;
    std::erase(objects, nullptr);
    return objects;
}

void ShowManager::AddObj(const std::string& addname, Ref<ObjectBasic> addobj) {
    if (ObjectList.contains(addname)) throw Error("The show has two objects named \"{}\"", addname);
    ObjectList.emplace(addname, Entry{std::move(addobj), nextOrder++});
}

void ShowManager::RemoveObj(const std::string& removename) { ObjectList.erase(removename); }

void ShowManager::LoadObjects() {
    if (Commander::Instance()) AnalysisAssetsJson(CurrentCommand().assets);
}

void ShowManager::AnalysisAssetsJson(const std::vector<JsonObject>& j) { CreateAssets(j); }

std::vector<std::string> ShowManager::CreateAssets(const std::vector<JsonObject>& j) {
    objCount = j.size();
    std::vector<std::string> names;
    for (std::size_t index = 0; index < j.size() && !IsEnding(); ++index) {
        Guarded([&] {
            const std::string what = fmt::format("assets[{}]", index);
            const auto asset = j[index].As<Asset>(what);
            RequireShortId(asset.assetName, what + ".assetName");
            if (asset.assetName.empty())
                LogError("{}.assetName is missing: nothing can show the asset", what);
            names.push_back(asset.assetName);
            CreateFactory(asset);
        });
    }
    return names;
}

void ShowManager::CreateFactory(const Asset& aj) {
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
    object->Self()->name = object->objName = asset.assetName;
    object->SetParent(Self());
    if (hide) object->Hide();

    const auto vector = [&](const std::string& text, std::string_view key) {
        return StringExtends::ParseVector3(text, fmt::format("The {} of \"{}\"", key, asset.assetName));
    };
    const Vector3 position = vector(asset.position, "position");
    const Vector3 rotation = vector(asset.rotation, "rotation");
    object->SetInitAttribute(position, rotation, vector(asset.scale, "scale"));
    AddObj(asset.assetName, object);

    if (ObjectList.size() < objCount || isCreateCompleted) return;
    Commander::Instance()->SetShowLoadCompleted();
    isCreateCompleted = true;
    CreateCompleted.Raise();
    Commander::Instance()->LoadCompleted();
}

void ShowManager::Release() {
    for (const auto& object : GetAllObjects()) object->Self()->Destroy();
    ObjectList.clear();
    CreateCompleted.Clear();
    Self()->Destroy();
}

void CollectShowManager::AnalysisAssetsJson(const std::vector<JsonObject>& j) {
    std::vector<std::string> names = CreateAssets(j);
    const auto light = LightControl::Existing();
    if (light && light->GetShadows() != ShadowMode::None) names.push_back(kShadowPlaneName);
    CollectUI().AddAssetName(names);
}

}  // namespace arshow
