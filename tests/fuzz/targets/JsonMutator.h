#pragma once

#include <nlohmann/json.hpp>

#include "core/Json.h"
#include "fuzz/targets/Dice.h"

namespace arshow::fuzz {

/// The object that a text holds; nothing when it holds none.
std::optional<Json> ObjectIn(std::string_view text);

/// Changes JSON so that it mostly still has the shape that its reader expects: numbers become hostile, and
/// parts are dropped, repeated, or taken from the same place in other documents.
class JsonMutator {
public:
    /// Adds a document to those that parts are taken from.
    void Learn(const Json& document, const std::string& key = "");
    void Mutate(Json& document, Dice& dice) const;

private:
    struct Spot {
        Json* value;
        /// That of its member; with "[]" added for each list that it lies in there.
        std::string key;
    };

    static void ListSpots(Json& value, const std::string& key, std::vector<Spot>& spots);
    const Json& KnownValue(const std::string& key, Dice& dice) const;
    void Change(Json& value, const std::string& key, Dice& dice) const;
    void ChangeObject(Json& object, const std::string& key, Dice& dice) const;
    void ChangeList(Json& list, const std::string& key, Dice& dice) const;

    std::map<std::string, std::vector<Json>> valuesByKey;
};

}  // namespace arshow::fuzz
