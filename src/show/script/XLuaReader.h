#pragma once

#include "show/ObjectBasic.h"

namespace arshow {

/// A script that comes with the command and drives other objects of the show.
class XLuaReader final : public ObjectBasic {
public:
    /// Builds the script's environment, once every object of the show exists.
    void InitXlua();

    using ObjectBasic::Show;
    /// Runs the script. Every call counts as a show; it is not placed and shows no tip.
    void Show(Ref<SceneObject> parent, bool setInitValue, Action action = {}) override;

    /// The assets that the script knows by name. From the first show on they hang under the reader.
    std::vector<std::string> joinAssets;
    std::string script;
    bool firstShow = true;
    /// The script runs again at every later show, in the same table.
    bool allowRestDo = false;

protected:
    void OnDestroy() override { DisposeEnvironment(); }

private:
    bool isInitialised = false;
    std::vector<Ref<ObjectBasic>> joined;
};

}  // namespace arshow
