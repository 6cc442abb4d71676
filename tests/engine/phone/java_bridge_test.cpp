/*
 * Exercises the by-name bridge between the game and Java-side classes in both directions. Calls
 * run at once: the bridge looks up class and method by text, runs the handler and returns its
 * value, or an empty one if the lookup fails. Answers travel the other way through SendLater,
 * which queues a message until a later frame delivers it to the scene object of the given name.
 * Most tests record what happened on each side and step frame by frame to pin down when it did.
 */
#include "engine/phone/java_bridge.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/time/time.h"
#include "phone_test_support.h"
#include "support/headless_fixture.h"

namespace {
using namespace engine;
using phone_test::MakeRecorder;
using phone_test::Recorder;

using JavaBridgeTest = bistro_test::HeadlessFixture;

// A Java-side class that records its calls and answers "Echo" later to the object named "Target".
std::unique_ptr<JavaClass> RecordingClass(std::vector<std::string>& calls, JavaBridge& bridge) {
    auto cls = std::make_unique<JavaClass>();
    // The handlers keep references to the caller's list and to the bridge, so both must still
    // exist whenever the class is called.
    cls->Define("Store", [&calls](const JavaValue& a) {
        calls.push_back("Store:" + JavaText(a));
        return JavaValue{};
    });
    cls->Define("Name", [](const JavaValue& a) { return JavaValue{"name of " + JavaText(a)}; });
    // Reads the argument as an int, so callers must pass an int: 21 gives 42.
    cls->Define("Twice", [](const JavaValue& a) { return JavaValue{2 * std::get<int>(a)}; });
    cls->Define("Echo", [&bridge](const JavaValue& a) {
        // Queues the answer and returns, so the caller gets control back before the object hears
        // anything.
        bridge.SendLater("Target", "Echo", JavaText(a));
        return JavaValue{};
    });
    return cls;
}

TEST_F(JavaBridgeTest, CallsReachTheRegisteredClassWithTheirArgument) {
    std::vector<std::string> calls;
    JavaBridge& bridge = app().bridge();
    // The bridge takes ownership of the class object; the test keeps just the list it writes to.
    bridge.RegisterClass("com.example.Plugin", RecordingClass(calls, bridge));

    // A text literal travels as a text, not as a truth value.
    EXPECT_TRUE(bridge.CallStatic("com.example.Plugin", "Store", "a&b"));
    EXPECT_EQ(bridge.CallStaticReturnText("com.example.Plugin", "Name", std::string("x")), "name of x");
    EXPECT_EQ(bridge.CallStaticReturnInt("com.example.Plugin", "Twice", 21), 42);
    // Three calls were made, but Store is the one handler that writes to the list.
    EXPECT_EQ(calls, std::vector<std::string>{"Store:a&b"});
}

TEST_F(JavaBridgeTest, UnknownClassesAndMethodsAnswerEmptyAndLog) {
    std::vector<std::string> calls;
    JavaBridge& bridge = app().bridge();
    bridge.RegisterClass("com.example.Plugin", RecordingClass(calls, bridge));

    EXPECT_FALSE(bridge.CallStatic("com.example.Missing", "Store", std::string("t")));
    EXPECT_TRUE(Log::Contains("com.example.Missing.Store: no such class"));
    // A missing method gives the empty value of the requested type: an empty text, 0 or false. The
    // value alone does not tell it from a real answer of that kind; the log line does.
    EXPECT_EQ(bridge.CallStaticReturnText("com.example.Plugin", "Nope"), "");
    EXPECT_EQ(bridge.CallStaticReturnInt("com.example.Plugin", "Nope"), 0);
    EXPECT_FALSE(bridge.CallStaticReturnBool("com.example.Plugin", "Nope"));
    EXPECT_TRUE(Log::Contains("com.example.Plugin.Nope: no such method"));
    // A class without the static field: the caller sees the failure.
    EXPECT_FALSE(bridge.CallOnStaticField("com.example.Plugin", "Instance", "Store", std::string("t")));
    EXPECT_FALSE(bridge.CallActivity("doSomethingUnknown", std::string("{}")));
    // Store does exist on the plugin, so the empty list shows that a failed field lookup stops the
    // call before a handler runs.
    EXPECT_TRUE(calls.empty());
}

TEST_F(JavaBridgeTest, ARegisteredClassReplacesOneOfTheSameName) {
    std::vector<std::string> calls;
    JavaBridge& bridge = app().bridge();
    const std::string billing = "com.corvanel.tolvek.google.MainActivity";
    // The app already has a class under this name; without it the test would prove registration,
    // not replacement.
    ASSERT_NE(bridge.FindClass(billing), nullptr);
    bridge.RegisterClass(billing, RecordingClass(calls, bridge));
    EXPECT_TRUE(bridge.CallStatic(billing, "Store", std::string("p")));
    EXPECT_EQ(calls, std::vector<std::string>{"Store:p"});
    // Unregistering removes the replacement and does not bring back the class it replaced.
    bridge.UnregisterClass(billing);
    EXPECT_EQ(bridge.FindClass(billing), nullptr);
}

TEST_F(JavaBridgeTest, AnswersArriveOnALaterFrameInOrder) {
    Recorder* r = MakeRecorder("Target", {"Echo", "Other"});
    JavaBridge& bridge = app().bridge();
    bridge.SendLater("Target", "Echo", std::string("1"));
    // A different method sits between the two echoes, to show that order holds across the whole
    // queue and not per method.
    bridge.SendLater("Target", "Other", std::string("2"));
    bridge.SendLater("Target", "Echo", std::string("3"));
    EXPECT_TRUE(r->got.empty());
    Step();
    EXPECT_EQ(r->got, (std::vector<std::string>{"Echo(1)", "Other(2)", "Echo(3)"}));
    EXPECT_EQ(bridge.pendingAnswers(), 0u);
}

TEST_F(JavaBridgeTest, AnAnswerToACallMadeDuringAFrameComesTheFrameAfter) {
    std::vector<std::string> calls;
    JavaBridge& bridge = app().bridge();
    bridge.RegisterClass("com.example.Plugin", RecordingClass(calls, bridge));
    Recorder* r = MakeRecorder("Target", {"Echo"});
    struct Caller : Component {
        int frames = 0;
        void Update() override {
            // The counter limits the call to the first Update, so exactly one answer can come.
            if (frames++ == 0) Application::Current().bridge().CallStatic("com.example.Plugin", "Echo", std::string("hi"));
        }
    };
    Make("caller")->AddComponent<Caller>();
    Step();
    // The call was made during the frame just stepped, and its answer must not arrive within that
    // same frame.
    EXPECT_TRUE(r->got.empty());
    Step();
    EXPECT_EQ(r->got, std::vector<std::string>{"Echo(hi)"});
}

TEST_F(JavaBridgeTest, AnswersSentWhileDeliveringWaitForTheNextFrame) {
    Recorder* r = MakeRecorder("Target", {"Echo"});
    JavaBridge& bridge = app().bridge();
    // This handler sends a new answer while the bridge is delivering one. If such answers went out
    // in the same frame, two objects replying to each other could keep that frame from ending.
    r->Publish("Ping", std::function<void(const std::string&)>([&](const std::string& t) {
        r->got.push_back("Ping(" + t + ")");
        bridge.SendLater("Target", "Echo", "after " + t);
    }));
    bridge.SendLater("Target", "Ping", std::string("a"));
    Step();
    EXPECT_EQ(r->got, std::vector<std::string>{"Ping(a)"});
    Step();
    EXPECT_EQ(r->got, (std::vector<std::string>{"Ping(a)", "Echo(after a)"}));
}

TEST_F(JavaBridgeTest, DelaysCountFramesAndUnscaledSeconds) {
    Recorder* r = MakeRecorder("Target", {"Echo"});
    JavaBridge& bridge = app().bridge();
    Time::SetTimeScale(0);  // the phone does not stop with the game
    // The delay is a pair of frames and seconds, and both must have passed: {3, 0} is due on the
    // third frame, while {1, 0.5} waits for the half second.
    bridge.SendLater("Target", "Echo", std::string("frames"), {3, 0});
    bridge.SendLater("Target", "Echo", std::string("seconds"), {1, 0.5f});
    bridge.SendLater("Target", "Echo", std::string("next"));
    Step();
    // The message sent last arrives first, because delivery goes by due time before order of
    // sending.
    EXPECT_EQ(r->got, std::vector<std::string>{"Echo(next)"});
    Step(2);
    EXPECT_EQ(r->got, (std::vector<std::string>{"Echo(next)", "Echo(frames)"}));
    // Three frames have gone by already. Adding 0.45 s is still short of the half second, and a
    // further 0.1 s passes it.
    StepSeconds(0.45f);
    EXPECT_EQ(r->got.size(), 2u);
    StepSeconds(0.1f);
    EXPECT_EQ(r->got.back(), "Echo(seconds)");
}

TEST_F(JavaBridgeTest, AMessageToAMissingObjectIsDroppedWithADebugLine) {
    Recorder* r = MakeRecorder("Target", {"Echo"});
    JavaBridge& bridge = app().bridge();
    bridge.SendLater("Gone", "Echo", std::string("lost"));
    // Queued behind the lost message, to show that a missing receiver does not hold up the ones
    // after it.
    bridge.SendLater("Target", "Echo", std::string("kept"));
    Step();
    EXPECT_TRUE(Log::Contains("phone answer Echo to Gone dropped"));
    EXPECT_EQ(r->got, std::vector<std::string>{"Echo(kept)"});
    // An inactive object does not hear it either, and the answer does not wait for it.
    r->sceneObject()->SetActive(false);
    bridge.SendLater("Target", "Echo", std::string("while inactive"));
    Step();
    // The object is active again before the next frame, so an answer that had been kept would
    // arrive now.
    r->sceneObject()->SetActive(true);
    Step();
    EXPECT_EQ(r->got, std::vector<std::string>{"Echo(kept)"});
    EXPECT_EQ(bridge.pendingAnswers(), 0u);
}

TEST_F(JavaBridgeTest, AnswerWithoutArgumentReachesMethodsTakingNothingOrText) {
    auto* obj = Make("Target");
    auto* c = obj->AddComponent<Recorder>();
    int plain = 0;
    // Published without a parameter, whereas the method below takes a text. A message without
    // argument must fit both, and the second receives an empty text.
    c->Publish("onEnd", std::function<void()>([&] { ++plain; }));
    c->Listen({"consumeSuccessCallback"});
    app().bridge().SendLater("Target", "onEnd");
    app().bridge().SendLater("Target", "consumeSuccessCallback");
    Step();
    EXPECT_EQ(plain, 1);
    EXPECT_EQ(c->got, std::vector<std::string>{"consumeSuccessCallback()"});
}

}  // namespace
