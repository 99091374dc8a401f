/*
 * Reads, sets, checks and copies the members that a FieldList names, through the FieldAccess held
 * for each one. Field::Set and FieldOfType::SetMember share SetNamed, which undoes a value out of
 * range and adds the field's name to the error. Read checks the range after filling the member but
 * puts nothing back, and neither Read nor CopyFrom runs whenSet. FieldOfType keeps offset, access
 * and range from the first object's list, so later uses need no list unless the field reacts.
 */
#include "scene/FieldList.h"

#include <algorithm>
#include <cstdint>

namespace arshow {
namespace {

/// The numbers of a number or a vector; none of anything else.
std::vector<double> NumbersOf(const Value& value) {
    return std::visit(
        [](const auto& held) -> std::vector<double> {
            using Held = std::decay_t<decltype(held)>;
            if constexpr (std::same_as<Held, double>) {
                return {held};
            } else if constexpr (std::same_as<Held, Vector2> || std::same_as<Held, Vector3> ||
                                 std::same_as<Held, Vector4>) {
                std::vector<double> numbers;
                numbers.reserve(Held::length());
                for (int axis = 0; axis < Held::length(); ++axis) numbers.push_back(held[axis]);
                return numbers;
            } else {
                return {};
            }
        },
        static_cast<const Value::variant&>(value));
}

// A number is never empty, so 0 satisfies a required field, while an empty list or text does not.
bool IsEmpty(const Value& value) {
    if (const auto* list = std::get_if<ValueList>(&value)) return list->empty();
    if (const auto* text = std::get_if<std::string>(&value)) return text->empty();
    return std::holds_alternative<std::monostate>(value);
}

/// Throws when a number of the value, or the length of its text, lies outside the range.
void CheckRange(const Value& value, const std::optional<ValueRange>& range) {
    if (!range) return;
    if (const auto* text = std::get_if<std::string>(&value)) {
        if (double(text->size()) > range->second)
            throw Error("the text holds {} bytes, more than {}", text->size(), range->second);
        return;
    }
    for (const double number : NumbersOf(value)) {
        // Written as a negated test so that NaN, which fails both comparisons, is refused too.
        if (!(number >= range->first && number <= range->second))
            throw Error("{} is not from {} to {}", number, range->first, range->second);
    }
}

/// A value out of range leaves the member as it was.
void SetNamed(const FieldAccess& access, void* member, const Value& value, std::string_view name,
              const std::optional<ValueRange>& range) {
    const Value before = range ? access.get(member) : Value();
    try {
        access.set(value, member);
        // The check reads the member back, so it judges what was stored rather than what was
        // passed. Within(0, 1) on a member holding 0.5: setting 1.5 stores it, fails here, and the
        // handler puts 0.5 back.
        CheckRange(access.get(member), range);
    } catch (const Error& error) {
        if (range) access.set(before, member);
        throw Error("Cannot set \"{}\": {}", name, error.what());
    }
}

}  // namespace

void Field::Set(const Value& value) const {
    SetNamed(*access, member, value, name, range);
    if (whenSet) whenSet();
}

void Field::CheckRange() const { arshow::CheckRange(Get(), range); }

void FieldOfType::Place(const FieldList& fields, const void* owner, std::size_t size,
                        const std::type_info& type) {
    const Field* field = fields.Find(name);
    if (!field) throw Error("A {} has no field \"{}\"", TypeName(type), name);
    // The subtraction is unsigned, so a member that lies before the owner wraps to a huge number
    // and the one test below catches both sides. An owner at 1000 of size 64 accepts a member at
    // 1016 as offset 16 and refuses one at 1064.
    const auto at = reinterpret_cast<std::uintptr_t>(field->member) - reinterpret_cast<std::uintptr_t>(owner);
    // Only a member of the type itself lies at the same place in every one of its objects.
    if (at >= size) throw Error("The field \"{}\" of a {} lies outside it", name, TypeName(type));
    // Stored only once both checks have passed: a failed lookup leaves access null, so the next
    // use looks again.
    offset = at;
    access = field->access;
    range = field->range;
    reacts = bool(field->whenSet);
}

void FieldOfType::SetMember(void* member, const Value& value) const {
    SetNamed(*access, member, value, name, range);
}

FieldList& FieldList::Append(std::string_view name, void* member, const FieldAccess& access, bool required) {
    Field& field = fields.emplace_back();
    field.name = name;
    field.member = member;
    field.access = &access;
    field.required = required;
    return *this;
}

FieldList& FieldList::WhenSet(std::function<void()> react) {
    fields.back().whenSet = std::move(react);
    return *this;
}

FieldList& FieldList::Within(double least, double most) {
    fields.back().range = {least, most};
    return *this;
}

const Field* FieldList::Find(std::string_view name) const {
    // The pointer leads into the vector, so it holds only until the list grows or ends.
    const auto found = std::ranges::find(fields, name, &Field::Name);
    return found == fields.end() ? nullptr : &*found;
}

void FieldList::Read(const JsonReader& object, const FieldSource& source, std::string_view ownKey) const {
    std::vector<std::string_view> keys;
    if (!ownKey.empty()) keys.push_back(ownKey);
    for (const Field& field : fields) keys.push_back(field.name);
    object.ExpectOnly(keys);

    for (const Field& field : fields) {
        const auto json = object.Member(field.name);
        // The owner's own key may be present, but a field of that name is not filled from it.
        if (json && field.name != ownKey) {
            field.access->read(*json, field.member, source);
            try {
                field.CheckRange();
            } catch (const Error& error) {
                throw Error("{}.{}: {}", object.Path(), field.name, error.what());
            }
        }
        // Looks at the member, not the JSON, so a default that is not empty passes without a key.
        if (field.required && IsEmpty(field.Get()))
            throw Error("{}.{} must be given", object.Path(), field.name);
    }
}

void FieldList::CopyFrom(const FieldList& original, const Copies& copies) const {
    for (const Field& field : fields) {
        const Field* source = original.Find(field.name);
        // Equal access pointers mean members of the same type; a field with no such partner keeps
        // its value.
        if (source && source->access == field.access)
            field.access->copy(source->member, field.member, copies);
    }
}

ValueMap FieldList::GetAll() const {
    ValueMap values;
    for (const Field& field : fields) values.emplace(field.name, field.Get());
    return values;
}

void FieldList::SetAll(const ValueMap& values) const {
    // An error ends the loop with the earlier entries already set and their reactions run.
    for (const auto& [name, value] : values) {
        const Field* field = Find(name);
        if (!field) throw Error("there is no field \"{}\"", name);
        field->Set(value);
    }
}

}  // namespace arshow
