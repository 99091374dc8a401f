/*
 * Changes JSON at random but mostly keeps its shape. Learn files the values of sound documents
 * under the keys they stand at; Mutate lists the spots of a document, picks one and has Change
 * swap in a value learnt for that key or alter it by its type. Objects and lists go on to
 * ChangeObject and ChangeList, which may return to Change or Mutate for a part just added.
 * Mutating only reads the learnt values, and KnownValue needs some to pick from, so Learn comes
 * first.
 */
#include "fuzz/targets/JsonMutator.h"

#include <fmt/format.h>

#include "core/Error.h"

namespace arshow::fuzz {
namespace {

constexpr std::size_t kMostChanges = 3;

Json HostileNumber(double old, Dice& dice) {
    // Below(7) gives 0 to 6, so an old count of 5 becomes 2 to 8, close enough to pass a limit by
    // one.
    const double number = dice.OneIn(4) ? old + double(dice.Below(7)) - 3 : dice.Hostile();
    // Whole numbers are stored as integers. The bound keeps the cast within 64 bits; NaN and
    // infinity fail it and stay doubles.
    const bool whole = std::abs(number) < 1e18 && number == std::trunc(number);
    return whole ? Json(std::int64_t(number)) : Json(number);
}

/// Vectors, passwords and scripts hold their numbers as text.
std::string HostileText(std::string text, Dice& dice) {
    static const std::string kOddities[] = {"",
                                            " ",
                                            "/",
                                            "..",
                                            "../sample/star.glb",
                                            "#2",
                                            "{}",
                                            "%s%n",
                                            ",",
                                            "\n\n",
                                            "-",
                                            "NaN",
                                            "Infinity",
                                            "九",
                                            "\U0001F600",
                                            {'\0'},
                                            std::string(3000, 'W')};
    // The search starts anywhere, so that later numbers get their turn too. It may start inside
    // one: from offset 1, "12,34" loses only its 2.
    const auto from = text.find_first_of("0123456789", dice.Below(text.size() + 1));
    if (from != std::string::npos && !dice.OneIn(5)) {
        const auto end = std::min(text.find_first_not_of("0123456789.", from), text.size());
        const std::string number = dice.OneIn(6) ? dice.Pick(kOddities) : fmt::format("{}", dice.Hostile());
        return text.replace(from, end - from, number);
    }
    return (dice.OneIn(2) ? text : "") + dice.Pick(kOddities);
}

/// Components of one type have the same members, so they are known under their type as well.
std::string KindOf(const Json& object, const std::string& key) {
    const auto type = object.find("type");
    return type != object.end() && type->is_string() ? key + type->get<std::string>() : key;
}

}  // namespace

std::optional<Json> ObjectIn(std::string_view text) {
    try {
        const auto json = ParseJson(text, "The input");
        return json->is_object() ? std::optional<Json>(std::in_place, *json) : std::nullopt;
    } catch (const Error&) {
        return {};
    }
}

void JsonMutator::ListSpots(Json& value, const std::string& key, std::vector<Spot>& spots) {
    // A list's element is keyed by the list, a member by its name alone: {"a": [{"b": 1}]} gives
    // "", "a", "a[]" and "b". The pointers hold only until the document changes.
    spots.push_back({&value, key});
    if (!value.is_structured()) return;
    for (const auto& part : value.items())
        ListSpots(part.value(), value.is_array() ? key + "[]" : part.key(), spots);
}

void JsonMutator::Learn(const Json& document, const std::string& key) {
    Json copy = document;
    std::vector<Spot> spots;
    ListSpots(copy, key, spots);
    for (const Spot& spot : spots) {
        // Without a type both kinds are the same key, and the search for duplicates stops the
        // second entry.
        for (const std::string& kind : {spot.key, KindOf(*spot.value, spot.key)}) {
            std::vector<Json>& known = valuesByKey[kind];
            if (std::ranges::find(known, *spot.value) == known.end()) known.push_back(*spot.value);
        }
    }
}

void JsonMutator::Mutate(Json& document, Dice& dice) const {
    for (std::size_t left = 1 + dice.Below(kMostChanges); left > 0; --left) {
        // Listed anew for each change, since the last one may have freed values that the old
        // pointers lead to.
        std::vector<Spot> spots;
        ListSpots(document, "", spots);
        const Spot& spot = dice.Pick(spots);
        Change(*spot.value, spot.key, dice);
    }
}

const Json& JsonMutator::KnownValue(const std::string& key, Dice& dice) const {
    const auto known = valuesByKey.find(key);
    // An unknown key, and one in twenty of the known ones, gets a value of some random key, so
    // callers have to expect any type.
    return dice.Pick(known == valuesByKey.end() || dice.OneIn(20) ? dice.Pick(valuesByKey).second
                                                                  : known->second);
}

void JsonMutator::Change(Json& value, const std::string& key, Dice& dice) const {
    if (dice.OneIn(40)) {
        value = nullptr;
    } else if (dice.OneIn(value.is_string() ? 2 : 8)) {
        value = KnownValue(key, dice);
    } else if (value.is_number()) {
        value = HostileNumber(value.get<double>(), dice);
    } else if (value.is_boolean()) {
        value = !value.get<bool>();
    } else if (value.is_string()) {
        value = HostileText(value.get<std::string>(), dice);
    } else if (value.is_object()) {
        ChangeObject(value, key, dice);
    } else if (value.is_array()) {
        ChangeList(value, key, dice);
    }
}

void JsonMutator::ChangeObject(Json& object, const std::string& key, Dice& dice) const {
    if (!object.empty() && dice.OneIn(4)) {
        object.erase(std::next(object.begin(), dice.Below(object.size())));
        return;
    }
    const Json& other = KnownValue(KindOf(object, key), dice);
    if (!other.is_object() || other.empty()) return;
    const auto member = std::next(other.begin(), dice.Below(other.size()));
    // A member of the same name is overwritten, so this replaces parts as well as adding them.
    object[member.key()] = member.value();
    if (dice.OneIn(2)) Change(object[member.key()], member.key(), dice);
}

void JsonMutator::ChangeList(Json& list, const std::string& key, Dice& dice) const {
    if (!list.empty() && list[0].is_number() && !dice.OneIn(4)) {
        // One number fills the whole list; as it starts from 0, its mild form is -3 to 3.
        std::ranges::fill(list, HostileNumber(0, dice));
    } else if (list.empty() || dice.OneIn(2)) {
        list.push_back(KnownValue(key + "[]", dice));
        // The new element is treated as a document of its own, whose root has the key "".
        if (dice.OneIn(2)) Mutate(list.back(), dice);
    } else if (dice.OneIn(2)) {
        // A filled list that does not start with a number gets here in 1 of 4 cases, is cleared in
        // 1 of 12 and loses an element in 1 of 6.
        list.push_back(Json(dice.Pick(list)));
    } else if (dice.OneIn(3)) {
        list.clear();
    } else {
        list.erase(dice.Below(list.size()));
    }
}

}  // namespace arshow::fuzz
