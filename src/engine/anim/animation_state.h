// The playback state of one skeleton: numbered tracks, each playing one animation entry with more
// queued behind it, and the callbacks the game listens to.
//
// When callbacks fire (per entry first, then the state-wide ones; always outside the state's own
// bookkeeping, so a callback may set, add or clear animations):
//  - Start: the entry became its track's current entry: inside SetAnimation, inside AddAnimation
//    on an empty track, or during Update when a queued entry takes over. Listeners added to an entry
//    after SetAnimation returned therefore miss its Start; the state-wide Start sees every one.
//  - Interrupt: the entry was current and another entry replaced it.
//  - End: the entry was current and stops being current for good: replaced (SetAnimation, or a
//    queued entry taking over) or cleared (ClearTrack, ClearTracks). It fires right after the
//    replacement, so the track's current entry is already the new one. A non-looping entry that
//    reaches its end does NOT end: it stays current, holding its last pose. Entries that were queued
//    but never became current get no callbacks at all.
//  - Complete: the animation reached its end: a looping entry at the end of every cycle, a
//    non-looping entry once, on the update that reaches its duration.
//  - Event: the update crossed a timed event of the animation (an event at time t fires on the
//    update that goes from before t to t or past it; at 0 on the entry's first update, and for a
//    looping entry again at the start of each cycle). Events of a cycle fire before its Complete.
//
// Queued entries (AddAnimation): with delay <= 0 the entry starts when the entry before it ends
// its animation (a looping one: the end of the cycle under way when it was queued), moved earlier
// by -delay; with delay > 0 it starts that many seconds after the entry before it started. The
// switch happens inside the update that reaches it: the old entry's events and Complete up to that
// point fire first (with the old entry still current), then Interrupt and End of the old entry and
// Start of the new one, which plays the rest of the update's time.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/listeners.h"
#include "engine/anim/skeleton_data.h"

namespace engine {

class AnimationState;

class TrackEntry {
public:
    int trackIndex() const { return track_; }
    const std::string& animationName() const { return anim_->name; }
    const SkeletonAnimationData& animation() const { return *anim_; }
    float duration() const { return anim_->duration; }
    // Seconds this entry has played (after its delay).
    float trackTime() const { return static_cast<float>(trackTime_); }
    // The time inside the animation: wrapped for a looping entry, held at the end otherwise.
    float animationTime() const;
    // Seconds still to wait before it plays (a queued entry: after the previous entry's start).
    float delay() const { return static_cast<float>(delay_); }
    // Has reached the animation's end at least once.
    bool isComplete() const { return trackTime_ + 1e-6 >= anim_->duration; }
    // True while it is its track's current entry.
    bool isCurrent() const { return current_; }
    bool ended() const { return ended_; }

    bool loop = false;
    float timeScale = 1;

    Listeners<TrackEntry&> onStart, onInterrupt, onEnd, onComplete;
    Listeners<TrackEntry&, const SkeletonEventData&> onEvent;

    TrackEntry(SkeletonDataPtr data, const SkeletonAnimationData* anim, int track, bool loop);

private:
    friend class AnimationState;
    SkeletonDataPtr data_;  // keeps the animation alive as long as the handle
    const SkeletonAnimationData* anim_;
    int track_;
    double trackTime_ = 0;
    double delay_ = 0;
    bool applied_ = false;    // has had an update (events at 0 fire on the first)
    bool completed_ = false;  // a non-looping entry has raised its Complete
    int64_t cycles_ = 0;      // cycles a looping entry has completed
    std::size_t nextEvent_ = 0;  // first event of the running cycle not yet fired
    bool current_ = false;
    bool ended_ = false;
};

using TrackEntryPtr = std::shared_ptr<TrackEntry>;

class AnimationState {
public:
    explicit AnimationState(SkeletonDataPtr data = nullptr);
    ~AnimationState();
    AnimationState(const AnimationState&) = delete;
    AnimationState& operator=(const AnimationState&) = delete;

    // New data clears every track without callbacks.
    void SetData(SkeletonDataPtr data);
    const SkeletonDataPtr& data() const { return data_; }

    // Plays the animation on the track now, replacing the current entry and anything queued.
    // Unknown names (or no data, or a bad track) log and answer null, changing nothing.
    TrackEntryPtr SetAnimation(int track, const std::string& name, bool loop);
    // Queues the animation behind the track's last entry (see the header comment for the delay).
    TrackEntryPtr AddAnimation(int track, const std::string& name, bool loop, float delay = 0);
    void ClearTrack(int track);
    void ClearTracks();

    TrackEntryPtr GetCurrent(int track) const;
    // The current animation's name on the track, empty when it plays nothing.
    std::string CurrentAnimationName(int track = 0) const;
    int trackCount() const { return static_cast<int>(tracks_.size()); }
    // The entries now current, by track.
    std::vector<TrackEntryPtr> CurrentEntries() const;
    // Calls f(const TrackEntry&) with each of them, in the same order, making no list.
    template <class F>
    void ForEachCurrent(F&& f) const {
        for (const Track& t : tracks_)
            if (t.current) f(static_cast<const TrackEntry&>(*t.current));
    }

    // Advances every track by delta seconds (times the state's time scale).
    void Update(float delta);

    // Drops tracks, queued callbacks and listeners without firing anything, and sets the time scale
    // back to 1: the state as a re-initialised skeleton starts with it.
    void Reset();

    float timeScale = 1;
    Listeners<TrackEntry&> onStart, onInterrupt, onEnd, onComplete;
    Listeners<TrackEntry&, const SkeletonEventData&> onEvent;

    // Track numbers above this are refused (a typo must not grow thousands of tracks).
    static constexpr int kMaxTracks = 32;

private:
    enum class Kind { Start, Interrupt, End, Complete, Event };
    struct Pending {
        TrackEntryPtr entry;
        Kind kind;
        SkeletonEventData event;
    };
    struct Track {
        TrackEntryPtr current;
        std::vector<TrackEntryPtr> queue;
    };

    const SkeletonAnimationData* Find(const std::string& name, int track, const char* what) const;
    Track* TrackAt(int track);
    void SetCurrent(int track, TrackEntryPtr entry);
    void Queue(const TrackEntryPtr& e, Kind kind, const SkeletonEventData* ev = nullptr);
    void Drain();
    // Moves the entry's time on by d (entry seconds), queueing events and Complete.
    void Advance(const TrackEntryPtr& e, double d);
    void UpdateTrack(int index, double delta);

    SkeletonDataPtr data_;
    std::vector<Track> tracks_;
    std::vector<Pending> pending_;
    bool draining_ = false;
    bool updating_ = false;
    unsigned resets_ = 0;
};

}  // namespace engine
