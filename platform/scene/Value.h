#pragma once

#include <functional>
#include <map>
#include <string>
#include <variant>
#include <vector>

#include "core/Math.h"
#include "scene/Resource.h"

namespace arshow {

struct Value;

using ValueList = std::vector<Value>;
using ValueMap = std::map<std::string, Value>;

/// What a field holds, in the form in which clips and scripts see it. Enumerations are their members' names.
struct Value : std::variant<std::monostate, bool, double, std::string, Vector2, Vector3, Vector4, Quaternion,
                            Color, Ref<Object>, Shared<Resource>, ValueList, ValueMap> {
    using variant::variant;
};

}  // namespace arshow
