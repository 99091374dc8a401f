#include "vision/ImageTracker.h"

#include <algorithm>
#include <limits>
#include <map>
#include <optional>

#include "core/WorkerPool.h"
#include "vision/image/Follower.h"
#include "vision/image/TargetSearch.h"

namespace arshow {

using namespace targets;

namespace {

// While some targets are followed the others are searched for only now and then, except just after one has
// come or gone, when more are likely to.
constexpr int kRestlessFrames = 10;
constexpr int kCalmSearchInterval = 4;

// A target that is followed moves to where a search found it only if it fits clearly better there.
constexpr double kAlmostAsGood = 0.85;

}  // namespace

TargetPicture::TargetPicture(const Picture& picture) : model(std::make_shared<TargetModel>(picture)) {}
TargetPicture::~TargetPicture() = default;

float TargetPicture::AspectRatio() const { return model->AspectRatio(); }

struct ImageTracker::State {
    /// A camera may hand in the very same picture again, which is then prepared only once.
    const Frame& FrameOf(const CameraPicture& picture);
    void Follow(const Frame& frame);
    void AdoptFinds(const Frame& frame);
    void StartSearch(const Frame& frame);
    std::vector<Find> Followed() const;
    /// The other targets that are followed in the same place as this one.
    std::vector<int> RivalsOf(int target, const Frame& frame) const;

    TargetModels targets;
    std::shared_ptr<Readout> readout = std::make_shared<Readout>();
    std::map<int, Follower> followers;  ///< Of the targets that are seen, or were a moment ago.
    int nextTarget = 0;
    std::size_t simultaneous = std::numeric_limits<int>::max();

    std::shared_ptr<TargetSearch> search;  ///< Made anew when the targets have changed.
    std::future<std::vector<Find>> finds;
    std::shared_ptr<const Picture> lastPicture;
    std::optional<Frame> lastFrame;
    int searchesUnchanged =
        0;  ///< Since the picture, the targets or those that are seen were last different.
    std::size_t seenCount = 0;
    std::uint64_t framesSinceChange = 0;
};

const Frame& ImageTracker::State::FrameOf(const CameraPicture& picture) {
    if (!lastFrame || picture.picture != lastPicture) {
        lastFrame.emplace(picture);
        lastPicture = picture.picture;
        searchesUnchanged = 0;
    }
    return *lastFrame;
}

void ImageTracker::State::Follow(const Frame& frame) {
    std::vector<int> returned;
    for (auto& [target, follower] : followers) {
        const bool wasSeen = follower.Seen();
        follower.Follow(frame);
        if (follower.Seen() && !wasSeen) returned.push_back(target);
    }
    for (const int target : returned) {
        if (!RivalsOf(target, frame).empty()) followers.erase(target);
    }
    std::erase_if(followers, [](const auto& entry) { return entry.second.HasGivenUp(); });
}

void ImageTracker::State::AdoptFinds(const Frame& frame) {
    if (!finds.valid() || finds.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
    for (const Find& find : finds.get()) {
        if (!targets.contains(find.target)) continue;
        // The find belongs to an earlier picture, and counts only if it can be followed into this one.
        Follower follower(targets.at(find.target), find.placement, find.share, readout);
        follower.Follow(frame);
        const auto present = followers.find(find.target);
        if (present != followers.end() && present->second.Share() > kAlmostAsGood * follower.Share())
            continue;
        followers.insert_or_assign(find.target, std::move(follower));
        for (const int rival : RivalsOf(find.target, frame)) followers.erase(rival);
    }
}

void ImageTracker::State::StartSearch(const Frame& frame) {
    std::vector<Find> sure = Followed();
    const bool doubts =
        std::erase_if(sure, [&](const Find& find) { return followers.at(find.target).InDoubt(); });
    if (finds.valid() || sure.size() >= std::min(simultaneous, targets.size())) return;
    const bool calm = seenCount > 0 && !doubts && framesSinceChange > kRestlessFrames;
    if (calm && framesSinceChange % kCalmSearchInterval != 0) return;
    if (!search || doubts || framesSinceChange == 0) searchesUnchanged = 0;
    if (searchesUnchanged == TargetSearch::kRound) return;  // Another would only repeat one of them.
    ++searchesUnchanged;
    if (!search) search = std::make_shared<TargetSearch>(targets);
    finds = WorkerPool::Get().Submit([search = search, frame, sure] { return search->Search(frame, sure); });
}

std::vector<Find> ImageTracker::State::Followed() const {
    std::vector<Find> followed;
    for (const auto& [target, follower] : followers) {
        if (follower.Seen()) followed.push_back({target, follower.Place(), follower.Share()});
    }
    return followed;
}

std::vector<int> ImageTracker::State::RivalsOf(int target, const Frame& frame) const {
    const auto footprint = [&](int of) {
        return Footprint(*targets.at(of), followers.at(of).Place(), frame);
    };
    std::vector<int> rivals;
    if (!followers.at(target).Seen()) return rivals;
    for (const Find& other : Followed()) {
        if (other.target != target && footprint(target).Coincides(footprint(other.target))) {
            rivals.push_back(other.target);
        }
    }
    return rivals;
}

ImageTracker::ImageTracker() : state(std::make_unique<State>()) {}
ImageTracker::~ImageTracker() = default;

int ImageTracker::Add(const std::shared_ptr<const TargetPicture>& target) {
    state->targets[state->nextTarget] = target->model;
    state->search.reset();
    return state->nextTarget++;
}

void ImageTracker::Remove(int target) {
    state->targets.erase(target);
    state->followers.erase(target);
    state->search.reset();
}

void ImageTracker::SetSimultaneous(int count) { state->simultaneous = std::max(count, 0); }

std::vector<Sighting> ImageTracker::Track(const CameraPicture& picture) {
    if (state->targets.empty() || !picture.picture || picture.picture->pixels.empty()) return {};
    const Frame& frame = state->FrameOf(picture);
    state->Follow(frame);
    state->AdoptFinds(frame);

    // Where there are too many, those that have been seen for longest stay.
    std::vector<Find> seen = state->Followed();
    std::ranges::stable_sort(seen, std::greater(),
                             [&](const Find& find) { return state->followers.at(find.target).FramesSeen(); });
    std::vector<Sighting> sightings;
    for (const Find& find : seen) {
        if (sightings.size() < state->simultaneous) {
            sightings.push_back({find.target, state->followers.at(find.target).SteadyPose()});
        } else {
            state->followers.erase(find.target);
        }
    }

    state->framesSinceChange = sightings.size() == state->seenCount ? state->framesSinceChange + 1 : 0;
    state->seenCount = sightings.size();
    state->StartSearch(frame);
    return sightings;
}

}  // namespace arshow
