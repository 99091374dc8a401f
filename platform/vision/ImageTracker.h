#pragma once

#include <memory>
#include <vector>

#include "core/Picture.h"

namespace arshow {

namespace targets {
class TargetModel;
}

/// What the tracker has learnt of a picture in order to find and follow it. Never changes once made.
class TargetPicture {
public:
    /// Slow, so meant for a worker. Throws when the picture has too little detail to be tracked.
    explicit TargetPicture(const Picture& picture);
    ~TargetPicture();

    /// Width over height.
    float AspectRatio() const;

private:
    friend class ImageTracker;

    std::shared_ptr<const targets::TargetModel> model;
};

/// A target as it appears in one camera picture.
struct Sighting {
    int target = 0;
    /// The target in the camera's space, for a target one unit wide: its centre, x to its right, y to its
    /// top, and the viewer at negative z.
    Pose pose;
};

/// Finds flat pictures in camera pictures. Lost targets are searched for on the worker pool; found ones are
/// followed on the caller's thread, so a pose always belongs to the picture that was handed in.
class ImageTracker {
public:
    ImageTracker();
    ~ImageTracker();

    /// Returns the number by which sightings name the target.
    int Add(const std::shared_ptr<const TargetPicture>& target);
    void Remove(int target);
    /// How many targets may be followed at once; all of them unless this is called.
    void SetSimultaneous(int count);

    /// Takes the camera's next picture and returns the targets seen in it.
    std::vector<Sighting> Track(const CameraPicture& picture);

private:
    struct State;
    std::unique_ptr<State> state;
};

}  // namespace arshow
