/*
 * Divides a rectangle along one axis among an object's children, in proportion to their weights.
 * Sharing has to come before the children are placed, since it only writes each part into the
 * child's anchors, size and position, from which the placing then works.
 */
#include "widgets/LayoutGroup.h"

#include <algorithm>

namespace arshow {

void LayoutGroup::Fields(FieldList& fields) {
    Component::Fields(fields);
    fields.Add("spacing", spacing).Add("padding", padding);
}

void LayoutGroup::Share(const SceneObject& object, const Rect& rect) {
    const auto group = object.Find<LayoutGroup>();
    if (group && group->IsEnabled()) group->Divide(rect.Size());
}

void LayoutGroup::Divide(Vector2 size) const {
    struct Member {
        Ref<Rectangle> area;
        float weight;
    };
    std::vector<Member> members;
    float weights = 0;
    for (const auto& child : Self()->Children()) {
        const auto area = child->IsActive() && !child->IsEnding() ? child->Find<Rectangle>() : nullptr;
        if (!area) continue;
        const auto weight = child->Find<LayoutWeight>();
        members.push_back({area, weight ? std::max(weight->weight, 0.0f) : 1});
        weights += members.back().weight;
    }
    // Also ends here without members, so neither the count below zero nor a division by zero can
    // arise. The children keep the places they had.
    if (weights <= 0) return;

    const int axis = IsRow() ? 0 : 1;
    // A column is filled from below, beginning with its last member.
    if (!IsRow()) std::ranges::reverse(members);
    Rect part{{padding.x, padding.y}, size - Vector2(padding.z, padding.w)};
    // For example, a width of 310 with spacing 10 and weights 1 and 2 leaves room for 300: the
    // parts run from 0 to 100 and from 110 to 310. A member of weight 0 still takes up its
    // spacing.
    const float room = std::max(part.Size()[axis] - spacing * static_cast<float>(members.size() - 1), 0.0f);
    for (const auto& [area, weight] : members) {
        part.max[axis] = part.min[axis] + room * weight / weights;
        area->Fill(part);
        part.min[axis] = part.max[axis] + spacing;
    }
}

void LayoutWeight::Fields(FieldList& fields) {
    Component::Fields(fields);
    fields.Add("weight", weight);
}

}  // namespace arshow
