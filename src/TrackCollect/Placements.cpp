/*
 * Turns the show's current placements into the JSON text of an upload, taking the poses as they
 * are at the time of the call.
 */
#include "TrackCollect/Placements.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "bridge/Commander.h"
#include "show/ShowManager.h"
#include "show/media/FlatMedium.h"
#include "ui/LightControl.h"

namespace arshow {
namespace {

bool IsJsonNumber(const std::string& text) {
    // The character check rules out valid JSON that is no number, such as true or [1]; the parser
    // rules out the rest. "12" passes, while "007" fails and is sent as a string.
    return text.find_first_not_of("0123456789+-.eE") == std::string::npos && Json::accept(text);
}

std::string PlacementJson(const ObjectBasic& object) {
    const auto placement = CollectObject::Of(object.objName, *object.Self());
    const auto medium = object.Find<FlatMedium>();
    return medium ? ToJson(MediaCollectObject{placement, medium->sizeRule}) : ToJson(placement);
}

}  // namespace

std::string TaskIdJson(const std::optional<std::string>& taskID) {
    return taskID && IsJsonNumber(*taskID) ? *taskID : ToJson(taskID);
}

std::string UploadText() {
    std::vector<std::string> records;
    if (const auto show = ShowManager::Existing()) {
        for (const auto& object : show->GetAllObjects()) records.push_back(PlacementJson(*object));
    }
    const auto light = LightControl::Existing();
    if (light && light->GetShadows() != ShadowMode::None) records.push_back(ToJson(light->GetShadowPlane()));
    // The records are JSON already and are joined as they stand. Doubled braces print as single
    // ones, and no records give an empty array.
    return fmt::format(R"({{"taskId":{},"data":[{}]}})", TaskIdJson(CurrentCommand().taskID),
                       fmt::join(records, ","));
}

}  // namespace arshow
