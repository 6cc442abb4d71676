// Owns every running tween and advances them once per frame (frame step 5, after the routines).
// Lists that change during a pass are safe: tweens made during it wait for the next pass, and
// tweens killed during it are only marked and swept after it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace engine {

class Application;
class Object;
class Transform;

namespace detail {
struct TweenCore;
}

// A tween's id for KillTweensById: nothing, a whole number or a text.
using TweenId = std::variant<std::monostate, int, std::string>;

class TweenManager {
public:
    explicit TweenManager(Application& app);
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // One pass: scaled tweens advance by scaledDt, unscaled ones by unscaledDt.
    void Advance(float scaledDt, float unscaledDt);

    // Kills the running tweens whose target is exactly this object (a tween of an image's colour
    // targets the image, a move targets the moved object). complete: jump each to its end first,
    // running its end callbacks. Answers how many were killed. Tweens inside sequences are only
    // reached through their sequence.
    int KillTweensOf(const Object* target, bool complete = false);
    int KillTweensById(const TweenId& id, bool complete = false);
    int KillAll(bool complete = false);
    // A live (not killed) tween targets this object; with playingOnly it must also be playing.
    bool IsTweening(const Object* target, bool playingOnly = false) const;
    // Live top-level tweens and sequences.
    std::size_t ActiveCount() const;

    // For the tween system: a new top-level tween; it first advances in the frame after this one.
    void Add(std::shared_ptr<detail::TweenCore> core);
    int32_t frame() const;

private:
    void Sweep();

    Application& app_;
    std::vector<std::shared_ptr<detail::TweenCore>> tweens_;  // creation order
    bool inPass_ = false;
    bool dirty_ = false;
};

// Shorthands over the current application's manager.
int KillTweensOf(const Object* target, bool complete = false);
// The tweens a transform shortcut made: their target is the transform's object.
int KillTweensOf(const Transform& transform, bool complete = false);
int KillTweensById(const TweenId& id, bool complete = false);
bool IsTweening(const Object* target, bool playingOnly = false);
bool IsTweening(const Transform& transform, bool playingOnly = false);

}  // namespace engine
