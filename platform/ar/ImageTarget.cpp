/*
 * Learns pictures and turns their sightings into poses for the camera and the targets. Load()
 * learns a picture in the background and adds it to the tracker. For each camera picture Track()
 * notes the sightings, chooses the anchor and works out the camera's pose; Announce() then uses
 * what Track() left to place the targets and raise their events.
 */
#include "ar/ImageTarget.h"

#include <algorithm>

#include "media/Pictures.h"
#include "scene/Background.h"
#include "scene/World.h"

namespace arshow {

void ImageTargetTracker::Add(Ref<ImageTarget> target, const std::shared_ptr<const TargetPicture>& picture,
                             float scale) {
    entries.push_back({pictures.Add(picture), std::move(target), scale});
}

std::optional<Pose> ImageTargetTracker::Track(const CameraPicture& picture,
                                              const std::optional<Pose>& motion) {
    Look(picture);
    const Entry* seenAnchor = ChooseAnchor();
    if (seenAnchor && motion) {
        if (!fusion) fusion.emplace(seenAnchor->scale);
        fusion->Add(*motion, seenAnchor->seen.value());
    }

    // Once there is a fusion, the motion alone gives the pose, so the camera goes on moving while
    // the anchor is out of view.
    if (fusion && motion) {
        cameraPose = fusion->CameraPose(*motion);
    } else if (seenAnchor) {
        // A sighting is the picture in the camera's space, so its inverse is the camera in the
        // picture's world. With a scale of 0.5, a picture 2 widths away is 1 unit away.
        cameraPose = seenAnchor->InCamera().Inverse();
    } else {
        return {};
    }
    return cameraPose;
}

void ImageTargetTracker::Look(const CameraPicture& picture) {
    for (Entry& entry : entries) {
        entry.seen.reset();
        // The id is lost with the entry, so the picture is removed before the entry is erased.
        // Both come before the new sightings, whose lookup counts on finding an entry.
        if (!entry.target.Lives()) pictures.Remove(entry.id);
    }
    std::erase_if(entries, [](const Entry& entry) { return !entry.target.Lives(); });
    for (const Sighting& sighting : pictures.Track(picture)) {
        std::ranges::find(entries, sighting.target, &Entry::id)->seen = sighting.pose;
    }
}

const ImageTargetTracker::Entry* ImageTargetTracker::ChooseAnchor() {
    auto entry = std::ranges::find_if(entries, [this](const Entry& e) { return e.seen && e.id == anchor; });
    // The present anchor keeps its role while it is seen. Another may take over only without a
    // fusion, because a fusion has learnt where this one picture hangs.
    if (entry == entries.end() && !fusion) {
        entry = std::ranges::find_if(entries, [](const Entry& e) { return e.seen.has_value(); });
    }
    if (entry == entries.end()) return nullptr;
    anchor = entry->id;
    return &*entry;
}

void ImageTargetTracker::Announce() {
    for (const Entry& entry : entries) {
        if (!entry.seen || !entry.target.Lives()) continue;
        // The anchor defines the world and so sits at its origin; the others go from the camera's
        // space into the world through the camera's pose.
        entry.target->Self()->SetWorldPose(entry.id == anchor ? Pose() : cameraPose * entry.InCamera());
    }
    // Losses come first, so that what two pictures share ends up shown when one takes over from the other.
    const Ref<ArSession> session = Self()->FindAbove<ArSession>();
    for (const bool seen : {false, true}) {
        for (const Entry& entry : entries) {
            // Checked before each target, because a listener to the one before may have stopped
            // the session.
            if (session->State() != SessionState::Running) return;
            if (entry.seen.has_value() == seen && entry.target.Lives()) entry.target->SetTracked(seen);
        }
    }
}

void ImageTarget::Load(const Ref<ImageTargetTracker>& tracker, const std::string& address, float scale) {
    using Learnt = std::shared_ptr<const TargetPicture>;
    const auto learn = [path = PathOf(address)]() -> Learnt {
        return std::make_shared<const TargetPicture>(DecodePicture(ReadFile(path), path));
    };
    InBackground(this, learn, [this, tracker, scale](const Outcome<Learnt>& outcome) {
        if (!tracker.Lives()) return;
        Self()->SetActive(false);
        if (outcome.value) {
            aspectRatio = (*outcome.value)->AspectRatio();
            tracker->Add(this, *outcome.value, scale > 0 ? scale : 1);
        } else {
            failure = outcome.failure;
        }
        loaded.Raise(outcome.value.has_value());
    });
}

void ImageTarget::Refuse() {
    // Deferred, so that the caller can still add a listener to `loaded` after this call.
    World::Get().CallAfter(this, 0, [this] {
        Self()->SetActive(false);
        loaded.Raise(false);
    });
}

void ImageTarget::SetTracked(bool now) {
    if (tracked == now) return;
    tracked = now;
    // The object is switched before the event, so listeners find it in its new state. With
    // OnceTracked it stays active after a loss; a target never yet found does not get here with
    // false, so it stays hidden.
    Self()->SetActive(tracked || activeWhen == ActiveWhen::OnceTracked);
    (tracked ? found : lost).Raise();
}

}  // namespace arshow
