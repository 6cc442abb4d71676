/*
 * Runs calls from the game at once and holds answers from the phone side in one queue until
 * DeliverDue reaches their frame and time. Calls to classes and to the activity meet in Dispatch,
 * which tells a missing target or method from a method that returned nothing; the typed wrappers
 * then turn that into a plain value. DeliverDue has to run once per frame, since its own call
 * count is the clock that frame delays are measured by.
 */
#include "engine/phone/java_bridge.h"

#include <charconv>
#include <cmath>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/settings.h"
#include "engine/phone/ad_network.h"
#include "engine/phone/cloud_storage.h"
#include "engine/phone/desktop_activity.h"
#include "engine/phone/desktop_billing.h"
#include "engine/phone/share_sheet.h"

namespace engine {

std::string JavaText(const JavaValue& v) {
    if (auto* s = std::get_if<std::string>(&v)) return *s;
    if (auto* i = std::get_if<int>(&v)) return std::to_string(*i);
    // A truth value becomes a word, not 1 or 0; a value that holds nothing falls through to "".
    if (auto* b = std::get_if<bool>(&v)) return *b ? "true" : "false";
    return {};
}

void JavaClass::Define(const std::string& method, Method fn) { methods_[method] = std::move(fn); }

bool JavaClass::HasMethod(const std::string& method) const { return methods_.count(method) > 0; }

// An empty optional means that there is no such method, while an optional holding an empty
// JavaValue means that it ran and returned nothing. Callers rely on the difference to report
// success.
std::optional<JavaValue> JavaClass::Invoke(const std::string& method, const JavaValue& arg) {
    auto it = methods_.find(method);
    if (it == methods_.end()) return std::nullopt;
    // A copy: the method may redefine itself while it runs.
    Method fn = it->second;
    // A name defined with a null function still counts as a method: it does nothing and the call
    // succeeds.
    return fn ? fn(arg) : JavaValue{};
}

JavaClass* JavaClass::StaticField(const std::string&) { return nullptr; }

float SettingSeconds(Application& app, const std::string& key, float fallback) {
    std::string text = app.settings().GetString(key, "");
    if (text.empty()) return fallback;
    float v = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    // The whole text has to be used up, so "1.5s" is refused although from_chars reads 1.5 from
    // it. The isfinite test is needed because from_chars also accepts "inf" and "nan", and nan
    // would pass the v < 0 test.
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(v) || v < 0) {
        Log::Warning("setting {} = \"{}\" is not a number of seconds; using {}", key, text, fallback);
        return fallback;
    }
    return v;
}

JavaBridge::JavaBridge(Application& app) : app_(app) {
    billing_ = std::make_unique<DesktopBilling>(*this);
    share_ = std::make_unique<ShareSheet>(*this);
    desktopActivity_ = std::make_unique<DesktopActivity>(*this);
    ads_ = std::make_unique<AdNetwork>(*this);
    cloud_ = std::make_unique<CloudStorage>(*this);
    // A plain pointer for lookup by name; billing_ keeps the ownership.
    builtIn_[DesktopBilling::kClassName] = billing_.get();
}

JavaBridge::~JavaBridge() = default;

void JavaBridge::RegisterClass(const std::string& className, std::unique_ptr<JavaClass> cls) {
    if (!cls) {
        UnregisterClass(className);
        return;
    }
    // Destroys a class registered earlier under this name, so a pointer that FindClass returned
    // for it must not be used afterwards.
    registered_[className] = std::move(cls);
}

void JavaBridge::UnregisterClass(const std::string& className) {
    registered_.erase(className);
    builtIn_.erase(className);
}

JavaClass* JavaBridge::FindClass(const std::string& className) const {
    if (auto it = registered_.find(className); it != registered_.end()) return it->second.get();
    if (auto it = builtIn_.find(className); it != builtIn_.end()) return it->second;
    return nullptr;
}

// Null brings back the desktop activity, which stays alive behind any override.
void JavaBridge::SetActivity(std::unique_ptr<JavaClass> activity) { activityOverride_ = std::move(activity); }

JavaClass* JavaBridge::activity() const {
    return activityOverride_ ? activityOverride_.get() : static_cast<JavaClass*>(desktopActivity_.get());
}

std::optional<JavaValue> JavaBridge::Dispatch(JavaClass* target, const std::string& where, const std::string& method,
                                              const JavaValue& arg) {
    if (!target) {
        Log::Debug("java call {}.{}: no such class or object", where, method);
        return std::nullopt;
    }
    std::optional<JavaValue> result = target->Invoke(method, arg);
    if (!result) Log::Debug("java call {}.{}: no such method", where, method);
    return result;
}

std::optional<JavaValue> JavaBridge::DispatchStatic(const std::string& className, const std::string& method,
                                                    const JavaValue& arg) {
    return Dispatch(FindClass(className), className, method, arg);
}

std::optional<JavaValue> JavaBridge::DispatchActivity(const std::string& method, const JavaValue& arg) {
    return Dispatch(activity(), "activity", method, arg);
}

namespace {
// A text result counts as 0, even "5": nothing is parsed. A missing method gives 0 as well, so
// callers cannot tell the two apart.
int AsInt(const std::optional<JavaValue>& r) {
    if (!r) return 0;
    if (auto* i = std::get_if<int>(&*r)) return *i;
    if (auto* b = std::get_if<bool>(&*r)) return *b ? 1 : 0;
    return 0;
}
// Any nonzero number is true, but a text is false, even "true".
bool AsBool(const std::optional<JavaValue>& r) {
    if (!r) return false;
    if (auto* b = std::get_if<bool>(&*r)) return *b;
    if (auto* i = std::get_if<int>(&*r)) return *i != 0;
    return false;
}
}  // namespace

bool JavaBridge::CallStatic(const std::string& className, const std::string& method, const JavaValue& arg) {
    // True says that the method was found and ran, not what it returned: a method that answers
    // false still gives true here.
    return DispatchStatic(className, method, arg).has_value();
}

std::string JavaBridge::CallStaticReturnText(const std::string& className, const std::string& method,
                                             const JavaValue& arg) {
    auto r = DispatchStatic(className, method, arg);
    return r ? JavaText(*r) : std::string();
}

int JavaBridge::CallStaticReturnInt(const std::string& className, const std::string& method, const JavaValue& arg) {
    return AsInt(DispatchStatic(className, method, arg));
}

bool JavaBridge::CallStaticReturnBool(const std::string& className, const std::string& method, const JavaValue& arg) {
    return AsBool(DispatchStatic(className, method, arg));
}

bool JavaBridge::CallOnStaticField(const std::string& className, const std::string& field, const std::string& method,
                                   const JavaValue& arg) {
    JavaClass* cls = FindClass(className);
    if (!cls) {
        Log::Debug("java call {}.{}.{}: no such class", className, field, method);
        return false;
    }
    // A field that holds nothing passes null on, and Dispatch logs it and reports the call as
    // failed.
    return Dispatch(cls->StaticField(field), className + "." + field, method, arg).has_value();
}

bool JavaBridge::CallActivity(const std::string& method, const JavaValue& arg) {
    return DispatchActivity(method, arg).has_value();
}

std::string JavaBridge::CallActivityReturnText(const std::string& method, const JavaValue& arg) {
    auto r = DispatchActivity(method, arg);
    return r ? JavaText(*r) : std::string();
}

int JavaBridge::CallActivityReturnInt(const std::string& method, const JavaValue& arg) {
    return AsInt(DispatchActivity(method, arg));
}

bool JavaBridge::CallActivityReturnBool(const std::string& method, const JavaValue& arg) {
    return AsBool(DispatchActivity(method, arg));
}

void JavaBridge::Schedule(Entry e, AnswerDelay delay) {
    // pass_ counts the frames begun so far, so pass_ + 1 is the next frame even when scheduled from
    // inside DeliverDue itself.
    e.dueFrame = pass_ + static_cast<uint64_t>(delay.frames < 1 ? 1 : delay.frames);
    // Both limits have to be met. An answer scheduled in pass 10 at time 5.0 with {1, 0.5} waits
    // for pass 11 and for time 5.5, whichever comes later. Negative seconds count as 0.
    e.dueTime = app_.clock().unscaledTime + (delay.seconds > 0 ? delay.seconds : 0);
    queue_.push_back(std::move(e));
}

void JavaBridge::SendLater(std::string objectName, std::string method, MethodArg arg, AnswerDelay delay) {
    Entry e;
    e.objectName = std::move(objectName);
    e.method = std::move(method);
    e.arg = std::move(arg);
    Schedule(std::move(e), delay);
}

void JavaBridge::Later(std::function<void()> fn, AnswerDelay delay) {
    // A null function must not be queued: Deliver would take an entry without fn for a message to
    // an object named "".
    if (!fn) return;
    Entry e;
    e.fn = std::move(fn);
    Schedule(std::move(e), delay);
}

void JavaBridge::Deliver(Entry& e) {
    if (e.fn) {
        e.fn();
        return;
    }
    // Looked up on delivery, not when the answer was scheduled, so an object that became active in
    // between receives it.
    SceneObject* target = app_.scenes().FindActive(e.objectName);
    if (!target) {
        // The phone does not wait for the object; its answer is lost.
        Log::Debug("phone answer {} to {} dropped: no such active object", e.method, e.objectName);
        return;
    }
    target->Invoke(e.method, e.arg);
}

void JavaBridge::DeliverDue(std::vector<InputEvent>& frameInput) {
    // Counted before anything is delivered, so an answer that a handler schedules for one frame
    // ahead falls in the next pass, not this one.
    ++pass_;
    // The extra microsecond lets an answer go out in this frame when rounding alone puts its due
    // time just past the clock.
    const double now = app_.clock().unscaledTime + 1e-6;
    std::deque<Entry> keep;
    std::vector<Entry> due;
    // Sorted into two lists before any handler runs, because handlers add to queue_ and that would
    // invalidate this loop's iterators. Both lists keep scheduling order, and an entry with a long
    // delay does not hold up those behind it.
    for (auto& e : queue_) {
        if (e.dueFrame <= pass_ && e.dueTime <= now) due.push_back(std::move(e));
        else keep.push_back(std::move(e));
    }
    // Handlers may schedule more; those land behind what is still waiting.
    queue_ = std::move(keep);
    // These entries have already left queue_, so a handler that asks for pendingAnswers does not
    // count itself or the rest of this batch.
    for (auto& e : due) Deliver(e);
    // After the answers, so that an ad's opened event comes before the end of even a zero-length ad.
    ads_->TakeInput(frameInput);
}

}  // namespace engine
