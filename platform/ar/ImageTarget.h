#pragma once

#include "ar/ArSession.h"
#include "ar/MotionFusion.h"
#include "vision/ImageTracker.h"

namespace arshow {

class ImageTarget;

/// Tracks the image targets that name it. The first one found defines the world for as long as it is seen:
/// its centre is the origin, x goes to its right, y to its top, and its width is its scale. Then another that
/// is seen takes over. With the device's motion, the first one found defines the world for good, and the
/// world stays put while no picture is in view.
class ImageTargetTracker final : public FrameTracker {
public:
    void SetSimultaneous(int count) { pictures.SetSimultaneous(count); }

    std::optional<Pose> Track(const CameraPicture& picture, const std::optional<Pose>& motion) override;
    void Announce() override;

private:
    friend class ImageTarget;

    struct Entry {
        int id = 0;
        Ref<ImageTarget> target;
        float scale = 1;
        /// In the latest picture, as a sighting has it.
        std::optional<Pose> seen;

        /// The same in the world's units.
        Pose InCamera() const {
            const Pose& pose = seen.value();
            return {pose.position * scale, pose.rotation};
        }
    };

    void Add(Ref<ImageTarget> target, const std::shared_ptr<const TargetPicture>& picture, float scale);
    void Look(const CameraPicture& picture);
    /// The target that defines the world, if it is seen.
    const Entry* ChooseAnchor();

    ImageTracker pictures;
    std::vector<Entry> entries;
    std::optional<int> anchor;
    std::optional<MotionFusion> fusion;
    Pose cameraPose;
};

enum class ActiveWhen { Tracked, OnceTracked };

/// A picture to be found. Its object takes the picture's pose and, once it has loaded, is active as
/// `activeWhen` says; the events are raised whether it is active or not.
class ImageTarget final : public Component {
public:
    /// Reads and learns a picture file in the background, then raises `loaded` once. A picture that is
    /// missing, broken or has too little detail fails to load, and Failure() says why. A scale that is not
    /// positive counts as 1.
    void Load(const Ref<ImageTargetTracker>& tracker, const std::string& address, float scale);
    /// Fails to load, on a later frame, as a picture that cannot be read does.
    void Refuse();

    /// Width over height; nothing until it has loaded.
    std::optional<float> AspectRatio() const { return aspectRatio; }
    bool IsTracked() const { return tracked; }
    /// Why it did not load.
    const std::string& Failure() const { return failure; }

    ActiveWhen activeWhen = ActiveWhen::Tracked;
    Event<bool> loaded;
    Event<> found;
    Event<> lost;

private:
    friend class ImageTargetTracker;

    void SetTracked(bool now);

    std::optional<float> aspectRatio;
    bool tracked = false;
    std::string failure;
};

}  // namespace arshow
