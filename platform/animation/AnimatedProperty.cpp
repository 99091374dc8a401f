/*
 * Lets an animation read and write a property as a plain row of floats, whatever its type. Bind
 * finds the object by the track's path, and Find picks either one of the object's own properties
 * or a component's field. The result holds a getter built on ToFloats and a setter built on
 * Assign, so the two overload sets have to agree on the order and number of floats for each kind.
 */
#include "animation/AnimatedProperty.h"

#include <glm/gtc/type_ptr.hpp>

#include "core/Error.h"
#include "scene/Catalog.h"

namespace arshow {
namespace {

using Floats = std::vector<float>;
using FloatView = std::span<const float>;

// Each kind of value that can be animated, to floats and back. Any other kind has no floats.

Floats ToFloats(const auto&) { return {}; }
Floats ToFloats(bool value) { return {float(value)}; }
Floats ToFloats(double value) { return {float(value)}; }
Floats ToFloats(Vector2 value) { return {value.x, value.y}; }
Floats ToFloats(Vector3 value) { return {value.x, value.y, value.z}; }
Floats ToFloats(Vector4 value) { return {value.x, value.y, value.z, value.w}; }
Floats ToFloats(Quaternion value) { return {value.x, value.y, value.z, value.w}; }
Floats ToFloats(Color value) { return {value.r, value.g, value.b, value.a}; }
// Items that are not numbers are left out, so the row can be shorter than the list.
Floats ToFloats(const ValueList& list) {
    Floats floats;
    for (const Value& item : list) {
        if (const auto* number = std::get_if<double>(&item)) floats.push_back(float(*number));
    }
    return floats;
}

// For kinds without floats, this leaves the value as it is. The overloads below read from the view
// unchecked, so it has to hold as many floats as ToFloats gives for that kind.
void Assign(auto&, FloatView) {}
// Values between two keys count as well: 0.4 is false and 0.5 is true.
void Assign(bool& value, FloatView from) { value = from[0] >= 0.5f; }
void Assign(double& value, FloatView from) { value = from[0]; }
void Assign(Vector2& value, FloatView from) { value = glm::make_vec2(from.data()); }
void Assign(Vector3& value, FloatView from) { value = glm::make_vec3(from.data()); }
void Assign(Vector4& value, FloatView from) { value = glm::make_vec4(from.data()); }
void Assign(Quaternion& value, FloatView from) {
    // The floats come as x, y, z, w, but the constructor takes w first. Blending floats one by one
    // does not keep the length at 1, hence normalize.
    value = glm::normalize(Quaternion(from[3], from[0], from[1], from[2]));
}
void Assign(Color& value, FloatView from) { value = {from[0], from[1], from[2], from[3]}; }
void Assign(ValueList& list, FloatView from) {
    list.clear();
    for (const float number : from) list.emplace_back(double(number));
}

template <class T>
AnimatedProperty OfObject(const Ref<SceneObject>& object, T (SceneObject::*get)() const,
                          void (SceneObject::*set)(T)) {
    return {object, [=] { return ToFloats(std::invoke(get, *object)); },
            [=](FloatView floats) {
                T value{};
                Assign(value, floats);
                std::invoke(set, *object, value);
            }};
}

bool IsSameType(const Component& one, const Component& other) { return typeid(one) == typeid(other); }

AnimatedProperty OfField(const Ref<SceneObject>& object, const std::string& property) {
    // Splits at the first dot: "A.b.c" is field "b.c" of component "A". Without a dot, npos + 1
    // wraps to 0 and both names are the whole property.
    const std::size_t dot = property.find('.');
    const Ref<Component> first = Catalog::Get().FindComponent(*object, property.substr(0, dot));
    const std::string name = property.substr(dot + 1);

    // A model has one renderer for each of its materials, and they morph together.
    std::vector<std::pair<Ref<Component>, Field>> fields;
    for (const Ref<Component>& component : object->Components()) {
        // If no component was found, all are skipped and the error below is thrown. The type has
        // to match exactly; a derived one does not count.
        if (!first || !IsSameType(*component, *first)) continue;
        const FieldList list = FieldList::Of(*component);
        if (const Field* field = list.Find(name)) fields.emplace_back(component, *field);
    }
    if (fields.empty()) throw Error("{} has no property \"{}\" to animate", object->Description(), property);

    // Reading uses the first component's field alone, while writing goes to all of them.
    const Field lead = fields.front().second;
    // The setter keeps a value of the field's own kind, so that visit can choose the right Assign;
    // mutable lets it be overwritten on each call.
    return {first,
            [lead] { return std::visit([](const auto& value) { return ToFloats(value); }, lead.Get()); },
            [fields, value = lead.Get()](FloatView floats) mutable {
                std::visit([&](auto& held) { Assign(held, floats); }, value);
                for (const auto& [component, field] : fields) {
                    // Skips a component whose reference has become empty since binding.
                    if (component) field.Set(value);
                }
            }};
}

AnimatedProperty Find(const Ref<SceneObject>& object, const std::string& property) {
    using Self = SceneObject;
    // These names are compared before any component is looked up, so they win over a component of
    // the same name.
    if (property == "position") return OfObject(object, &Self::LocalPosition, &Self::SetLocalPosition);
    if (property == "rotation") return OfObject(object, &Self::LocalRotation, &Self::SetLocalRotation);
    if (property == "eulerAngles")
        return OfObject(object, &Self::LocalEulerAngles, &Self::SetLocalEulerAngles);
    if (property == "scale") return OfObject(object, &Self::LocalScale, &Self::SetLocalScale);
    if (property == "active") return OfObject(object, &Self::IsActive, &Self::SetActive);
    return OfField(object, property);
}

}  // namespace

AnimatedProperty AnimatedProperty::Bind(const Ref<SceneObject>& root, const AnimationTrack& track) {
    // An empty path means the root itself.
    const Ref<SceneObject> object = track.path.empty() ? root : root->Child(track.path);
    return Find(object, track.property);
}

}  // namespace arshow
