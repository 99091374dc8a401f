#pragma once

#include <string_view>

#include "core/Record.h"
#include "scene/Value.h"

namespace arshow {

class TemplateReader;

/// One field of one component. Valid while the component is.
class Field {
public:
    std::string_view Name() const;
    Value Get() const;
    /// Throws when the value is of the wrong kind.
    void Set(const Value& value) const;
};

/// The fields of a component that a template can set. The one list serves reading a template, copying an
/// object with its inner links, and access from clips and scripts.
///
/// A field is anything a record's field can be (see Record.h; read strictly), a Ref to a scene object or a
/// component (in a template: the path from its root, "" for the root itself, "path#2" for the second
/// component of the kind there), a Shared resource (in a template: what the kind's reader takes, usually a
/// file name), or a std::vector or std::optional of one.
class FieldList {
public:
    template <class T>
    FieldList& Add(std::string_view name, T& member);

    /// For a link, resource or list that a template has to fill: leaving it out is an error that names the
    /// template and the field.
    template <class T>
    FieldList& Require(std::string_view name, T& member);

    /// Null when there is none.
    const Field* Find(std::string_view name) const;
};

}  // namespace arshow
