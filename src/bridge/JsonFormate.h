#pragma once

#include "core/Record.h"
#include "core/Text.h"

namespace arshow {

/// The most that an id of a command may hold: a route's folder, a task's file name, an object's name.
inline constexpr std::size_t kMaxIdBytes = 128;

/// Refuses an id longer than kMaxIdBytes with an error that names `field` and does not quote the id.
void RequireShortId(std::string_view id, std::string_view field);

/// Refuses a text longer than kMaxShownTextBytes with an error that names `field`.
void RequireShownText(std::string_view text, std::string_view field);

/// A command from the host.
struct JsonFormate {
    std::string lineID;
    std::string scanMode;
    JsonObject scanInfo;
    std::vector<JsonObject> assets;
    std::optional<std::string> taskID;
    bool useCapture = false;
    JsonObject shadowInfo;
    std::optional<std::string> lang;
    bool addLight = false;

    void Fields(RecordFields& fields) {
        fields.Add("lineID", lineID)
            .Add("scanMode", scanMode)
            .Add("scanInfo", scanInfo)
            .Add("assets", assets);
        fields.Add("taskID", taskID).Add("useCapture", useCapture).Add("shadowInfo", shadowInfo);
        fields.Add("lang", lang).Add("addLight", addLight);
    }
};

/// One object of a command's show.
struct Asset {
    std::string assetName;
    std::string assetType;
    /// No tip clears the tip line; an empty one leaves it the text it has.
    std::optional<std::string> tips;
    std::string position;
    std::string rotation;
    std::string scale;
    std::vector<std::string> rewards;
    bool isFollowDevice = false;
    JsonObject assetInfo;
    /// Where the command holds it, such as "assets[3]", for errors to name. Not read from the command.
    std::string where = "An asset";

    void Fields(RecordFields& fields) {
        fields.Add("assetName", assetName).Add("assetType", assetType).Add("tips", tips);
        fields.Add("position", position).Add("rotation", rotation).Add("scale", scale);
        fields.Add("rewards", rewards).Add("isFollowDevice", isFollowDevice).Add("assetInfo", assetInfo);
    }

    /// Reads `assetInfo` as the record of the asset's kind.
    template <Record Info>
    Info ReadInfo() const {
        return assetInfo.As<Info>(where + ".assetInfo");
    }
};

}  // namespace arshow
