/*
 * Plays other tweens at set places along one clock, forwards or backwards. Append and Join hand a
 * tween to the timeline, which takes it off its own clock, notes its start and grows to cover it.
 * Show turns the share of a loop into a time, undoes the parts that lie later, then seeks those
 * already reached. All adding must be over before the first Show.
 */
#include "animation/Sequence.h"

#include <algorithm>
#include <cmath>
#include <ranges>

#include "animation/TweenState.h"
#include "core/Error.h"

namespace arshow {

class Sequence::Timeline final : public TweenState {
public:
    explicit Timeline(Owner owner) : TweenState(owner, 0), owner(std::move(owner)) { ease = Ease::Linear; }

    /// What is added from now on starts when all before it has ended.
    void BeginGroup() { groupStart = seconds; }

    void Add(const std::shared_ptr<TweenState>& tween) {
        if (!tween || tween->sequenced || !tween->IsActive()) return;
        if (started) throw Error("A sequence cannot be added to once it has started");
        // Were a sequence that is a part of another still to grow, it could come to hold itself.
        if (sequenced || tween.get() == this) throw Error("A sequence must be whole before it joins another");
        tween->sequenced = true;
        // A part without an end would make the length of the sequence infinite.
        if (tween->loops == kForever) tween->loops = 1;
        parts.push_back({tween, groupStart});
        // The part's length is measured here, so its delay and loops must be set before. Parts of
        // 1 and 2 seconds in one group make the next group start at 2.
        seconds = std::max(seconds, groupStart + float(tween->TotalSeconds()));
    }

    Tween Interval(float length) const {
        return StartTween(owner, length, [] { return [](float) {}; });
    }

    const Owner owner;

private:
    struct Part {
        std::shared_ptr<TweenState> tween;
        float start = 0;
        bool entered = false;
        bool done = false;
    };

    void Show(double loop, float share) override {
        started = true;
        // A new loop first settles the last one. With Yoyo, going from loop 0 to 1 completes the
        // forward run, and going from 1 to 2 takes the parts back; the other types do both. The -1
        // lies before every start, so even parts at 0 are undone.
        if (loop > shownLoop) {
            const bool yoyo = loopType == LoopType::Yoyo;
            if (!yoyo || std::fmod(shownLoop, 2) == 0) MoveForwardsTo(seconds);
            if (!yoyo || std::fmod(loop, 2) == 0) MoveBackTo(-1);
        }
        shownLoop = loop;
        const float time = share * seconds;
        MoveBackTo(time);
        MoveForwardsTo(time);
    }

    /// Undoes the parts that lie after `time`, the last one first.
    void MoveBackTo(float time) {
        // In reverse, so that where two parts move the same value, the start of the earlier one is
        // written last.
        for (Part& part : std::views::reverse(parts)) {
            if (!part.entered || !part.tween->IsActive()) continue;
            if (time < part.start + float(part.tween->TotalSeconds())) part.done = false;
            if (time >= part.start) continue;
            part.entered = false;
            part.tween->Seek(-1);
        }
    }

    void MoveForwardsTo(float time) {
        for (Part& part : parts) {
            // Starts never decrease along the list, so the remaining parts lie later too. A
            // completion call may also have ended the sequence midway.
            if (!IsActive() || time < part.start) return;
            if (part.done || !part.tween->IsActive()) continue;
            part.entered = true;
            const double total = part.tween->TotalSeconds();
            // At the end the exact total is passed, since a difference of rounded floats might
            // fall short of it.
            part.done = part.tween->Seek(time < part.start + float(total) ? time - part.start : total);
            // The part is not marked as ended, so it can be rewound and report again in a later
            // loop.
            if (part.done) part.tween->ReportCompletion();
        }
    }

    std::vector<Part> parts;
    float groupStart = 0;
    double shownLoop = 0;
    bool started = false;
};

Sequence::Sequence(Owner owner) : Tween(std::make_shared<Timeline>(std::move(owner))) {}

Sequence& Sequence::Append(const Tween& tween) {
    if (const auto timeline = LockTimeline()) timeline->BeginGroup();
    return Join(tween);
}

Sequence& Sequence::Join(const Tween& tween) {
    if (const auto timeline = LockTimeline()) timeline->Add(tween.state.lock());
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    const auto timeline = LockTimeline();
    return timeline ? Append(timeline->Interval(seconds)) : *this;
}

Sequence& Sequence::AppendCallback(Action call) {
    const auto timeline = LockTimeline();
    // A pause of no length, with the call as its completion; it is not made once the sequence's
    // owner has ended.
    return timeline ? Append(timeline->Interval(0).OnComplete(timeline->owner, std::move(call))) : *this;
}

std::shared_ptr<Sequence::Timeline> Sequence::LockTimeline() const {
    return std::dynamic_pointer_cast<Timeline>(state.lock());
}

}  // namespace arshow
