/*
 * Makes one clip for each animation of the file and one track for each channel that drives
 * something known. TargetFor decides from the channel's path and the node's object which property
 * is driven and how wide it is; ReadTrack then copies the sampler's numbers, converts them to our
 * space and checks their shape.
 */
#include "import/GltfClips.h"

#include "render/MeshRenderer.h"

namespace arshow {
namespace {

/// What a channel drives.
struct Target {
    std::string property;
    /// Of one element of the accessor, and of one value of the track.
    std::size_t elementWidth = 0;
    std::size_t valueWidth = 0;
    /// Takes an element into our space.
    Vector4 signs{1};
};

/// Nothing for a path that an extension adds, or for weights where nothing morphs.
std::optional<Target> TargetFor(const std::string& path, const SceneObject& object) {
    // Sending ones through the conversion functions yields the sign of each part: (1, 1, -1) for
    // positions and (-1, -1, 1, 1) for rotations. Scales keep their signs, since mirroring an axis
    // does not change a size along it.
    if (path == "translation") return Target{"position", 3, 3, Vector4(FromGltfVector(Vector3(1)), 1)};
    if (path == "rotation") return Target{"rotation", 4, 4, FromGltfRotation(Vector4(1))};
    if (path == "scale") return Target{"scale", 3, 3};
    const auto renderer = object.Find<SkinnedMeshRenderer>();
    if (path != "weights" || !renderer || renderer->morphWeights.empty()) return std::nullopt;
    // The accessor holds single numbers, but a key needs one for each morph weight: with 3
    // weights, 4 linear keys take 12 elements.
    return Target{"SkinnedMeshRenderer.morphWeights", 1, renderer->morphWeights.size()};
}

Interpolation InterpolationOf(const std::string& name) {
    if (name == "STEP") return Interpolation::Step;
    // Any other name, also an empty one, counts as linear.
    return name == "CUBICSPLINE" ? Interpolation::CubicSpline : Interpolation::Linear;
}

AnimationTrack ReadTrack(GltfFile& file, GltfAccessors& accessors, const tinygltf::AnimationSampler& sampler,
                         const std::string& path, const Target& target) {
    const GltfNumbers& times = accessors.Read(sampler.input, {1});
    const GltfNumbers& values = accessors.Read(sampler.output, {target.elementWidth});
    // The track copies numbers that the accessors keep as well, so the copy is charged separately.
    file.Spend(times.values.size() + values.values.size() + path.size(), sizeof(float));

    AnimationTrack track{path, target.property, InterpolationOf(sampler.interpolation), times.values,
                         values.values};
    // The remainder finds the part within its element: for positions, indices 2, 5, 8 and so on
    // are negated. The tangents of a cubic spline are elements of the same kind and change sign
    // alike.
    for (std::size_t at = 0; at < track.values.size(); ++at)
        track.values[at] *= target.signs[int(at % values.width)];
    track.Check();
    if (track.Width() != target.valueWidth) throw Error("a sampler's output does not match its input");
    return track;
}

}  // namespace

std::vector<Shared<AnimationClip>> ReadGltfClips(GltfFile& file, GltfAccessors& accessors,
                                                 const std::vector<GltfNode>& nodes) {
    std::vector<Shared<AnimationClip>> clips;
    for (const tinygltf::Animation& animation : file.Model().animations) {
        const auto clip = Make<AnimationClip>();
        // Each animation adds a clip, even one without tracks, so the number of clips so far is
        // the animation's index.
        clip->name = animation.name.empty() ? fmt::format("Animation{}", clips.size()) : animation.name;
        for (const tinygltf::AnimationChannel& channel : animation.channels) {
            if (channel.target_node == kNoIndex) continue;
            const GltfNode& node = ElementAt(nodes, channel.target_node, "node");
            const auto& sampler = ElementAt(animation.samplers, channel.sampler, "animation sampler");
            // A node without an object, or a path without a target, costs the clip that track but
            // does not fail the import.
            const auto target = node.object ? TargetFor(channel.target_path, *node.object) : std::nullopt;
            if (target) clip->tracks.push_back(ReadTrack(file, accessors, sampler, node.path, *target));
        }
        clips.push_back(clip);
    }
    return clips;
}

}  // namespace arshow
