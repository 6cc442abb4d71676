#include "engine/anim/skeleton_animator.h"

#include "engine/anim/animator.h"
#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"

namespace engine {

SkeletonAnimator::SkeletonAnimator() {
    // The Animator's clock drives it; its own per-frame advance stays off.
    autoUpdate = false;
}

void SkeletonAnimator::LateUpdate() { Follow(); }

void SkeletonAnimator::Follow() {
    Animator* animator = GetComponent<Animator>();
    if (!animator || !animator->hasState() || !skeletonData()) return;
    AnimationState& st = state();
    const AnimatorClip& clip = animator->currentClip();  // nothing below changes it before its last use
    TrackEntryPtr entry = st.GetCurrent(0);
    // A restart, a new state, a re-initialised state (entry gone) or a swapped clip plays anew.
    if (!following_ || animator->stateSerial() != followedSerial_ || clip.name != followedClip_ || !entry) {
        const bool changed = !following_ || animator->stateSerial() != followedSerial_ || clip.name != followedClip_;
        following_ = true;
        followedSerial_ = animator->stateSerial();
        followedClip_ = clip.name;
        if (!HasAnimation(clip.name)) {
            if (changed) Log::Debug("skeleton on {}: {} has no animation {} for the animator's state {}", skeletonOwnerName(),
                                    skeletonData()->path, clip.name, animator->currentStateName());
            if (entry) st.ClearTrack(0);
            return;
        }
        entry = st.SetAnimation(0, clip.name, clip.loop);
        if (!entry) return;
    }
    const double behind = static_cast<double>(animator->stateTime()) - entry->trackTime();
    if (behind > 0 && !freeze) {
        const float scale = st.timeScale;
        st.timeScale = 1;
        st.Update(static_cast<float>(behind));
        st.timeScale = scale;
    }
}


}  // namespace engine
