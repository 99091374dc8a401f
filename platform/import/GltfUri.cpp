/*
 * Turns a URI from a glTF file into bytes. A data URI is decoded from its own base64 text; for
 * others the percent escapes are decoded, and the path is joined to the base file's folder,
 * normalized and read only if it stays inside.
 */
#include "import/GltfUri.h"

#include <charconv>
#include <filesystem>

#include "core/Error.h"

namespace arshow {
namespace {

/// A percent sign that no two hexadecimal digits follow stands for itself.
std::string DecodePercents(std::string_view text) {
    std::string decoded;
    for (std::size_t at = 0; at < text.size(); ++at) {
        std::uint8_t byte = 0;
        // Parsing must end right behind the second digit: "%20" becomes a space, while "%2G" and a
        // final "%2" stay as they are.
        const bool escape = text[at] == '%' && at + 2 < text.size() &&
                            std::from_chars(&text[at] + 1, &text[at] + 3, byte, 16).ptr == &text[at] + 3;
        decoded += escape ? char(byte) : text[at];
        if (escape) at += 2;
    }
    return decoded;
}

int Base64Digit(char letter) {
    if (letter >= 'A' && letter <= 'Z') return letter - 'A';
    if (letter >= 'a' && letter <= 'z') return letter - 'a' + 26;
    if (letter >= '0' && letter <= '9') return letter - '0' + 52;
    if (letter == '+') return 62;
    if (letter == '/') return 63;
    throw Error("a data URI is not valid base64");
}

Bytes ReadDataUri(std::string_view uri) {
    const std::size_t comma = uri.find(',');
    if (comma == std::string_view::npos || !uri.substr(0, comma).ends_with(";base64"))
        throw Error("a data URI is not base64");
    std::string_view digits = uri.substr(comma + 1);
    while (digits.ends_with('=')) digits.remove_suffix(1);

    Bytes bytes;
    bytes.reserve(digits.size() * 3 / 4);
    std::uint32_t bits = 0;
    int held = 0;
    for (const char letter : digits) {
        // Each digit adds 6 bits, and a byte leaves once 8 are held. "TWE" gives 19 and 22, so
        // 1238 with 12 bits held, and 1238 >> 4 is 77, "M". Bits already used stay on top until
        // the cast cuts them off.
        bits = bits << 6 | Base64Digit(letter);
        held += 6;
        if (held < 8) continue;
        held -= 8;
        bytes.push_back(std::uint8_t(bits >> held));
    }
    return bytes;
}

}  // namespace

Bytes ReadGltfUri(const FileSource& files, const std::string& base, std::string_view uri) {
    if (uri.starts_with("data:")) return ReadDataUri(uri);
    const std::filesystem::path folder = FolderOf(base);
    // Escapes are decoded before the path is normalized, so "%2E%2E" counts as ".." in the check
    // below.
    const std::string name = (folder / DecodePercents(uri)).lexically_normal().string();
    if (!StaysInside(name)) throw Error("the URI \"{}\" leads out of {}", uri, files.Name());
    return files.Read(name);
}

}  // namespace arshow
