/*
 * Sends forms through WebManager to a small HTTP server running in the test and checks which of a
 * post's two callbacks runs. The manager is a single shared object: Client points it at a server's
 * port, Post starts the request, and stepping the engine delivers the result. Posts with a bad
 * command or address fail inside the call, before anything is sent, so those tests do not wait.
 * The others loop in TickUntil, as the answer needs both real time and engine frames.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "content/content.h"
#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/settings.h"
#include "engine/net/fake_servers.h"
#include "engine/ui/camera.h"
#include "platform/web/web_manager.h"
#include "shell/loading/loading.h"
#include "support/headless_fixture.h"

namespace {

using bistro::WebManager;
using bistro_test::FakeHttpServer;
using bistro_test::HttpReply;
using bistro_test::HttpRequestSeen;

void BuildCameraScene() {
    engine::SceneObject* cam = engine::SceneObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    cam->AddComponent<engine::Camera>();
}

class WebManagerTest : public bistro_test::HeadlessFixture {
protected:
    // The order matters: the base SetUp comes first because app() is used right after it, and
    // scene 0 must be registered before it can be loaded.
    void SetUp() override {
        HeadlessFixture::SetUp();
        RegisterContent();
        app().scenes().RegisterScene(0, "Title", BuildCameraScene);
        app().scenes().LoadScene(0);
        Step();
    }

    // A client aimed at the server's port.
    WebManager* Client(int port) {
        // Returns the shared manager and not a new one, so the address set here also holds for
        // every later post in the test.
        WebManager* web = WebManager::GetInstance();
        web->outerIP = "127.0.0.1:" + std::to_string(port);
        return web;
    }
    // Ticks (with short sleeps, as a real loop would) until done holds; bounded.
    bool TickUntil(const std::function<bool()>& done, int maxFrames = 3000) {
        // Step runs the engine and the sleep gives the server real time to answer. With 3000
        // frames of at least 2 ms the limit is about 6 seconds or more. The condition is evaluated
        // several times per frame, so it must have no side effects that matter.
        for (int i = 0; i < maxFrames && !done(); ++i) {
            Step();
            if (!done()) std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        // Asked once more after the loop, so a condition met in the very last frame still counts.
        return done();
    }
};

TEST_F(WebManagerTest, TheAddressComesFromTheSetting) {
    // Set before the test's first GetInstance, so the manager finds the address when it is
    // created.
    app().settings().Set("web.outerIP", "game.example.org:8080");
    EXPECT_EQ(WebManager::GetInstance()->outerIP, "game.example.org:8080");
    EXPECT_EQ(WebManager::GetInstance()->sceneObject()->name(), "WebManager");
    EXPECT_EQ(WebManager::GetInstance(), WebManager::GetInstance());
}

TEST_F(WebManagerTest, WithNoServerSetNothingIsSentAndThePostFailsQuietly) {
    // The shipped settings name no server: the desktop product has none.
    ASSERT_TRUE(app().settings().GetString("web.outerIP").empty());
    WebManager* web = WebManager::GetInstance();
    ASSERT_TRUE(web->outerIP.empty());
    // Counts all log entries so far, whatever their level; the loop below then looks only at those
    // added by the post.
    const std::size_t errorsBefore = engine::Log::Entries().size();
    bool failed = false, completed = false;
    web->Post(
        "friend", "register", {{"none", "none"}}, [&](const std::string&) { completed = true; }, [&] { failed = true; });
    // No Step lies between Post and this check, so the failure callback has run inside the call.
    // Callers must be ready for that.
    EXPECT_TRUE(failed);
    EXPECT_FALSE(completed);
    EXPECT_EQ(web->pendingPosts(), 0);
    for (std::size_t i = errorsBefore; i < engine::Log::Entries().size(); ++i)
        EXPECT_NE(engine::Log::Entries()[i].level, engine::LogLevel::Error) << engine::Log::Entries()[i].text;
}

TEST_F(WebManagerTest, CommandsBecomePathsWithATrailingSlash) {
    WebManager* web = WebManager::GetInstance();
    web->outerIP = "example.org:8080";
    // An empty second command adds no segment of its own; the path is "/cdk/" and not "/cdk//".
    EXPECT_EQ(web->GetUrl("cdk", ""), "http://example.org:8080/cdk/");
    EXPECT_EQ(web->GetUrl("friend", "register"), "http://example.org:8080/friend/register/");
}

TEST_F(WebManagerTest, AFormGoesToItsPathInOrderAndTheAnswerComesBack) {
    FakeHttpServer server([](const HttpRequestSeen&) { return HttpReply{200, "TRUE"}; });
    std::optional<std::string> answer;
    bool failed = false;
    Client(server.port())
        ->Post(
            "friend", "getReward", {{"id", "7"}, {"index", "4"}}, [&](const std::string& a) { answer = a; },
            [&] { failed = true; });
    ASSERT_TRUE(TickUntil([&] { return answer.has_value(); }));
    EXPECT_EQ(*answer, "TRUE");
    EXPECT_FALSE(failed);
    auto seen = server.requests();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].method, "POST");
    EXPECT_EQ(seen[0].path, "/friend/getReward/");
    EXPECT_EQ(seen[0].body, "id=7&index=4");

    // The variable still holds "TRUE" from the first post, so the callback appends "!" to let the
    // wait below tell the new answer from the old one. This post also shows that the error
    // callback may be left out.
    Client(server.port())->Post("cdk", "", {{"cdk", "A1"}}, [&](const std::string& a) { answer = a + "!"; });
    ASSERT_TRUE(TickUntil([&] { return *answer == "TRUE!"; }));
    EXPECT_EQ(server.requests().at(1).path, "/cdk/");
}

TEST_F(WebManagerTest, FALSEIsAnAnswerLikeAnyOther) {
    // Status 200 with the text "FALSE" is a completed request; judging the text is left to the
    // caller.
    FakeHttpServer server([](const HttpRequestSeen&) { return HttpReply{200, "FALSE"}; });
    std::optional<std::string> answer;
    bool failed = false;
    Client(server.port())
        ->Post(
            "cdk", "", {{"cdk", "x"}}, [&](const std::string& a) { answer = a; }, [&] { failed = true; });
    ASSERT_TRUE(TickUntil([&] { return answer.has_value(); }));
    EXPECT_EQ(*answer, "FALSE");
    EXPECT_FALSE(failed);
}

TEST_F(WebManagerTest, EachPostKeepsItsOwnCallbacks) {
    // The reply names the path that was asked for, so an answer given to the wrong callback would
    // show in the text.
    FakeHttpServer server([](const HttpRequestSeen& r) { return HttpReply{200, "answer to " + r.path}; });
    WebManager* web = Client(server.port());
    std::vector<std::string> first, second;
    web->Post("friend", "register", {{"none", "none"}}, [&](const std::string& a) { first.push_back(a); });
    web->Post("cdk", "", {{"cdk", "c"}}, [&](const std::string& a) { second.push_back(a); });
    // No frame has run since the two posts, so both are still open.
    EXPECT_EQ(web->pendingPosts(), 2);
    // Waits for the sum and not for one post after the other, since the two answers may arrive in
    // either order.
    ASSERT_TRUE(TickUntil([&] { return first.size() + second.size() == 2; }));
    EXPECT_EQ(first, (std::vector<std::string>{"answer to /friend/register/"}));
    EXPECT_EQ(second, (std::vector<std::string>{"answer to /cdk/"}));
    EXPECT_EQ(web->pendingPosts(), 0);
}

TEST_F(WebManagerTest, AnHttpErrorReachesOnlyTheErrorCallback) {
    // The error reply carries a body too, which must not reach the completion callback.
    FakeHttpServer server([](const HttpRequestSeen&) { return HttpReply{500, "FALSE"}; });
    bool completed = false, failed = false;
    Client(server.port())
        ->Post(
            "friend", "invited", {{"id", "1"}}, [&](const std::string&) { completed = true; }, [&] { failed = true; });
    ASSERT_TRUE(TickUntil([&] { return failed; }));
    EXPECT_FALSE(completed);
}

TEST_F(WebManagerTest, NoServerReachesTheErrorCallback) {
    bool completed = false, failed = false;
    // The connection itself fails here, so there is no HTTP status to judge, and the error
    // callback must run all the same.
    Client(bistro_test::ClosedPort())
        ->Post(
            "friend", "register", {{"none", "none"}}, [&](const std::string&) { completed = true; },
            [&] { failed = true; });
    ASSERT_TRUE(TickUntil([&] { return failed; }));
    EXPECT_FALSE(completed);
}

TEST_F(WebManagerTest, AServerThatNeverAnswersEndsInTheErrorCallbackAfterTheTimeOut) {
    // Set before the manager is first fetched in this test. At 0.3 seconds the time-out ends well
    // inside the limit of TickUntil.
    app().settings().Set("web.timeoutSeconds", "0.3");
    FakeHttpServer server([](const HttpRequestSeen&) {
        HttpReply hang;
        hang.hang = true;
        return hang;
    });
    bool completed = false, failed = false;
    Client(server.port())
        ->Post(
            "cdk", "", {{"cdk", "c"}}, [&](const std::string&) { completed = true; }, [&] { failed = true; });
    ASSERT_TRUE(TickUntil([&] { return failed; }));
    EXPECT_FALSE(completed);
}

TEST_F(WebManagerTest, EveryAnswerHidesTheBusyOverlay) {
    // "/cdk/" succeeds and "/friend/" gets a 404, so the loop below covers an answer and a failure
    // with the same code.
    FakeHttpServer server([](const HttpRequestSeen& r) { return HttpReply{r.path == "/cdk/" ? 200 : 404, "1"}; });
    bistro::Loading* overlay = bistro::Loading::GetInstance();
    ASSERT_NE(overlay, nullptr);
    for (const char* cmd : {"cdk", "friend"}) {
        overlay->ShowLoading();
        // The callback holds a reference to this local, so the post must be finished before the
        // loop body ends; the ASSERT on pendingPosts sees to that.
        int done = 0;
        // The failure here has no error callback: the overlay still goes.
        Client(server.port())->Post(cmd, "", {}, [&](const std::string&) { ++done; });
        // Waits on the number of open posts because the failing one has no callback to wait for.
        // Calling Client again only sets the same address once more.
        ASSERT_TRUE(TickUntil([&] { return Client(server.port())->pendingPosts() == 0; })) << cmd;
        // The overlay is looked at only after 1.1 seconds, which leaves it time to go away.
        StepSeconds(1.1f);
        EXPECT_FALSE(overlay->IsShowing()) << cmd;
        EXPECT_EQ(done, std::string(cmd) == "cdk" ? 1 : 0);
    }
}

TEST_F(WebManagerTest, CommandsThatAreNoPlainWordsAreRefusedWithoutARequest) {
    FakeHttpServer server([](const HttpRequestSeen&) { return HttpReply{200, "TRUE"}; });
    WebManager* web = Client(server.port());
    // Path separators, dots, "?", "#", "%" and spaces would change the address that is built from
    // the command. The empty first command is refused too, although an empty second one is
    // allowed.
    const std::vector<std::pair<std::string, std::string>> bad = {
        {"../admin", ""},        {"cdk", "a/b"}, {"cdk", "x?y=1"},    {"", ""},
        {"friend", "reg ister"}, {"cdk#", ""},   {"friend", "%2e%2e"}};
    for (const auto& [cmd, sub] : bad) {
        bool failed = false, completed = false;
        web->Post(
            cmd, sub, {}, [&](const std::string&) { completed = true; }, [&] { failed = true; });
        EXPECT_TRUE(failed) << cmd << " / " << sub;
        EXPECT_FALSE(completed);
    }
    // A few frames, so that a request started by mistake has a chance to reach the server before
    // the list is checked.
    Step(5);
    EXPECT_TRUE(server.requests().empty());
}

TEST_F(WebManagerTest, AnAddressThatIsNotHostAndPortIsRefused) {
    // Refused in turn: nothing at all, no port, a path before the port, a user part, port 0, a
    // port above 65535 and a port with a letter in it.
    for (const char* address :
         {"", "127.0.0.1", "evil.example/x:80", "user@host:80", "host:0", "host:99999", "host:8a"}) {
        WebManager* web = WebManager::GetInstance();
        web->outerIP = address;
        bool failed = false;
        web->Post(
            "cdk", "", {}, [](const std::string&) {}, [&] { failed = true; });
        EXPECT_TRUE(failed) << address;
    }
    EXPECT_TRUE(WebManager::IsHostAndPort("localhost:8765"));
    EXPECT_TRUE(WebManager::IsHostAndPort("game-server.example.org:80"));
}

}  // namespace
