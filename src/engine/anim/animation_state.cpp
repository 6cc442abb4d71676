/*
 * Moves each track's current entry forward in time and turns what the step crosses into callbacks.
 * Setting, clearing and advancing entries change the tracks at once but only append callbacks to
 * pending_; Drain then calls the listeners in that order. Listeners may call back into the state,
 * so UpdateTrack looks its track up again after each Drain instead of keeping a pointer. resets_
 * counts the Reset calls, which lets a Drain or UpdateTrack under way notice that its lists were
 * emptied.
 */
#include "engine/anim/animation_state.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"

namespace engine {

namespace {
// Frame times are floats summed in double: 60 steps of 1/60 s must reach 1 s, not fall a hair short.
constexpr double kEps = 1e-6;
// A looping entry with a tiny duration and a huge step completes at most this many cycles one by one.
constexpr int kMaxCyclesPerUpdate = 1000;
}  // namespace

TrackEntry::TrackEntry(SkeletonDataPtr data, const SkeletonAnimationData* anim, int track, bool loop_)
    : loop(loop_), data_(std::move(data)), anim_(anim), track_(track) {}

float TrackEntry::animationTime() const {
    const double dur = anim_->duration;
    if (dur <= 0) return 0;
    // With a duration of 2, a track time of 5 gives 1 for a looping entry and 2 for one that holds
    // its end.
    if (loop) return static_cast<float>(std::fmod(trackTime_, dur));
    return static_cast<float>(std::min(trackTime_, dur));
}

AnimationState::AnimationState(SkeletonDataPtr data) : data_(std::move(data)) {}
AnimationState::~AnimationState() = default;

void AnimationState::SetData(SkeletonDataPtr data) {
    // Callers may still hold these entries, so they are marked as ended before the tracks let them
    // go.
    for (auto& t : tracks_)
        if (t.current) {
            t.current->current_ = false;
            t.current->ended_ = true;
        }
    tracks_.clear();
    pending_.clear();
    data_ = std::move(data);
}

const SkeletonAnimationData* AnimationState::Find(const std::string& name, int track, const char* what) const {
    if (!data_) {
        Log::Debug("{} {}: the skeleton has no data", what, name);
        return nullptr;
    }
    // Checked before TrackAt can grow the list, so a refused number leaves the tracks as they
    // were.
    if (track < 0 || track >= kMaxTracks) {
        Log::Debug("{} {}: track {} is out of range (0 to {})", what, name, track, kMaxTracks - 1);
        return nullptr;
    }
    const SkeletonAnimationData* anim = data_->FindAnimation(name);
    if (!anim) Log::Debug("{}: skeleton {} has no animation {}", what, data_->path, name);
    return anim;
}

AnimationState::Track* AnimationState::TrackAt(int track) {
    // Asking for track 3 on an empty state makes tracks 0 to 3, the others idle. The pointer
    // answered goes stale once tracks_ grows again or is cleared.
    if (static_cast<std::size_t>(track) >= tracks_.size()) tracks_.resize(static_cast<std::size_t>(track) + 1);
    return &tracks_[static_cast<std::size_t>(track)];
}

void AnimationState::Queue(const TrackEntryPtr& e, Kind kind, const SkeletonEventData* ev) {
    Pending p{e, kind, {}};
    // The event is copied, so the queued callback does not depend on the pointer passed in.
    if (ev) p.event = *ev;
    pending_.push_back(std::move(p));
}

void AnimationState::SetCurrent(int track, TrackEntryPtr entry) {
    Track* tr = TrackAt(track);
    TrackEntryPtr old = std::move(tr->current);
    tr->current = entry;
    entry->current_ = true;
    if (old) {
        old->current_ = false;
        old->ended_ = true;
        Queue(old, Kind::Interrupt);
        Queue(old, Kind::End);
    }
    Queue(entry, Kind::Start);
}

void AnimationState::Drain() {
    // A listener that calls SetAnimation arrives here again and returns at once; the outer loop
    // calls the new callbacks after those already waiting. The inner SetAnimation therefore
    // returns before its Start is heard.
    if (draining_) return;
    draining_ = true;
    std::size_t i = 0;
    while (i < pending_.size()) {
        Pending p = pending_[i];  // callbacks may queue more and move the list
        const unsigned before = resets_;
        TrackEntry& e = *p.entry;
        switch (p.kind) {
            case Kind::Start: e.onStart.Call(e); onStart.Call(e); break;
            case Kind::Interrupt: e.onInterrupt.Call(e); onInterrupt.Call(e); break;
            case Kind::End: e.onEnd.Call(e); onEnd.Call(e); break;
            case Kind::Complete: e.onComplete.Call(e); onComplete.Call(e); break;
            case Kind::Event: e.onEvent.Call(e, p.event); onEvent.Call(e, p.event); break;
        }
        // A reset emptied the list: whatever is in it now was queued after the reset.
        if (resets_ != before) {
            // If a listener at index 3 resets the state and sets an animation, its Start sits at
            // index 0, and going on to index 4 would miss it.
            i = 0;
            continue;
        }
        ++i;
    }
    pending_.clear();
    draining_ = false;
}

TrackEntryPtr AnimationState::SetAnimation(int track, const std::string& name, bool loop) {
    const SkeletonAnimationData* anim = Find(name, track, "SetAnimation");
    if (!anim) return nullptr;
    TrackAt(track)->queue.clear();
    auto entry = std::make_shared<TrackEntry>(data_, anim, track, loop);
    SetCurrent(track, entry);
    // A listener may replace the entry during this call, so the one answered can already have
    // ended.
    Drain();
    return entry;
}

TrackEntryPtr AnimationState::AddAnimation(int track, const std::string& name, bool loop, float delay) {
    const SkeletonAnimationData* anim = Find(name, track, "AddAnimation");
    if (!anim) return nullptr;
    Track* tr = TrackAt(track);
    auto entry = std::make_shared<TrackEntry>(data_, anim, track, loop);
    TrackEntryPtr last = !tr->queue.empty() ? tr->queue.back() : tr->current;
    // On an idle track the entry becomes current and raises Start now; a positive delay only holds
    // back its time in UpdateTrack.
    if (!last) {
        entry->delay_ = std::max(0.0f, delay);
        SetCurrent(track, entry);
        Drain();
        return entry;
    }
    double d = delay;
    if (d <= 0) {
        const double dur = last->duration();
        // A queued entry has not played yet; the current one has played its track time.
        const double played = last == tr->current ? last->trackTime_ : 0;
        // The delay becomes a point in the previous entry's track time. A looping entry of
        // duration 2 that has played 5 gives 2 * (1 + 2) = 6, the end of its third cycle, and a
        // delay of -0.5 makes that 5.5. A non-looping one already holding its end at 3 gives 3, so
        // the next update switches.
        if (dur > 0) d += last->loop ? dur * (1 + std::floor(played / dur + kEps)) : std::max(dur, played);
        else d = played;
        d = std::max(0.0, d);
    }
    entry->delay_ = d;
    tr->queue.push_back(entry);
    return entry;
}

void AnimationState::ClearTrack(int track) {
    if (track < 0 || static_cast<std::size_t>(track) >= tracks_.size()) return;
    Track& tr = tracks_[static_cast<std::size_t>(track)];
    tr.queue.clear();
    if (TrackEntryPtr old = std::move(tr.current)) {
        tr.current = nullptr;
        old->current_ = false;
        old->ended_ = true;
        Queue(old, Kind::End);
    }
    Drain();
}

void AnimationState::ClearTracks() {
    const bool wasDraining = draining_;
    draining_ = true;  // one drain after every track is clear
    for (std::size_t i = 0; i < tracks_.size(); ++i) ClearTrack(static_cast<int>(i));
    // Inside a callback the flag must stay true, or the call below would start a second loop over
    // the same list.
    draining_ = wasDraining;
    Drain();
}

TrackEntryPtr AnimationState::GetCurrent(int track) const {
    if (track < 0 || static_cast<std::size_t>(track) >= tracks_.size()) return nullptr;
    return tracks_[static_cast<std::size_t>(track)].current;
}

std::string AnimationState::CurrentAnimationName(int track) const {
    TrackEntryPtr e = GetCurrent(track);
    return e ? e->animationName() : std::string();
}

std::vector<TrackEntryPtr> AnimationState::CurrentEntries() const {
    std::vector<TrackEntryPtr> out;
    for (const auto& t : tracks_)
        if (t.current) out.push_back(t.current);
    return out;
}

void AnimationState::Advance(const TrackEntryPtr& e, double d) {
    const SkeletonAnimationData& anim = *e->anim_;
    const auto& events = anim.events;
    const double dur = anim.duration;
    const bool first = !e->applied_;
    e->applied_ = true;
    const double before = e->trackTime_;
    const double now = before + d;
    e->trackTime_ = now;

    // nextEvent_ only moves forward within a cycle, so no event fires twice. The loop stops at the
    // first later event and so relies on the events being in time order.
    auto fireUpTo = [&](double local) {
        while (e->nextEvent_ < events.size() && events[e->nextEvent_].time <= local + kEps)
            Queue(e, Kind::Event, &events[e->nextEvent_++]);
    };

    if (dur <= 0) {
        // Everything of a zero-length animation happens at once: on the first update, and for a
        // looping one again on every update that moves time on.
        if (first || (e->loop && d > 0)) {
            e->nextEvent_ = 0;
            fireUpTo(0);
            Queue(e, Kind::Complete);
        }
        return;
    }
    if (!e->loop) {
        // The track time was stored above, so a finished entry keeps counting while it holds its
        // pose, and an entry queued with a longer delay still gets its turn.
        if (e->completed_) return;
        fireUpTo(std::min(now, dur));
        if (now + kEps >= dur) {
            fireUpTo(dur);
            e->completed_ = true;
            Queue(e, Kind::Complete);
        }
        return;
    }
    // Each pass closes one cycle. With duration 1 and a step from 0.75 to 2.25, the ends at 1 and
    // 2 each raise their events and a Complete, then the third pass fires events up to 0.25.
    // Landing exactly on 1 also fires the next cycle's events at 0.
    for (int n = 0;; ++n) {
        const double cycleEnd = static_cast<double>(e->cycles_ + 1) * dur;
        if (now + kEps < cycleEnd) {
            fireUpTo(now - static_cast<double>(e->cycles_) * dur);
            return;
        }
        if (n >= kMaxCyclesPerUpdate) {
            // Skip the rest silently rather than queue an unbounded number of callbacks.
            e->cycles_ = static_cast<int64_t>(std::floor(now / dur + kEps));
            e->nextEvent_ = 0;
            fireUpTo(now - static_cast<double>(e->cycles_) * dur);
            return;
        }
        fireUpTo(dur);
        Queue(e, Kind::Complete);
        ++e->cycles_;
        e->nextEvent_ = 0;
    }
}

void AnimationState::UpdateTrack(int index, double delta) {
    const unsigned resetAt = resets_;
    auto track = [&]() -> Track* {
        if (resets_ != resetAt || static_cast<std::size_t>(index) >= tracks_.size()) return nullptr;
        return &tracks_[static_cast<std::size_t>(index)];
    };
    TrackEntryPtr e = track()->current;
    double real = delta;  // state seconds still to play on this track
    while (e) {
        const double ts = e->timeScale;
        double d = real * ts;
        if (e->delay_ > 0) {
            // What is left after the wait is played in this same update. With a delay of 0.5, real
            // 0.8 and time scale 2, d is 1.6; 1.1 entry seconds remain, which is 0.55 state
            // seconds.
            e->delay_ -= d;
            if (e->delay_ > 0) return;
            d = -e->delay_;
            e->delay_ = 0;
            real = ts > 0 ? d / ts : 0;
        }
        Track* tr = track();
        TrackEntryPtr next = tr->queue.empty() ? nullptr : tr->queue.front();
        if (next) {
            // With track time 0.9, a next delay of 1 and a step of 0.3 at scale 1, the old entry
            // plays 0.1 and the new one gets the other 0.2.
            const double toSwitch = next->delay_ - e->trackTime_;
            if (toSwitch <= d + kEps) {
                const double adv = std::max(0.0, toSwitch);
                Advance(e, adv);
                Drain();  // the old entry's last callbacks see it still current
                tr = track();
                if (!tr || tr->current != e) return;
                real = std::max(0.0, real - (ts > 0 ? adv / ts : 0));
                // A listener changed the queue, so the choice of the next entry is made again with
                // the time that remains.
                if (tr->queue.empty() || tr->queue.front() != next) continue;
                tr->queue.erase(tr->queue.begin());
                // The wait has been served; left in place, it would hold the entry back again as
                // the current one.
                next->delay_ = 0;
                SetCurrent(index, next);
                Drain();
                tr = track();
                if (!tr || tr->current != next) return;
                e = next;
                continue;
            }
        }
        Advance(e, d);
        return;
    }
}

void AnimationState::Update(float delta) {
    if (updating_) {
        Log::Debug("animation state: an update from inside its own update is ignored");
        return;
    }
    // The destructor clears the flag even if a listener throws, so later updates are not refused.
    struct Guard {
        bool& flag;
        ~Guard() { flag = false; }
    } guard{updating_};
    updating_ = true;
    const double d = (delta > 0 ? static_cast<double>(delta) : 0.0) * std::max(0.0f, timeScale);
    // The size is read on each pass because listeners may add tracks or empty the list.
    for (std::size_t i = 0; i < tracks_.size(); ++i) UpdateTrack(static_cast<int>(i), d);
    Drain();
}

void AnimationState::Reset() {
    for (auto& t : tracks_)
        if (t.current) {
            t.current->current_ = false;
            t.current->ended_ = true;
        }
    tracks_.clear();
    pending_.clear();
    onStart.Clear();
    onInterrupt.Clear();
    onEnd.Clear();
    onComplete.Clear();
    onEvent.Clear();
    timeScale = 1;
    // An UpdateTrack under way compares this count and stops, even if a listener has since filled
    // the same track again.
    ++resets_;
}

}  // namespace engine
