/*
 * Checks how a map store joins its address, app id and map id into a path or URL, and that Get and
 * Put refuse names that would lead elsewhere.
 */
#include "ar/maps/MapStore.h"

#include "support/LogCatcher.h"

namespace arshow {
namespace {

TEST(MapStore, NamesAFileInAFolderOrOnAServer) {
    // On a server the ids are percent-encoded, "%" included, so "%2e%2e" goes out as "%252e%252e"
    // and stays a plain name. In a folder they are taken unchanged.
    const std::array<const char*, 4> cases[] = {
        {"/data/maps", "app", "a1-b_2", "/data/maps/app/a1-b_2.map"},
        {"/data/maps/", "my app", "厅?", "/data/maps/my app/厅?.map"},
        {"https://host/maps/", "app", "v1.2", "https://host/maps/app/v1.2.map"},
        {"http://host", "%2e%2e", "a b?c#厅", "http://host/%252e%252e/a%20b%3Fc%23%E5%8E%85.map"}};
    for (const auto& [address, appid, id, expected] : cases) {
        EXPECT_EQ((MapStore{address, appid}.AddressOf(id)), expected);
    }
}

TEST(MapStore, NoNameLeadsOut) {
    using namespace std::string_literals;
    // The s suffix keeps "a\0b" whole instead of ending it at its null character.
    for (const std::string& name :
         {""s, "."s, ".."s, "../other"s, "/etc/x"s, "a/b"s, "a\\b"s, "a\0b"s, "a\r\nb"s}) {
        for (const char* address : {"/data/maps", "http://host/maps"}) {
            EXPECT_THAT(([&] { MapStore{address, name}.Get("id"); }), FailsWith("app id")) << name;
            EXPECT_THAT(([&] { MapStore{address, "app"}.Put(name, {}); }), FailsWith("map id")) << name;
        }
    }
}

}  // namespace
}  // namespace arshow
