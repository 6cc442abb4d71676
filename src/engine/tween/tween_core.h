// Inside the tween system: the state of one tween or sequence and the moves that drive it.
// Game code uses tween.h; this header is for the tween files and their tests only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/object.h"
#include "engine/tween/tween.h"

namespace engine {
class Component;
}

namespace engine::detail {

// What a value tween writes: reads its start value once, then is told the eased progress.
class TweenPlugin {
public:
    virtual ~TweenPlugin() = default;
    virtual void Capture(bool relative) = 0;
    // progress: eased, 0 at the loop's start and 1 at its end; loop: index of the loop shown.
    virtual void Apply(float progress, int loop, bool incremental) = 0;
};

struct TweenCore;

struct SequenceItem {
    double at = 0;
    std::shared_ptr<TweenCore> tween;  // or
    std::function<void()> callback;
};

// Where on its timeline a tween stands: loop index and time within it.
struct TweenPlace {
    int loop = 0;
    double inner = 0;
    bool done = false;
};

enum class LinkKind : uint8_t { None, SceneObject, Component };
// A control called from inside the tween's own pass, carried out when the pass is over.
enum class PendingMove : uint8_t {
    None, Complete, CompleteAndKill, Restart, RestartNoDelay, Rewind, RewindNoDelay, Goto, GotoAndPlay
};

struct TweenCore {
    bool isSequence = false;

    // Settings.
    double duration = 0;  // one loop
    double delay = 0;
    int loops = 1;        // -1: forever
    LoopType loopType = LoopType::Restart;
    Ease ease = kDefaultEase;
    float timeScale = 1;
    bool unscaled = false;
    bool autoKill = true;
    bool relative = false;

    // State.
    double pos = 0;        // after the delay, over all loops
    double delayElapsed = 0;
    bool delayDone = false;
    bool started = false;  // start values read
    bool rendered = false; // shown at least once since the start (or the last rewind)
    TweenPlace shown;
    bool completed = false;
    bool backwards = false;
    bool paused = false;
    bool killed = false;
    bool playPending = true;  // OnPlay still due for the first play
    bool rendering = false;
    PendingMove pending = PendingMove::None;
    double pendingTime = 0;
    int32_t createdFrame = 0;

    // As a step of a sequence.
    TweenCore* parent = nullptr;
    double localPos = 0;   // place within its slot, delay included
    bool touched = false;  // placed by its sequence at least once

    // Target and link.
    Ref<Object> target;
    bool explicitLink = false;
    LinkKind linkKind = LinkKind::None;
    Ref<SceneObject> linkObject;
    Ref<Component> linkComponent;
    LinkMode linkMode = LinkMode::KillOnDestroy;
    TweenId id;

    std::function<void()> onStart, onPlay, onPause, onUpdate, onStepComplete, onComplete, onRewind, onKill;

    std::unique_ptr<TweenPlugin> plugin;  // value tweens; null for timers and sequences

    // Sequences.
    std::vector<SequenceItem> items;
    double lastAt = 0;  // start of the last thing added, where Join puts the next
    double head = 0;    // the children's time last shown
};

// Grants the tween files access to handles' insides.
struct TweenAccess {
    static Tween Make(std::shared_ptr<TweenCore> c) { return Tween(std::move(c)); }
    static Sequence MakeSequence(std::shared_ptr<TweenCore> c) { return Sequence(std::move(c)); }
    static std::shared_ptr<TweenCore> Core(const Tween& t) { return t.Lock(); }
};

// A new core, registered with the current application's manager.
std::shared_ptr<TweenCore> NewCore(bool sequence);
Tween NewValueTween(std::unique_ptr<TweenPlugin> plugin, float duration, Object* target);

// Time comparisons allow this much per second of length, so float frame sums land on time.
double TimeTolerance(double seconds);
double TotalLength(const TweenCore& c);     // all loops, no delay; infinity when endless
double SlotLength(const TweenCore& c);      // as a sequence step: delay and all loops
bool LinkAlive(const TweenCore& c);         // the link (if any) is neither gone nor being destroyed
bool LinkActive(const TweenCore& c);        // the link's object is active in the hierarchy
bool Alive(const TweenCore& c);             // not killed, and neither it nor a parent lost its link
std::string TargetName(const TweenCore& c);
void SetLinkFrom(TweenCore& c, Object* obj);

// The moves. dt is already scaled by update mode and time scale.
void AdvanceCore(TweenCore& c, double dt);
void CompleteCore(TweenCore& c, bool thenKill);
void KillCore(TweenCore& c, bool complete);
void KillSilently(TweenCore& c);
void RewindCore(TweenCore& c, bool includeDelay);
void RestartCore(TweenCore& c, bool includeDelay);
void GotoCore(TweenCore& c, double seconds, bool andPlay);
void PauseCore(TweenCore& c);
void PlayCore(TweenCore& c);
void SetDirectionCore(TweenCore& c, bool backwards);
bool IsPlayingCore(const TweenCore& c);

}  // namespace engine::detail
