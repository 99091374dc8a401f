#pragma once

#include <optional>

#include "bridge/CollectObject.h"

namespace arshow {

/// The placement of a picture or a video.
struct MediaCollectObject {
    void Fields(RecordFields& fields) {
        placement.Fields(fields);
        fields.Add("sizeRule", sizeRule);
    }

    CollectObject placement;
    std::optional<std::string> sizeRule;
};

/// A task id as a JSON value: a number as it stands, any other text as a string, and none as null.
std::string TaskIdJson(const std::optional<std::string>& taskID);

/// What a save sends: the task's id, the placement of every registered object, and last the shadow plane's.
std::string UploadText();

}  // namespace arshow
