/*
 * Passes on each map comparison as a response, with the block's id only when it was recognised,
 * and makes each block's object on first request.
 */
#include "ar/maps/BlockLocalizer.h"

namespace arshow {

Ref<SceneObject> BlockHolder::Block(const std::string& id) {
    Ref<SceneObject>& block = blocks[id];
    if (!block) block = SceneObject::Create("Block");
    return block;
}

void BlockLocalizer::SeekBlock(std::string id) {
    compared.Listen(this, [this, id](bool recognised) {
        responded.Raise(recognised ? LocalizationResponse{LocalizationStatus::Found, {id}}
                                   : LocalizationResponse());
    });
    Seek(id);
}

}  // namespace arshow
