#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "scene/FieldAccess.h"

namespace arshow {

/// One field of one component. Valid while the component is.
class Field {
public:
    std::string_view Name() const { return name; }
    Value Get() const { return access->get(member); }
    /// Throws when the value is of the wrong kind.
    void Set(const Value& value) const;

private:
    friend class FieldList;

    std::string name;
    /// Throws when a number of the value lies outside the range.
    void CheckRange() const;

    void* member = nullptr;
    const FieldAccess* access = nullptr;
    bool required = false;
    std::optional<std::pair<double, double>> range;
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
    /// however it is set: other values are an error that names the field.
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

template <FieldGroup T>
FieldList FieldsOfGroup(const T& group) {
    // Fields() lists the members for writing as well, but the list of a const group is only read.
    return FieldList::Of(const_cast<T&>(group));  // NOLINT(cppcoreguidelines-pro-type-const-cast)
}

}  // namespace arshow
