/*
 * Turns calls on tween handles into changes of a shared TweenCore. The makers wrap a getter and a
 * setter in a plugin, give it to a new core that is added to the application's tween manager, and
 * return a handle holding only a weak pointer. Settings write fields of the core at once, playback
 * controls go on to the functions of tween_core, and the sequence calls lay child cores out along
 * a timeline. Handle calls go through Lock(), so they do nothing once the tween is killed or
 * freed. Plugins read no value until Capture runs at the start of the tween.
 */
#include "engine/tween/tween.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/tween/tween_core.h"

namespace engine {
using detail::TweenCore;

namespace {

// Arithmetic of the value types a tween can carry.
float Add(float a, float b) { return a + b; }
float Sub(float a, float b) { return a - b; }
float Mul(float a, float s) { return a * s; }
Vec2 Add(Vec2 a, Vec2 b) { return a + b; }
Vec2 Sub(Vec2 a, Vec2 b) { return a - b; }
Vec2 Mul(Vec2 a, float s) { return a * s; }
Vec3 Add(Vec3 a, Vec3 b) { return a + b; }
Vec3 Sub(Vec3 a, Vec3 b) { return a - b; }
Vec3 Mul(Vec3 a, float s) { return a * s; }
Color Add(Color a, Color b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }
// The result is a change, not a colour to show: channels may be negative and must not be clamped,
// or fades towards darker values would stop working.
Color Sub(Color a, Color b) { return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a}; }
Color Mul(Color a, float s) { return {a.r * s, a.g * s, a.b * s, a.a * s}; }

// Moves one value from a captured start to an end, computing start + (end - start) * e through the
// Add, Sub and Mul overloads above. Another value type needs those three overloads declared before
// this class.
template <class T>
class ValuePlugin final : public detail::TweenPlugin {
public:
    ValuePlugin(std::function<T()> get, std::function<void(T)> set, T end)
        : get_(std::move(get)), set_(std::move(set)), endArg_(end) {}

    // Runs once, when the tween first starts. Rewinding does not capture again, so a restarted
    // tween goes back to this same start. A relative tween that starts at 3 with an end argument
    // of 5 ends at 8; without a getter it starts from T{}.
    void Capture(bool relative) override {
        start_ = get_ ? get_() : T{};
        end_ = relative ? Add(start_, endArg_) : endArg_;
    }

    void Apply(float e, int loop, bool incremental) override {
        if (!set_) return;
        T v;
        // The loop number is added to the eased part, so loop 2 at e 0.5 of a move from 0 to 10
        // gives 0 + 10 * 2.5 = 25. Loop 1 at e 0 gives 10, just where loop 0 ended.
        if (incremental && loop > 0) v = Add(start_, Mul(Sub(end_, start_), static_cast<float>(loop) + e));
        else if (e == 1) v = end_;  // exact ends, whatever the float error of start + change
        else if (e == 0) v = start_;
        else v = Add(start_, Mul(Sub(end_, start_), e));
        set_(v);
    }

private:
    std::function<T()> get_;
    std::function<void(T)> set_;
    // The end as the caller gave it, kept apart from end_ because for a relative tween it is only
    // an offset until Capture adds the start.
    T endArg_;
    T start_{};
    T end_{};
};

// A path of offsets from where the value stood, walked at even speed, starting and ending at 0.
class SwingPlugin final : public detail::TweenPlugin {
public:
    using MakePath = std::function<std::vector<Vec3>()>;
    SwingPlugin(std::function<Vec3()> get, std::function<void(Vec3)> set, MakePath makePath)
        : get_(std::move(get)), set_(std::move(set)), makePath_(std::move(makePath)) {}

    // The relative flag is ignored, as the points are offsets already. The path is built here and
    // not in the maker, so a shake draws its random numbers when it starts. The zero points added
    // at both ends turn n swings into n + 2 points.
    void Capture(bool) override {
        origin_ = get_ ? get_() : Vec3{};
        path_.clear();
        path_.push_back({});
        for (const Vec3& p : makePath_()) path_.push_back(p);
        path_.push_back({});
    }

    void Apply(float e, int, bool) override {
        if (!set_) return;
        // Both ends write the captured origin itself, so no rounding error is left behind. An ease
        // that overshoots 0..1 also lands here, which keeps the index below within the path.
        if (e >= 1 || e <= 0 || path_.size() < 2) {
            set_(origin_);
            return;
        }
        // Points are evenly spaced in e. Three swings make 5 points, so e 0.6 gives x 2.4: segment
        // 2, 40% of the way from path_[2] to path_[3]. The min keeps k + 1 valid should x round up
        // to the last point.
        float x = e * static_cast<float>(path_.size() - 1);
        std::size_t k = std::min(static_cast<std::size_t>(x), path_.size() - 2);
        float f = x - static_cast<float>(k);
        set_(origin_ + Vec3::Lerp(path_[k], path_[k + 1], f));
    }

private:
    std::function<Vec3()> get_;
    std::function<void(Vec3)> set_;
    MakePath makePath_;
    Vec3 origin_;
    std::vector<Vec3> path_;
};

// Vibrato is per second, so 10 over 0.25 s is 2.5, rounded to 3 swings. Negative input counts as
// 0. The lower bound of 1 matters to the callers, which divide by the result; the upper one limits
// the size of the path.
int Swings(float duration, int vibrato) {
    long n = std::lround(static_cast<double>(std::max(vibrato, 0)) * std::max(duration, 0.0f));
    return static_cast<int>(std::clamp(n, 1L, 10000L));
}

std::vector<Vec3> ShakePath(float duration, Vec3 strength, int vibrato, float randomness, bool fadeOut) {
    const int n = Swings(duration, vibrato);
    randomness = std::clamp(randomness, 0.0f, 180.0f);
    std::vector<Vec3> out;
    out.reserve(static_cast<std::size_t>(n));
    // With no randomness the swings go corner to corner (+strength, -strength, ...).
    float angle = randomness > 0 ? Random::Range(0.0f, 360.0f) : 45.0f;
    for (int i = 0; i < n; ++i) {
        // Half a turn sends each swing to the opposite side of the last one, and the random part
        // bends it by up to `randomness` degrees either way.
        if (i > 0) angle += 180.0f + (randomness > 0 ? Random::Range(-randomness, randomness) : 0.0f);
        float rad = angle * Mathf::Deg2Rad;
        // Scaling by the square root of 2 and clamping turns the circle into a square: at 45
        // degrees both factors reach 1, so each axis gets its full strength. At 0 degrees they are
        // 1 and 0. The z axis shares the factor of x.
        float cx = std::clamp(std::cos(rad) * 1.41421356f, -1.0f, 1.0f);
        float cy = std::clamp(std::sin(rad) * 1.41421356f, -1.0f, 1.0f);
        // Four swings fade as 1, 0.75, 0.5, 0.25. The last one is still visible; the return to
        // zero is the point that Capture appends.
        float fade = fadeOut ? static_cast<float>(n - i) / static_cast<float>(n) : 1.0f;
        out.push_back(Vec3::Scale(strength, Vec3(cx, cy, cx)) * fade);
    }
    return out;
}

// Even swings go towards the punch and odd ones past the start by the share `elasticity`, all
// fading. A punch of 10 with elasticity 0.5 and four swings visits 10, -3.75, 5, -1.25. With
// elasticity 0 the odd swings only come back to the start.
std::vector<Vec3> PunchPath(Vec3 punch, float duration, int vibrato, float elasticity) {
    const int n = Swings(duration, vibrato);
    elasticity = std::clamp(elasticity, 0.0f, 1.0f);
    std::vector<Vec3> out;
    out.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        float fade = static_cast<float>(n - i) / static_cast<float>(n);
        float side = (i % 2 == 0) ? 1.0f : -elasticity;
        out.push_back(punch * (side * fade));
    }
    return out;
}

template <class T>
Tween MakeTo(std::function<T()> getter, std::function<void(T)> setter, T end, float duration) {
    return detail::NewValueTween(std::make_unique<ValuePlugin<T>>(std::move(getter), std::move(setter), end), duration,
                                 nullptr);
}

}  // namespace

namespace detail {

std::shared_ptr<TweenCore> NewCore(bool sequence) {
    auto c = std::make_shared<TweenCore>();
    c->isSequence = sequence;
    if (sequence) c->ease = Ease::Linear;
    // Handles hold weak pointers, so without this the core would be freed as soon as the maker
    // returned.
    Application::Current().tweens().Add(c);
    return c;
}

// The plugin may be null: the core then still runs its time, loops and callbacks but writes no
// value. A negative duration becomes 0. A target given here also becomes the link.
Tween NewValueTween(std::unique_ptr<TweenPlugin> plugin, float duration, Object* target) {
    auto c = NewCore(false);
    c->duration = std::max(0.0f, duration);
    c->plugin = std::move(plugin);
    if (target) {
        c->target = target;
        SetLinkFrom(*c, target);
    }
    return TweenAccess::Make(std::move(c));
}

}  // namespace detail

// ---- Tween handle -------------------------------------------------------------------------

std::shared_ptr<TweenCore> Tween::Lock() const {
    auto c = core_.lock();
    // Something may still hold a core for a while after its kill, so an unexpired pointer is not
    // enough to call the tween alive.
    if (c && c->killed) return nullptr;
    return c;
}

bool Tween::IsActive() const { return Lock() != nullptr; }
bool Tween::IsPlaying() const {
    auto c = Lock();
    return c && detail::IsPlayingCore(*c);
}
bool Tween::IsComplete() const {
    auto c = Lock();
    return c && c->completed;
}
bool Tween::IsBackwards() const {
    auto c = Lock();
    return c && c->backwards;
}
// A tween of 0.5 s loops that has played 1.2 s answers 1.2 with loops and 0.2 without. On a yoyo's
// way back the time within the loop still counts up from 0, because only the value is mirrored.
float Tween::Elapsed(bool includeLoops) const {
    auto c = Lock();
    if (!c) return 0;
    if (includeLoops) return static_cast<float>(c->pos);
    return static_cast<float>(c->rendered ? c->shown.inner : 0.0);
}
float Tween::Duration(bool includeLoops) const {
    auto c = Lock();
    if (!c) return 0;
    if (!includeLoops) return static_cast<float>(c->duration);
    // Endless is stored as -1, so the product below would come out negative.
    if (c->loops < 0) return std::numeric_limits<float>::infinity();
    return static_cast<float>(c->duration * c->loops);
}
float Tween::Delay() const {
    auto c = Lock();
    return c ? static_cast<float>(c->delay) : 0.0f;
}
int Tween::CompletedLoops() const {
    auto c = Lock();
    if (!c || !c->rendered) return 0;
    // A finished tween still shows its last loop: after three loops `loop` is 2 and `done` is set,
    // which makes 3.
    return c->shown.done ? c->shown.loop + 1 : c->shown.loop;
}
Object* Tween::Target() const {
    auto c = Lock();
    return c ? c->target.get() : nullptr;
}

Tween& Tween::SetEase(Ease ease) {
    if (auto c = Lock()) c->ease = ease;
    return *this;
}
Tween& Tween::SetLoops(int loops, LoopType type) {
    if (auto c = Lock()) {
        if (c->parent && loops < 0) {
            Log::Warning("tween on {}: endless loops inside a sequence play once", detail::TargetName(*c));
            loops = 1;
        }
        // Any negative count becomes -1 and 0 becomes 1, so a stored count is either endless or at
        // least one loop.
        c->loops = loops == 0 ? 1 : (loops < 0 ? -1 : loops);
        c->loopType = type;
    }
    return *this;
}
Tween& Tween::SetDelay(float seconds) {
    if (auto c = Lock()) c->delay = std::max(0.0f, seconds);
    return *this;
}
Tween& Tween::SetUpdate(bool unscaled) {
    if (auto c = Lock()) c->unscaled = unscaled;
    return *this;
}
Tween& Tween::SetTimeScale(float scale) {
    // Direction is a separate flag set by PlayBackwards, so a negative scale is held at 0, where
    // the tween stands still.
    if (auto c = Lock()) c->timeScale = std::max(0.0f, scale);
    return *this;
}
Tween& Tween::SetAutoKill(bool autoKill) {
    if (auto c = Lock()) c->autoKill = autoKill;
    return *this;
}
Tween& Tween::SetRelative(bool relative) {
    if (auto c = Lock()) {
        // The end value has been worked out by Capture by then, so the flag has nothing left to
        // act on.
        if (c->started) Log::Debug("tween on {}: SetRelative after it started does nothing", detail::TargetName(*c));
        else c->relative = relative;
    }
    return *this;
}
// Both SetId overloads write the same field, so the later call replaces the earlier id, whatever
// its kind.
Tween& Tween::SetId(int id) {
    if (auto c = Lock()) c->id = id;
    return *this;
}
Tween& Tween::SetId(std::string id) {
    if (auto c = Lock()) c->id = std::move(id);
    return *this;
}
Tween& Tween::SetTarget(Object* target) {
    if (auto c = Lock()) {
        c->target = target;
        // This lets SetTarget and SetLink be called in either order: a link chosen by SetLink is
        // kept, and otherwise the link follows the target.
        if (!c->explicitLink) detail::SetLinkFrom(*c, target);
    }
    return *this;
}
Tween& Tween::SetLink(SceneObject* obj, LinkMode mode) {
    if (auto c = Lock()) {
        // Set for a null object too. SetLink(nullptr) therefore cuts the tween loose from its
        // target's life, and a later SetTarget does not link it again.
        c->explicitLink = true;
        c->linkMode = mode;
        detail::SetLinkFrom(*c, obj);
    }
    return *this;
}

// Each event has one slot: setting it again replaces the earlier function, and an empty function
// clears it.
#define BISTRO_TWEEN_CALLBACK(Name, field)              \
    Tween& Tween::Name(std::function<void()> fn) {      \
        if (auto c = Lock()) c->field = std::move(fn);  \
        return *this;                                   \
    }
BISTRO_TWEEN_CALLBACK(OnStart, onStart)
BISTRO_TWEEN_CALLBACK(OnPlay, onPlay)
BISTRO_TWEEN_CALLBACK(OnPause, onPause)
BISTRO_TWEEN_CALLBACK(OnUpdate, onUpdate)
BISTRO_TWEEN_CALLBACK(OnStepComplete, onStepComplete)
BISTRO_TWEEN_CALLBACK(OnComplete, onComplete)
BISTRO_TWEEN_CALLBACK(OnRewind, onRewind)
BISTRO_TWEEN_CALLBACK(OnKill, onKill)
#undef BISTRO_TWEEN_CALLBACK

Tween& Tween::Pause() {
    if (auto c = Lock()) detail::PauseCore(*c);
    return *this;
}
Tween& Tween::Play() {
    if (auto c = Lock()) detail::PlayCore(*c);
    return *this;
}
Tween& Tween::TogglePause() {
    if (auto c = Lock()) {
        if (c->paused) detail::PlayCore(*c);
        else detail::PauseCore(*c);
    }
    return *this;
}
Tween& Tween::PlayForward() {
    if (auto c = Lock()) detail::SetDirectionCore(*c, false);
    return *this;
}
Tween& Tween::PlayBackwards() {
    if (auto c = Lock()) detail::SetDirectionCore(*c, true);
    return *this;
}
Tween& Tween::Restart(bool includeDelay) {
    if (auto c = Lock()) detail::RestartCore(*c, includeDelay);
    return *this;
}
Tween& Tween::Rewind(bool includeDelay) {
    if (auto c = Lock()) detail::RewindCore(*c, includeDelay);
    return *this;
}
Tween& Tween::Goto(float seconds, bool andPlay) {
    if (auto c = Lock()) detail::GotoCore(*c, seconds, andPlay);
    return *this;
}
// The false leaves the kill to the autoKill setting, whereas Kill(true) ends the tween whatever
// that setting says.
void Tween::Complete() {
    if (auto c = Lock()) detail::CompleteCore(*c, false);
}
void Tween::Kill(bool complete) {
    if (auto c = Lock()) detail::KillCore(*c, complete);
}

// ---- Sequence -----------------------------------------------------------------------------

namespace {

// Checks whether a tween may become a step of seq and, if so, claims it. The refusals come before
// any change to the parent, so a refused tween goes on by itself. Call it before Place or Shift,
// which do no checks.
bool Adopt(TweenCore& seq, const Tween& t, const char* how) {
    if (seq.started || seq.rendered) {
        Log::Warning("sequence: {} after it started does nothing", how);
        return false;
    }
    auto child = detail::TweenAccess::Core(t);
    if (!child) {
        Log::Debug("sequence: {} of an empty tween", how);
        return false;
    }
    // Walks from this sequence up through the ones around it. Putting an outer sequence into its
    // own inner one would close a ring of parents, and walks such as the one in Alive would never
    // end.
    for (TweenCore* p = &seq; p; p = p->parent)
        if (p == child.get()) {
            Log::Warning("sequence: {} of itself or its own sequence", how);
            return false;
        }
    if (child->parent) {
        Log::Warning("sequence: {} of a tween that is already in a sequence", how);
        return false;
    }
    // A delay that has begun to count is enough to refuse: the tween has already been advanced on
    // its own.
    if (child->started || child->rendered || child->delayElapsed > 0) {
        Log::Warning("sequence: {} of a tween that already runs", how);
        return false;
    }
    // A slot on the timeline needs a finite length.
    if (child->loops < 0) {
        Log::Warning("sequence: endless loops of a step on {} play once", detail::TargetName(*child));
        child->loops = 1;
    }
    child->parent = &seq;
    // Once it has a parent the child refuses its own Play, so a pause set earlier could not be
    // lifted and it would read as not playing.
    child->paused = false;
    return true;
}

void Place(TweenCore& seq, double at, std::shared_ptr<TweenCore> child) {
    // The length has to be read before `child` is moved into the list. The sequence grows only if
    // the step reaches past its end: 1 s placed at 0.5 in a 2 s sequence leaves it at 2 s.
    double end = at + detail::SlotLength(*child);
    seq.items.push_back({at, std::move(child), nullptr});
    seq.duration = std::max(seq.duration, end);
    seq.lastAt = at;
}

// Opens a gap at the front. lastAt is not moved here; both callers set it to 0 afterwards.
void Shift(TweenCore& seq, double by) {
    for (auto& it : seq.items) it.at += by;
    seq.duration += by;
}

}  // namespace

Sequence Sequence::Create() { return detail::TweenAccess::MakeSequence(detail::NewCore(true)); }

Sequence& Sequence::Append(Tween t) {
    // The end is that of the longest step so far, not of the last one added: after Append of 1 s
    // and Join of 3 s, the next Append starts at 3 s.
    if (auto c = Lock(); c && Adopt(*c, t, "Append")) Place(*c, c->duration, detail::TweenAccess::Core(t));
    return *this;
}
Sequence& Sequence::Join(Tween t) {
    if (auto c = Lock(); c && Adopt(*c, t, "Join")) Place(*c, c->lastAt, detail::TweenAccess::Core(t));
    return *this;
}
Sequence& Sequence::Prepend(Tween t) {
    if (auto c = Lock(); c && Adopt(*c, t, "Prepend")) {
        auto child = detail::TweenAccess::Core(t);
        Shift(*c, detail::SlotLength(*child));
        // Placed first in the list, not just at time 0: the sort at startup keeps the list order
        // of equal times, so this step stays ahead of others at 0.
        c->items.insert(c->items.begin(), {0, child, nullptr});
        c->lastAt = 0;
    }
    return *this;
}
Sequence& Sequence::Insert(float at, Tween t) {
    if (auto c = Lock(); c && Adopt(*c, t, "Insert")) Place(*c, std::max(0.0f, at), detail::TweenAccess::Core(t));
    return *this;
}
Sequence& Sequence::AppendInterval(float seconds) {
    if (auto c = Lock()) {
        if (c->started || c->rendered) {
            Log::Warning("sequence: AppendInterval after it started does nothing");
        } else {
            // An interval has no item, only length. Keeping its start in lastAt lets a following
            // Join begin together with the interval.
            c->lastAt = c->duration;
            c->duration += std::max(0.0f, seconds);
        }
    }
    return *this;
}
Sequence& Sequence::PrependInterval(float seconds) {
    if (auto c = Lock()) {
        if (c->started || c->rendered) {
            Log::Warning("sequence: PrependInterval after it started does nothing");
        } else {
            Shift(*c, std::max(0.0f, seconds));
            c->lastAt = 0;
        }
    }
    return *this;
}
Sequence& Sequence::AppendCallback(std::function<void()> fn) {
    if (auto c = Lock()) {
        if (c->started || c->rendered) {
            Log::Warning("sequence: AppendCallback after it started does nothing");
        } else {
            // A callback takes no time, so a step appended next starts at the same moment, after
            // it in list order.
            c->items.push_back({c->duration, nullptr, std::move(fn)});
            c->lastAt = c->duration;
        }
    }
    return *this;
}
Sequence& Sequence::InsertCallback(float at, std::function<void()> fn) {
    if (auto c = Lock()) {
        if (c->started || c->rendered) {
            Log::Warning("sequence: InsertCallback after it started does nothing");
        } else {
            double when = std::max(0.0f, at);
            c->items.push_back({when, nullptr, std::move(fn)});
            // A callback past the end lengthens the sequence, or the play head would never reach
            // it.
            c->duration = std::max(c->duration, when);
            c->lastAt = when;
        }
    }
    return *this;
}

// ---- Makers -------------------------------------------------------------------------------

Tween To(std::function<float()> getter, std::function<void(float)> setter, float endValue, float duration) {
    return MakeTo<float>(std::move(getter), std::move(setter), endValue, duration);
}
Tween To(std::function<Vec2()> getter, std::function<void(Vec2)> setter, Vec2 endValue, float duration) {
    return MakeTo<Vec2>(std::move(getter), std::move(setter), endValue, duration);
}
Tween To(std::function<Vec3()> getter, std::function<void(Vec3)> setter, Vec3 endValue, float duration) {
    return MakeTo<Vec3>(std::move(getter), std::move(setter), endValue, duration);
}
Tween To(std::function<Color()> getter, std::function<void(Color)> setter, Color endValue, float duration) {
    return MakeTo<Color>(std::move(getter), std::move(setter), endValue, duration);
}

Tween Shake(std::function<Vec3()> getter, std::function<void(Vec3)> setter, float duration, Vec3 strength,
            int vibrato, float randomness, bool fadeOut) {
    // Copies the settings for a later call from Capture; nothing is drawn or built yet.
    auto path = [=] { return ShakePath(duration, strength, vibrato, randomness, fadeOut); };
    Tween t = detail::NewValueTween(std::make_unique<SwingPlugin>(std::move(getter), std::move(setter), path),
                                    duration, nullptr);
    // The path is meant to be walked at even speed; the default ease would crowd the swings
    // together at the beginning.
    t.SetEase(Ease::Linear);
    return t;
}

Tween Punch(std::function<Vec3()> getter, std::function<void(Vec3)> setter, Vec3 punch, float duration, int vibrato,
            float elasticity) {
    auto path = [=] { return PunchPath(punch, duration, vibrato, elasticity); };
    Tween t = detail::NewValueTween(std::make_unique<SwingPlugin>(std::move(getter), std::move(setter), path),
                                    duration, nullptr);
    t.SetEase(Ease::Linear);
    return t;
}

Tween Timer(Object* target, float seconds) {
    // With no plugin there is no value to write, while delay, loops, callbacks and the link work
    // as for other tweens.
    Tween t = detail::NewValueTween(nullptr, seconds, target);
    t.SetEase(Ease::Linear);
    return t;
}

}  // namespace engine
