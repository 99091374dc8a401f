/*
 * Holds the parts of field access that do not depend on a field's type: following links by path,
 * mapping originals to copies, and converting between JSON and Value. The templates in the header
 * call these functions, and failures are thrown as errors.
 */
#include "scene/FieldAccess.h"

#include <nlohmann/json.hpp>

#include "core/Text.h"
#include "scene/Component.h"

namespace arshow {
namespace {

Value ToPlainValue(const Json& json) {
    if (json.is_boolean()) return json.get<bool>();
    // All numbers become doubles, so whole numbers beyond 2^53 may lose their last digits.
    if (json.is_number()) return json.get<double>();
    if (json.is_string()) return json.get<std::string>();
    if (json.is_null()) return {};
    if (json.is_array()) {
        ValueList list;
        for (const Json& element : json) list.push_back(ToPlainValue(element));
        return list;
    }
    ValueMap map;
    for (const auto& [key, member] : json.items()) map.emplace(key, ToPlainValue(member));
    return map;
}

struct JsonMaker {
    Json operator()(std::monostate) const { return nullptr; }
    Json operator()(const ValueList& list) const {
        Json array = Json::array();
        for (const Value& element : list) array.push_back(Of(element));
        return array;
    }
    Json operator()(const ValueMap& map) const {
        Json object = Json::object();
        for (const auto& [key, member] : map) object[key] = Of(member);
        return object;
    }
    template <class T>
    Json operator()(const T& plain) const {
        // Of() visits nested elements too, so one such value deep within a list or map refuses the
        // whole record.
        if constexpr (kIsLink<T> || kIsResource<T> || std::same_as<T, Quaternion>) {
            throw Error("a record cannot hold objects, resources or rotations");
        } else {
            return Json::parse(ToJson(plain));
        }
    }

    static Json Of(const Value::variant& value) { return std::visit(JsonMaker(), value); }
};

}  // namespace

Ref<Object> FieldSource::Follow(const JsonReader& link, ObjectKind kind) const {
    if (link.IsNull()) return {};
    // A null link has already passed by here, so it is accepted even where links are not allowed.
    if (!root) link.Refuse("left out: only components have links");
    std::string text;
    link.Read(text);

    const auto mark = text.rfind('#');
    // "Arm/Hand#2" gives the path "Arm/Hand" and the ordinal 2. When no number follows the last
    // mark, the mark belongs to the name and the whole text is the path.
    const auto ordinal =
        mark == std::string::npos ? std::nullopt : ParseInt(std::string_view(text).substr(mark + 1));
    const std::string path = ordinal ? text.substr(0, mark) : text;
    const auto object = root->FindChild(path);
    if (!object) throw Error("{}: there is no object \"{}\"", link.Path(), path);
    // An ordinal always means a component, even if the kind covers the object itself.
    if (kind.covers(*object) && !ordinal) return object;

    int seen = 0;
    for (const auto& component : object->Components()) {
        // Only components of the wanted kind are counted, from 1: among A, B, A, a link to an A
        // with "#2" gives the third. Without an ordinal the first one is taken, and "#0" matches
        // none and ends in the error below.
        if (kind.covers(*component) && ++seen == ordinal.value_or(1)) return component;
    }
    throw Error("{}: there is no {} at \"{}\"", link.Path(), TypeName(kind.type), text);
}

Object* Copies::Of(Object* original) const {
    const auto found = copies.find(original);
    // A null link is never among the copies, so it stays null.
    return found == copies.end() ? original : found->second;
}

Value ValueOfJson(std::string_view text) { return ToPlainValue(*ParseJson(text, "A field")); }

std::shared_ptr<const Json> JsonOfValue(const Value& value) {
    return std::make_shared<const Json>(JsonMaker::Of(value));
}

void ThrowWrongKind(const std::type_info& wanted) {
    const std::pair<const std::type_info&, const char*> plainNames[] = {
        {typeid(double), "number"},   {typeid(std::string), "text"}, {typeid(Vector2), "Vector2"},
        {typeid(Vector3), "Vector3"}, {typeid(Vector4), "Vector4"},  {typeid(ValueList), "list"}};
    // Types outside this table go by their own name.
    for (const auto& [type, name] : plainNames) {
        if (type == wanted) throw Error("the value is no {}", name);
    }
    throw Error("the value is no {}", TypeName(wanted));
}

double NumberOf(const Value& value, double least, double most) {
    const double number = Expect<double>(value);
    // Written as a negation so that NaN, which fails both comparisons, is refused as well.
    if (!(number >= least && number <= most)) throw Error("the number is out of range");
    return number;
}

}  // namespace arshow
