// The phone application's Java side, stood in by C++ objects: game code calls methods of named
// Java classes with one argument, and the phone answers later, on the main loop, by calling methods
// by name on named scene objects. Everything runs on the main thread.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/input.h"

namespace engine {

class Application;
class DesktopBilling;
class DesktopActivity;
class AdNetwork;
class CloudStorage;
class ShareSheet;

// A value crossing the bridge: nothing, a whole number, a truth value or a text.
using JavaValue = std::variant<std::monostate, int, bool, std::string>;

// The text of a value (a number as decimal digits), or "" when it holds nothing.
std::string JavaText(const JavaValue& v);

// A Java-side class stood in by C++: its methods by name, and objects kept in its static fields
// (an activity class keeps the running activity in "Instance").
class JavaClass {
public:
    using Method = std::function<JavaValue(const JavaValue& arg)>;

    virtual ~JavaClass() = default;

    // Adds or replaces a method.
    void Define(const std::string& method, Method fn);
    bool HasMethod(const std::string& method) const;
    // Runs a method; empty when the class has no method of that name.
    std::optional<JavaValue> Invoke(const std::string& method, const JavaValue& arg);
    // The object a static field holds, or null. Default: none.
    virtual JavaClass* StaticField(const std::string& field);

private:
    std::map<std::string, Method> methods_;
};

// When a scheduled answer is due: not before frames frames have begun (at least one) and not before
// seconds of unscaled time have passed.
struct AnswerDelay {
    int frames = 1;
    float seconds = 0;
};

class JavaBridge {
public:
    explicit JavaBridge(Application& app);
    ~JavaBridge();
    JavaBridge(const JavaBridge&) = delete;
    JavaBridge& operator=(const JavaBridge&) = delete;

    // Adds a class under its Java name, replacing any class of that name (the desktop stand-ins too).
    void RegisterClass(const std::string& className, std::unique_ptr<JavaClass> cls);
    void UnregisterClass(const std::string& className);
    // The class of that name, or null.
    JavaClass* FindClass(const std::string& className) const;
    // The current activity (methods the engine's player activity offers); replaceable for tests.
    void SetActivity(std::unique_ptr<JavaClass> activity);
    JavaClass* activity() const;

    // Static method calls. An unknown class or method writes a debug line and answers false, "" or 0.
    bool CallStatic(const std::string& className, const std::string& method, const JavaValue& arg = {});
    std::string CallStaticReturnText(const std::string& className, const std::string& method, const JavaValue& arg = {});
    int CallStaticReturnInt(const std::string& className, const std::string& method, const JavaValue& arg = {});
    bool CallStaticReturnBool(const std::string& className, const std::string& method, const JavaValue& arg = {});
    // A method of the object a class keeps in a static field (the running activity in "Instance").
    // False when the class, the field's object or the method is missing: the caller sees the failure.
    bool CallOnStaticField(const std::string& className, const std::string& field, const std::string& method,
                           const JavaValue& arg = {});
    // Methods of the current activity (JSON texts, whole numbers or nothing as argument).
    bool CallActivity(const std::string& method, const JavaValue& arg = {});
    std::string CallActivityReturnText(const std::string& method, const JavaValue& arg = {});
    int CallActivityReturnInt(const std::string& method, const JavaValue& arg = {});
    bool CallActivityReturnBool(const std::string& method, const JavaValue& arg = {});

    // An answer from the phone: method(arg) on the active object of that name, on a later frame.
    void SendLater(std::string objectName, std::string method, MethodArg arg = {}, AnswerDelay delay = {});
    // Work the phone side runs on a later frame (the ad network's events).
    void Later(std::function<void()> fn, AnswerDelay delay = {});
    // Scheduled answers not yet delivered.
    std::size_t pendingAnswers() const { return queue_.size(); }

    // Frame step 1: runs what is due, in scheduling order; answers scheduled meanwhile wait for a
    // later frame. A phone screen in front of the game (a showing ad) takes the frame's pointer and
    // key input first, so the game below does not see it.
    void DeliverDue(std::vector<InputEvent>& frameInput);

    // The desktop stand-ins.
    DesktopBilling& billing() { return *billing_; }
    DesktopActivity& desktopActivity() { return *desktopActivity_; }
    AdNetwork& ads() { return *ads_; }
    CloudStorage& cloud() { return *cloud_; }
    ShareSheet& share() { return *share_; }
    Application& app() { return app_; }

private:
    struct Entry {
        uint64_t dueFrame = 0;
        double dueTime = 0;
        std::string objectName;
        std::string method;
        MethodArg arg;
        std::function<void()> fn;
    };
    void Schedule(Entry e, AnswerDelay delay);
    void Deliver(Entry& e);
    std::optional<JavaValue> Dispatch(JavaClass* target, const std::string& where, const std::string& method,
                                      const JavaValue& arg);
    std::optional<JavaValue> DispatchStatic(const std::string& className, const std::string& method,
                                            const JavaValue& arg);
    std::optional<JavaValue> DispatchActivity(const std::string& method, const JavaValue& arg);

    Application& app_;
    std::map<std::string, std::unique_ptr<JavaClass>> registered_;
    std::map<std::string, JavaClass*> builtIn_;
    std::unique_ptr<JavaClass> activityOverride_;
    std::unique_ptr<DesktopBilling> billing_;
    std::unique_ptr<DesktopActivity> desktopActivity_;
    std::unique_ptr<AdNetwork> ads_;
    std::unique_ptr<CloudStorage> cloud_;
    std::unique_ptr<ShareSheet> share_;
    std::deque<Entry> queue_;
    uint64_t pass_ = 0;  // DeliverDue calls so far: the bridge's own frame count
};

// Reads a number of seconds from a setting (locale-free decimal text); fallback when absent or bad.
float SettingSeconds(Application& app, const std::string& key, float fallback);

}  // namespace engine
