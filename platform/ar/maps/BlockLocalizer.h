#pragma once

#include <map>

#include "ar/maps/MapTracker.h"

namespace arshow {

enum class LocalizationStatus { NotFound, Found };

struct LocalizationResponse {
    LocalizationStatus status = LocalizationStatus::NotFound;
    /// The ids of the blocks that the device is in.
    std::vector<std::string> blocks;
};

/// Gives each block an object to put things on. A found block's space is the world, so it lies at the origin.
class BlockHolder final : public Component {
public:
    Ref<SceneObject> Block(const std::string& id);

private:
    std::map<std::string, Ref<SceneObject>> blocks;
};

/// Finds the device in a block, which is a stored map that goes by its id. Its object carries a block holder.
class BlockLocalizer final : public MapTracker {
public:
    void SeekBlock(std::string id);
    Ref<BlockHolder> Holder() const { return Get<BlockHolder>(); }

    /// A few times a second, once the block's map has arrived.
    Event<LocalizationResponse> responded;
};

}  // namespace arshow
