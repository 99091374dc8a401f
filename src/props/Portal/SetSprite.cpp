/*
 * Hands out pictures by index once, when the component awakes; children beyond the last sprite
 * keep the texture they have.
 */
#include "props/Portal/SetSprite.h"

#include "core/Error.h"
#include "render/MeshRenderer.h"

namespace arshow {

void SetSprite::Fields(FieldList& fields) {
    Component::Fields(fields);
    fields.Add("sprites", sprites);
}

void SetSprite::Awake() {
    const auto panels = Self()->Children();
    // Checked before the loop, so that a shortage is an error before any panel has changed. Three
    // sprites on five children are fine.
    if (panels.size() < sprites.size())
        throw Error("{} has fewer children than sprites", Self()->Description());
    for (std::size_t index = 0; index < sprites.size(); ++index) {
        panels[index]->Get<MeshRenderer>()->OwnMaterial()->texture = sprites[index];
    }
}

}  // namespace arshow
