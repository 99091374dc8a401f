/*
 * Turns template JSON into animation clips. ReadClip takes either a text, which points at a clip
 * inside a model file, or an object, whose tracks are read one by one, flattened into rows of
 * floats and checked. A clip from a model is the one its template's ClipPlayer holds, not a new
 * one.
 */
#include <nlohmann/json.hpp>

#include "animation/ClipPlayer.h"
#include "core/Error.h"
#include "scene/Catalog.h"
#include "scene/Template.h"

namespace arshow {
namespace {

void AppendValue(const JsonReader& reader, std::vector<float>& values) {
    // Each kind of value becomes plain floats: an array gives one per element, true gives 1, and a
    // text is read as a colour and gives four.
    if (reader.Value().is_array()) {
        for (const JsonReader& element : reader.Elements()) element.Read(values.emplace_back());
    } else if (reader.Value().is_boolean()) {
        values.push_back(reader.Value().get<bool>());
    } else if (reader.IsText()) {
        Color color;
        reader.Read(color);
        values.insert(values.end(), {color.r, color.g, color.b, color.a});
    } else {
        reader.Read(values.emplace_back());
    }
}

template <class T>
void ReadMember(const JsonReader& object, std::string_view key, T& value) {
    // A key that is absent leaves the member at its default, such as Linear for the interpolation.
    if (const auto member = object.Member(key)) ReadValue(*member, value);
}

std::vector<JsonReader> ElementsOf(const JsonReader& object, std::string_view key) {
    const auto member = object.Member(key);
    return member ? member->Elements() : std::vector<JsonReader>();
}

AnimationTrack ReadTrack(const JsonReader& reader) {
    constexpr std::string_view kKeys[] = {"path", "property", "interpolation", "times", "values"};
    reader.ExpectOnly(kKeys);
    AnimationTrack track;
    ReadMember(reader, "path", track.path);
    ReadMember(reader, "property", track.property);
    ReadMember(reader, "interpolation", track.interpolation);
    ReadMember(reader, "times", track.times);
    // The nesting is lost here: two times with two colours leave 8 floats, from which Width later
    // recovers 4.
    for (const JsonReader& value : ElementsOf(reader, "values")) AppendValue(value, track.values);
    track.Check();
    return track;
}

Shared<AnimationClip> ClipOfModel(const std::string& address, TemplateReader& reader) {
    // Splits at the first mark, so a clip's name may contain further ones: "a.glb#b#c" means "b#c"
    // in "a.glb".
    const std::size_t mark = address.find('#');
    if (mark == std::string::npos) throw Error(R"(The clip "{}" must be given as "file#name")", address);
    const std::string file = address.substr(0, mark);
    const std::string name = address.substr(mark + 1);
    // The clips are sought on a ClipPlayer found from the root of the loaded template; without
    // one, the error is the same as for an unknown name.
    const auto player = reader.LoadFile<Template>(file)->Root()->Find<ClipPlayer>();
    const auto clip = player ? FindClip(player->clips, name) : nullptr;
    if (!clip) throw Error("{} has no animation \"{}\"", file, name);
    return clip;
}

}  // namespace

Shared<AnimationClip> ReadClip(const Json& value, TemplateReader& reader) {
    if (value.is_string()) return ClipOfModel(value.get<std::string>(), reader);

    const JsonReader object(value, Reading::Strict, "clip");
    constexpr std::string_view kKeys[] = {"name", "loop", "tracks"};
    object.ExpectOnly(kKeys);
    const auto clip = Make<AnimationClip>();
    ReadMember(object, "name", clip->name);
    ReadMember(object, "loop", clip->loop);
    for (const JsonReader& track : ElementsOf(object, "tracks")) clip->tracks.push_back(ReadTrack(track));
    return clip;
}

}  // namespace arshow
