/*
 * Steps every top-level tween once a frame and kills or looks up tweens by target or id. Killing
 * only marks a core, and Sweep later erases the marked ones together with those a sequence has
 * taken over. During a pass Sweep does nothing, so Advance can walk the list by index while
 * callbacks add and kill tweens. The free functions at the end forward to the current
 * application's manager.
 */
#include "engine/tween/tween_manager.h"

#include <algorithm>
#include <exception>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/tween/tween_core.h"

namespace engine {
using detail::TweenCore;

TweenManager::TweenManager(Application& app) : app_(app) {}

// Cores go without a callback: the objects their callbacks reach may already be gone.
TweenManager::~TweenManager() = default;

int32_t TweenManager::frame() const { return app_.clock().frameCount; }

void TweenManager::Add(std::shared_ptr<TweenCore> core) {
    // Advance compares this stamp with its own frame: a tween added in frame 10 is skipped by a
    // pass in frame 10 and first moves in frame 11.
    core->createdFrame = frame();
    tweens_.push_back(std::move(core));
}

void TweenManager::Advance(float scaledDt, float unscaledDt) {
    const int32_t now = frame();
    inPass_ = true;
    // Tweens made during the pass are appended and skipped: their time starts next frame.
    const std::size_t n = tweens_.size();
    for (std::size_t i = 0; i < n; ++i) {
        TweenCore* c = tweens_[i].get();  // re-read each time: callbacks may grow the list
        if (c->killed || c->parent || c->createdFrame >= now) continue;
        // Tested before the playing check, so a paused tween whose link is gone is removed too.
        if (!detail::LinkAlive(*c)) {
            detail::KillSilently(*c);
            continue;
        }
        if (!detail::IsPlayingCore(*c)) continue;
        // No time is handed over while the object is inactive, so the tween later goes on from
        // where it stood.
        if (c->linkMode == LinkMode::PauseWhileInactive && !detail::LinkActive(*c)) continue;
        double dt = static_cast<double>(c->unscaled ? unscaledDt : scaledDt) * c->timeScale;
        // An exception ends only the tween that threw. If it left the loop, inPass_ would stay
        // true and Sweep would no longer erase anything.
        try {
            detail::AdvanceCore(*c, dt);
        } catch (const std::exception& e) {
            Log::Error("tween on {} stopped: {}", detail::TargetName(*c), e.what());
            detail::KillSilently(*c);
        } catch (...) {
            Log::Error("tween on {} stopped by an unknown error", detail::TargetName(*c));
            detail::KillSilently(*c);
        }
    }
    inPass_ = false;
    Sweep();
}

void TweenManager::Sweep() {
    if (inPass_) return;
    // A core with a parent is kept alive by its sequence's item, so dropping it here doesn't end
    // it.
    std::erase_if(tweens_, [](const std::shared_ptr<TweenCore>& c) { return c->killed || c->parent; });
}

namespace {
template <class Match>
int KillMatching(std::vector<std::shared_ptr<TweenCore>>& list, bool complete, Match match) {
    // Copy first: kill callbacks may make or kill tweens.
    std::vector<std::shared_ptr<TweenCore>> hits;
    for (const auto& c : list)
        if (!c->killed && !c->parent && match(*c)) hits.push_back(c);
    int n = 0;
    for (const auto& c : hits) {
        // The callback of an earlier hit may have killed this one already, and then it isn't
        // counted.
        if (c->killed) continue;
        detail::KillCore(*c, complete);
        if (c->killed) ++n;
    }
    return n;
}
}  // namespace

int TweenManager::KillTweensOf(const Object* target, bool complete) {
    if (!target) return 0;
    int n = KillMatching(tweens_, complete, [&](const TweenCore& c) { return c.target.get() == target; });
    Sweep();
    return n;
}

int TweenManager::KillTweensById(const TweenId& id, bool complete) {
    // Two empty ids compare equal, so without this test an empty id would kill all tweens that
    // have none.
    if (std::holds_alternative<std::monostate>(id)) return 0;
    int n = KillMatching(tweens_, complete, [&](const TweenCore& c) { return c.id == id; });
    Sweep();
    return n;
}

int TweenManager::KillAll(bool complete) {
    int n = KillMatching(tweens_, complete, [](const TweenCore&) { return true; });
    Sweep();
    return n;
}

// A tween whose link is gone stays listed until the next pass, hence the LinkAlive test.
bool TweenManager::IsTweening(const Object* target, bool playingOnly) const {
    if (!target) return false;
    for (const auto& c : tweens_)
        if (!c->killed && !c->parent && c->target.get() == target && detail::LinkAlive(*c) &&
            (!playingOnly || detail::IsPlayingCore(*c)))
            return true;
    return false;
}

std::size_t TweenManager::ActiveCount() const {
    std::size_t n = 0;
    for (const auto& c : tweens_)
        if (!c->killed && !c->parent) ++n;
    return n;
}

int KillTweensOf(const Object* target, bool complete) {
    return Application::Current().tweens().KillTweensOf(target, complete);
}
int KillTweensOf(const Transform& transform, bool complete) {
    return KillTweensOf(static_cast<const Object*>(transform.sceneObject()), complete);
}
int KillTweensById(const TweenId& id, bool complete) {
    return Application::Current().tweens().KillTweensById(id, complete);
}
bool IsTweening(const Object* target, bool playingOnly) {
    return Application::Current().tweens().IsTweening(target, playingOnly);
}
bool IsTweening(const Transform& transform, bool playingOnly) {
    return IsTweening(static_cast<const Object*>(transform.sceneObject()), playingOnly);
}

}  // namespace engine
