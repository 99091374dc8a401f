#pragma once

#include "render/Texture.h"
#include "scene/Component.h"

namespace arshow {

/// Puts a picture on each of its object's children, in order: the walls of a portal's room, for instance.
class SetSprite final : public Component {
public:
    void Fields(FieldList& fields) override;

protected:
    void Awake() override;

private:
    std::vector<Shared<Texture>> sprites;
};

}  // namespace arshow
