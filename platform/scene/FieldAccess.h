#pragma once

#include <cmath>
#include <limits>
#include <unordered_map>

#include "core/Error.h"
#include "core/Record.h"
#include "scene/SceneObject.h"
#include "scene/TemplateReader.h"
#include "scene/Value.h"

// What can be done to a field, for each type that a field can have. FieldList.h is the way in.
namespace arshow {

class FieldList;

template <class T>
concept FieldGroup = requires(T group, FieldList& fields) {
    group.Fields(fields);
};
template <FieldGroup T>
FieldList FieldsOfGroup(const T& group);

template <class T>
inline constexpr bool kIsLink = false;
template <class T>
inline constexpr bool kIsLink<Ref<T>> = true;
template <class T>
inline constexpr bool kIsResource = false;
template <class T>
inline constexpr bool kIsResource<Shared<T>> = true;
template <class Handle>
using TargetOf = std::remove_pointer_t<decltype(Handle().Get())>;

/// Where the fields that are being read find their resources, and their links if any are allowed.
struct FieldSource {
    Ref<Object> Follow(const JsonReader& link, ObjectKind kind) const;

    TemplateReader& reader;
    SceneObject* root = nullptr;
};

/// The objects and components of a tree that is being copied, each with its copy.
class Copies {
public:
    void Add(const Object& original, Object& copy) { copies.emplace(&original, &copy); }
    /// What lies outside the tree stands for itself.
    Object* Of(Object* original) const;

private:
    std::unordered_map<const Object*, Object*> copies;
};

/// Runs a step of reading, and puts the place of `json` before the message of whatever it throws.
template <class Step>
auto AtPath(const JsonReader& json, Step step) {
    try {
        return step();
    } catch (const std::exception& error) {
        throw Error("{}: {}", json.Path(), error.what());
    }
}

template <class T>
void ReadField(const JsonReader& json, T& member, const FieldSource& source) {
    if constexpr (kIsOptional<T>) {
        member.reset();
        if (!json.IsNull()) ReadField(json, member.emplace(), source);
    } else if constexpr (kIsVector<T>) {
        member.clear();
        for (const JsonReader& element : json.Elements()) {
            typename T::value_type item{};
            ReadField(element, item, source);
            member.push_back(std::move(item));
        }
    } else if constexpr (kIsLink<T>) {
        member = source.Follow(json, ObjectKind::Of<TargetOf<T>>()).template As<TargetOf<T>>();
    } else if constexpr (kIsResource<T>) {
        member = json.IsNull() ? nullptr
                               : AtPath(json, [&] { return source.reader.Load<TargetOf<T>>(json.Value()); });
    } else if constexpr (FieldGroup<T>) {
        FieldsOfGroup(member).Read(json, source);
    } else {
        ReadValue(json, member);
    }
}

/// Points the links in a member at the copies of their targets.
template <class T>
void Relink(T& member, const Copies& copies) {
    if constexpr (kIsOptional<T>) {
        if (member) Relink(*member, copies);
    } else if constexpr (kIsVector<T>) {
        for (auto&& item : member) Relink(item, copies);
    } else if constexpr (kIsLink<T>) {
        member = static_cast<TargetOf<T>*>(copies.Of(member.Get()));
    } else if constexpr (FieldGroup<T>) {
        FieldsOfGroup(member).CopyFrom(FieldsOfGroup(member), copies);
    }
}

/// Records and enumerations go to and from values by way of JSON.
Value ValueOfJson(std::string_view text);
std::shared_ptr<const Json> JsonOfValue(const Value& value);
[[noreturn]] void ThrowWrongKind(const std::type_info& wanted);
/// The number, which must be from `least` to `most`.
double NumberOf(const Value& value, double least, double most);

template <class T>
Value ToValue(const T& member) {
    if constexpr (kIsOptional<T>) {
        return member ? ToValue(*member) : Value();
    } else if constexpr (kIsVector<T>) {
        ValueList list;
        for (const typename T::value_type& item : member) list.push_back(ToValue(item));
        return list;
    } else if constexpr (kIsLink<T>) {
        return member ? Value(Ref<Object>(member)) : Value();
    } else if constexpr (kIsResource<T>) {
        return member ? Value(Shared<Resource>(member)) : Value();
    } else if constexpr (FieldGroup<T>) {
        return FieldsOfGroup(member).GetAll();
    } else if constexpr (Record<T> || NamedEnum<T> || std::same_as<T, JsonObject>) {
        return ValueOfJson(ToJson(member));
    } else if constexpr (std::is_arithmetic_v<T> && !std::same_as<T, bool>) {
        return static_cast<double>(member);
    } else {
        return member;
    }
}

template <class Held>
const Held& Expect(const Value& value, const std::type_info& wanted = typeid(Held)) {
    const Held* held = std::get_if<Held>(&value);
    if (!held) ThrowWrongKind(wanted);
    return *held;
}

/// Leaves the member as it is when the value is of the wrong kind.
template <class T>
void FromValue(const Value& value, T& member) {
    const bool nothing = std::holds_alternative<std::monostate>(value);
    if constexpr (kIsOptional<T>) {
        T changed;
        if (!nothing) FromValue(value, changed.emplace());
        member = std::move(changed);
    } else if constexpr (kIsVector<T>) {
        T changed;
        for (const Value& element : Expect<ValueList>(value)) {
            typename T::value_type item{};
            FromValue(element, item);
            changed.push_back(std::move(item));
        }
        member = std::move(changed);
    } else if constexpr (kIsLink<T> || kIsResource<T>) {
        using Held = std::conditional_t<kIsLink<T>, Ref<Object>, Shared<Resource>>;
        const Held held = nothing ? Held() : Expect<Held>(value, typeid(TargetOf<T>));
        if (held && !held.template As<TargetOf<T>>()) ThrowWrongKind(typeid(TargetOf<T>));
        member = held.template As<TargetOf<T>>();
    } else if constexpr (FieldGroup<T>) {
        FieldsOfGroup(member).SetAll(Expect<ValueMap>(value, typeid(T)));
    } else if constexpr (Record<T> || NamedEnum<T> || std::same_as<T, JsonObject>) {
        T changed = member;
        ReadValue(*JsonOfValue(value), changed, Reading::Strict, "the value");
        member = std::move(changed);
    } else if constexpr (std::is_arithmetic_v<T> && !std::same_as<T, bool>) {
        using Limits = std::numeric_limits<T>;
        const auto most = static_cast<double>(Limits::max());
        // A whole number's most may round up to one past it, which would not convert: take the number below
        // that.
        member = static_cast<T>(std::is_integral_v<T> ? NumberOf(value, static_cast<double>(Limits::min()),
                                                                 std::nextafter(most + 1, 0.0))
                                                      : NumberOf(value, -most, most));
    } else {
        member = Expect<T>(value);
    }
}

/// The functions above for one type, on members whose type is no longer known.
struct FieldAccess {
    void (*read)(const JsonReader& json, void* member, const FieldSource& source);
    void (*copy)(const void* original, void* member, const Copies& copies);
    Value (*get)(const void* member);
    void (*set)(const Value& value, void* member);
};

template <class T>
inline constexpr FieldAccess kFieldAccess{
    [](const JsonReader& json, void* member, const FieldSource& source) {
        ReadField(json, *static_cast<T*>(member), source);
    },
    [](const void* original, void* member, const Copies& copies) {
        Relink(*static_cast<T*>(member) = *static_cast<const T*>(original), copies);
    },
    [](const void* member) { return ToValue(*static_cast<const T*>(member)); },
    [](const Value& value, void* member) { FromValue(value, *static_cast<T*>(member)); },
};

}  // namespace arshow
