#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string_view>
#include <typeinfo>

#include "scene/FieldAccess.h"

namespace arshow {

/// The least and the most that each number of a field may be.
using ValueRange = std::pair<double, double>;

/// One field of one component. Valid while the component is.
class Field {
public:
    std::string_view Name() const { return name; }
    Value Get() const { return access->get(member); }
    /// Throws when the value is of the wrong kind.
    void Set(const Value& value) const;

private:
    friend class FieldList;
    friend class FieldOfType;

    std::string name;
    /// Throws when a number of the value lies outside the range.
    void CheckRange() const;

    void* member = nullptr;
    const FieldAccess* access = nullptr;
    bool required = false;
    std::optional<ValueRange> range;
    std::function<void()> whenSet;
};

/// The fields of a component that a template can set. The one list serves reading a template, copying an
/// object with its inner links, and access from clips and scripts.
///
/// A field is anything a record's field can be (see Record.h; read strictly), a Ref to a scene object or a
/// component (in a template: the path from its root, "" for the root itself, "path#2" for the second
/// component of the kind there), a Shared resource (in a template: what the kind's reader takes, usually a
/// file name), a struct with a Fields(FieldList&) of its own, or a std::vector or std::optional of one.
class FieldList {
public:
    /// The fields of a component, a material or anything else that lists them.
    template <class T>
    static FieldList Of(T& owner) {
        FieldList fields;
        owner.Fields(fields);
        return fields;
    }

    template <class T>
    FieldList& Add(std::string_view name, T& member) {
        return Append(name, &member, kFieldAccess<T>, false);
    }

    /// For a link, resource or list that a template has to fill: leaving it out is an error that names the
    /// template and the field.
    template <class T>
    FieldList& Require(std::string_view name, T& member) {
        return Append(name, &member, kFieldAccess<T>, true);
    }

    /// Lets the owner react when a clip or a script has set the field that was added last.
    FieldList& WhenSet(std::function<void()> react);
    /// Each number of the field that was added last, a number or a vector, has to lie from `least` to `most`,
    /// and a text may hold `most` bytes at most, however it is set: other values are an error that names the
    /// field.
    FieldList& Within(double least, double most);

    /// Null when there is none.
    const Field* Find(std::string_view name) const;
    const std::vector<Field>& All() const { return fields; }

    /// Fills the fields from a JSON object, which may have no other key but `ownKey`.
    void Read(const JsonReader& object, const FieldSource& source, std::string_view ownKey = {}) const;
    /// Takes the values of the same list of another owner.
    void CopyFrom(const FieldList& original, const Copies& copies) const;
    ValueMap GetAll() const;
    void SetAll(const ValueMap& values) const;

private:
    FieldList& Append(std::string_view name, void* member, const FieldAccess& access, bool required);

    std::vector<Field> fields;
};

/// A field by name on every object of one type, found once: in the list of the first object that it is used
/// on, since a field is a member and so lies at the same place in each. For access that would otherwise list
/// an object's fields on every use.
class FieldOfType {
public:
    explicit FieldOfType(std::string name) : name(std::move(name)) {}

    template <class T>
    Value Get(T& owner) {
        Place(owner);
        return access->get(MemberOf(&owner));
    }

    /// Throws when the value is of the wrong kind.
    template <class T>
    void Set(T& owner, const Value& value) {
        Place(owner);
        // What reacts to the field belongs to one owner, so it is found in that owner's list.
        if (reacts) return FieldList::Of(owner).Find(name)->Set(value);
        SetMember(MemberOf(&owner), value);
    }

private:
    template <class T>
    void Place(T& owner) {
        if (!access) Place(FieldList::Of(owner), &owner, sizeof(T), typeid(T));
    }
    void Place(const FieldList& fields, const void* owner, std::size_t size, const std::type_info& type);
    void* MemberOf(void* owner) const { return static_cast<std::byte*>(owner) + offset; }
    void SetMember(void* member, const Value& value) const;

    std::string name;
    const FieldAccess* access = nullptr;
    std::size_t offset = 0;
    std::optional<ValueRange> range;
    bool reacts = false;
};

template <FieldGroup T>
FieldList FieldsOfGroup(const T& group) {
    // Fields() lists the members for writing as well, but the list of a const group is only read.
    return FieldList::Of(const_cast<T&>(group));  // NOLINT(cppcoreguidelines-pro-type-const-cast)
}

}  // namespace arshow
