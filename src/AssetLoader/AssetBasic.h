#pragma once

#include <array>

#include "scene/Event.h"
#include "scene/Resource.h"
#include "scene/Routine.h"

namespace arshow {

enum class AssetType { Other, AssetBundle, Audio, Texture, Prefab };

enum class AssetLoadState { Non, Loading, LoadFinish, LoadFail, Unload };
inline auto EnumNames(AssetLoadState) {
    return std::array{"Non", "Loading", "LoadFinish", "LoadFail", "Unload"};
}

/// One entry of the asset cache: what was asked for, how far it has got, and who waits for it.
class AssetBasic : public std::enable_shared_from_this<AssetBasic> {
public:
    explicit AssetBasic(std::string path);
    virtual ~AssetBasic() = default;

    virtual Routine Load() = 0;
    virtual void Unload() { Res = nullptr; }

    /// The stem of the path.
    const std::string Name;
    /// A file's address, or a built-in template's name.
    const std::string Path;
    AssetLoadState LoadState = AssetLoadState::Non;
    Shared<Resource> Res;
    /// Raised once, when the state is final.
    Event<AssetBasic> OnLoadFinish;

protected:
    /// Runs `read` on a worker and ends the load with its result. Nothing means that there is no such file;
    /// what it throws is logged as an error.
    Routine LoadWith(std::function<Shared<Resource>()> read);

    virtual void OnFailure() {}
};

}  // namespace arshow
