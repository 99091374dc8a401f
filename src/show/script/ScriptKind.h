#pragma once

#include "show/ShowManager.h"

namespace arshow {

class Catalog;

/// The `assetInfo` of the kind "xLua".
struct XLuaFormate {
    std::vector<std::string> joinAssets;
    std::string script;
    bool allowRestDo = false;

    void Fields(RecordFields& fields) {
        fields.Add("joinAssets", joinAssets).Add("script", script).Add("allowRestDo", allowRestDo);
    }
};

void CreateXLuaReader(ShowManager& show, const Asset& asset);

/// Registers the kind and the scripted components, and offers the show's classes to scripts.
void RegisterScriptKind(Catalog& catalog);

}  // namespace arshow
