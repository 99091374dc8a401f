#include "core/Record.h"

#include "support/LogCatcher.h"

namespace arshow {
namespace {

using testing::HasSubstr;
using testing::Not;

enum class Mood { Calm, Wild };
auto EnumNames(Mood) { return std::array{"Calm", "Wild"}; }

struct Pet {
    std::optional<std::string> name;
    int legs = 4;
    float weight = 0;
    bool tame = false;
    Mood mood = Mood::Calm;
    Vector3 place;
    Color coat;
    JsonObject extra;
    std::vector<Pet> young;

    void Fields(RecordFields& fields) {
        fields.Add("name", name).Add("legs", legs).Add("weight", weight).Add("tame", tame).Add("mood", mood);
        fields.Add("place", place).Add("coat", coat).Add("extra", extra).Add("young", young);
    }
};

TEST(Record, IsWrittenInTheOrderOfItsFields) {
    const Pet pet{.name = "猫\"", .weight = 0.1f, .mood = Mood::Wild, .place = {1, 2.5f, -3}};
    EXPECT_EQ(ToJson(pet), R"({"name":"猫\"","legs":4,"weight":0.1,"tame":false,"mood":"Wild",)"
                           R"("place":[1,2.5,-3],"coat":[1,1,1,1],"extra":null,"young":[]})");
}

TEST(Record, LenientReadingTakesWhatHostsSend) {
    const std::pair<const char*, Pet> cases[] = {
        {R"({"unknown": [1], "name": null, "legs": null, "young": null})", {}},
        {R"({"NAME": "loose", "name": "exact", "LeGs": 2})", {.name = "exact", .legs = 2}},
        {R"({"name": 12345678901234567, "legs": "3"})", {.name = "12345678901234567", .legs = 3}},
        {R"({"name": 1.5, "legs": 6.0, "weight": " 2.5"})", {.name = "1.5", .legs = 6, .weight = 2.5f}},
        {R"({"name": true, "tame": "True", "mood": "wild"})",
         {.name = "true", .tame = true, .mood = Mood::Wild}},
        // NOLINTNEXTLINE(clang-analyzer-optin.core.EnumCastOutOfRange): a value that no name has, on purpose
        {R"({"tame": 1, "mood": 7})", {.tame = true, .mood = Mood(7)}},
        {R"({"coat": "#ff000000", "young": [{"legs": 1}, null]})",
         {.coat = {1, 0, 0, 0}, .young = {{.legs = 1}, {}}}},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(ToJson(ReadRecord<Pet>(text, "pet")), ToJson(expected)) << text;
}

TEST(Record, AFaultIsNamedByItsPath) {
    const std::tuple<const char*, Reading, const char*> cases[] = {
        {"[]", Reading::Lenient, "pet must be a JSON object"},
        {"null", Reading::Lenient, "pet must be a JSON object"},
        {R"({"legs": 1.5})", Reading::Lenient, "pet.legs must be"},
        {R"({"legs": 3e9})", Reading::Lenient, "pet.legs must be"},
        {R"({"weight": 1e39})", Reading::Lenient, "pet.weight must be"},
        {R"({"weight": "NaN"})", Reading::Lenient, "pet.weight must be"},
        {R"({"extra": "text"})", Reading::Lenient, "pet.extra must be"},
        {R"({"young": [{}, {"name": {}}]})", Reading::Lenient, "pet.young[1].name must be a text"},
        {R"({"mood": "Sad"})", Reading::Lenient, "one of Calm, Wild"},
        {R"({"Legs": 1})", Reading::Strict, "pet has no field \"Legs\""},
        {R"({"legs": "1"})", Reading::Strict, "pet.legs must be"},
        {R"({"mood": 1})", Reading::Strict, "pet.mood must be"},
        {R"({"place": [1, 2]})", Reading::Strict, "3 numbers"},
        {R"({"coat": "#12345g"})", Reading::Strict, "pet.coat must be"},
    };
    for (const auto& row : cases) {
        EXPECT_THAT([&] { ReadRecord<Pet>(get<0>(row), "pet", get<1>(row)); }, FailsWith(get<2>(row)))
            << get<0>(row);
    }
}

TEST(Record, AnInnerObjectIsReadLater) {
    const JsonObject extra = ReadRecord<Pet>(R"({"extra": {"Legs": 8}})", "pet").extra;
    EXPECT_EQ(extra.As<Pet>("extra").legs, 8);
    EXPECT_THAT([] { JsonObject().As<Pet>("extra"); }, FailsWith("extra is missing"));
}

TEST(Json, BadTextIsRefusedWithoutBeingQuoted) {
    const std::pair<std::string, const char*> cases[] = {
        {"{\n \"key\": \"SECRET", "line 2"},
        {R"({"key": SECRET})", "line 1, column 9"},
        {"{\"key\": \"SECRET\xff\"}", "not valid JSON"},
        {std::string("{}\0SECRET", 9), "not valid JSON"},
        {"", "not valid JSON"},
        {"[1e999]", "too large"},
        {R"({"lineID": 1e400, "key": "SECRET"})", "too large in lineID"},
        {R"({"assets": [{}, {"key": "SECRET", "scale": [[1], [1, -1e999]]}]})", "in assets[1].scale[1][1]"},
        {std::string(100'000, '['), "nested"},
        {std::string(5'000'000, ','), "values"},
    };
    for (const auto& row : cases) {
        EXPECT_THAT([&] { ParseJson(row.first, "command"); },
                    testing::ThrowsMessage<Error>(AllOf(HasSubstr(row.second), Not(HasSubstr("SECRET")))));
    }
    EXPECT_NO_THROW(ParseJson(QuoteJson('"' + std::string(1000, '[')), "brackets in a text"));
}

TEST(Json, KnowsANumberAndMendsAText) {
    for (const char* text : {"0", "-1.5", "2E+3"}) EXPECT_TRUE(IsJsonNumber(text)) << text;
    for (const char* text : {"", "01", "+1", "1.", " 1", "true", "1,2"})
        EXPECT_FALSE(IsJsonNumber(text)) << text;
    EXPECT_EQ(QuoteJson("é\n\xff"), "\"é\\n\uFFFD\"");
}

}  // namespace
}  // namespace arshow
