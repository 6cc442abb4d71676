#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <thread>

#include "engine/core/application.h"
#include "engine/net/http.h"
#include "fake_servers.h"
#include "support/headless_fixture.h"

namespace {
using namespace engine;
using bistro_test::FakeHttpServer;
using bistro_test::HttpReply;
using bistro_test::HttpRequestSeen;

class HttpTest : public bistro_test::HeadlessFixture {
protected:
    // Ticks (sleeping a little between frames, as a real loop would) until the answer came;
    // bounded so a broken transfer fails the test instead of hanging it.
    bool TickUntil(const std::function<bool()>& done, int maxFrames = 3000) {
        for (int i = 0; i < maxFrames && !done(); ++i) {
            Step();
            if (!done()) std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return done();
    }
    // Waits, without ticking, until the worker has handed the answer to the main loop.
    bool WaitForWorker(Http& http) {
        for (int i = 0; i < 2000 && http.inFlight() > 0; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(5));
        return http.inFlight() == 0;
    }
    std::string Url(int port, const std::string& path) { return "http://127.0.0.1:" + std::to_string(port) + path; }
};

TEST_F(HttpTest, FormPostSendsEncodedFieldsInOrderAndDeliversTheAnswer) {
    FakeHttpServer server([](const HttpRequestSeen&) { return HttpReply{200, R"({"userid":7})"}; });
    std::optional<HttpResponse> answer;
    app().http().PostForm(Url(server.port(), "/friend/register/"),
                          {{"none", "none"}, {"name", "a b"}, {"sym", "&=+%"}, {"zh", "\xE4\xB8\xAD"}, {"id", "12"}},
                          [&](const HttpResponse& r) { answer = r; });
    ASSERT_TRUE(TickUntil([&] { return answer.has_value(); }));
    EXPECT_TRUE(answer->ok) << answer->error;
    EXPECT_EQ(answer->status, 200);
    EXPECT_EQ(answer->body, R"({"userid":7})");
    EXPECT_TRUE(answer->error.empty());

    auto seen = server.requests();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].method, "POST");
    EXPECT_EQ(seen[0].path, "/friend/register/");
    EXPECT_EQ(seen[0].contentType, "application/x-www-form-urlencoded");
    EXPECT_EQ(seen[0].body, "none=none&name=a+b&sym=%26%3D%2B%25&zh=%E4%B8%AD&id=12");
}

TEST_F(HttpTest, GetFetchesAPage) {
    FakeHttpServer server([](const HttpRequestSeen& r) { return HttpReply{200, "page " + r.path}; });
    std::optional<HttpResponse> answer;
    app().http().Get(Url(server.port(), "/status"), [&](const HttpResponse& r) { answer = r; });
    ASSERT_TRUE(TickUntil([&] { return answer.has_value(); }));
    EXPECT_TRUE(answer->ok);
    EXPECT_EQ(answer->body, "page /status");
    ASSERT_EQ(server.requests().size(), 1u);
    EXPECT_EQ(server.requests()[0].method, "GET");
}

TEST_F(HttpTest, AnErrorStatusIsNotOkButKeepsStatusAndBody) {
    FakeHttpServer server([](const HttpRequestSeen&) { return HttpReply{500, "FALSE"}; });
    std::optional<HttpResponse> answer;
    app().http().PostForm(Url(server.port(), "/cdk/"), {{"cdk", "x"}}, [&](const HttpResponse& r) { answer = r; });
    ASSERT_TRUE(TickUntil([&] { return answer.has_value(); }));
    EXPECT_FALSE(answer->ok);
    EXPECT_EQ(answer->status, 500);
    EXPECT_EQ(answer->body, "FALSE");
    EXPECT_NE(answer->error.find("500"), std::string::npos);
    EXPECT_FALSE(answer->timedOut);
}

TEST_F(HttpTest, ARefusedConnectionIsATransportError) {
    std::optional<HttpResponse> answer;
    app().http().PostForm(Url(bistro_test::ClosedPort(), "/friend/register/"), {{"none", "none"}},
                          [&](const HttpResponse& r) { answer = r; });
    ASSERT_TRUE(TickUntil([&] { return answer.has_value(); }));
    EXPECT_FALSE(answer->ok);
    EXPECT_EQ(answer->status, 0);
    EXPECT_FALSE(answer->error.empty());
    EXPECT_FALSE(answer->timedOut);
}

TEST_F(HttpTest, AServerThatNeverAnswersTimesOut) {
    FakeHttpServer server([](const HttpRequestSeen&) { return HttpReply{200, "", true}; });
    std::optional<HttpResponse> answer;
    app().http().PostForm(
        Url(server.port(), "/friend/invited/"), {{"id", "1"}}, [&](const HttpResponse& r) { answer = r; }, 0.3f);
    ASSERT_TRUE(TickUntil([&] { return answer.has_value(); }));
    EXPECT_FALSE(answer->ok);
    EXPECT_TRUE(answer->timedOut);
    EXPECT_EQ(answer->status, 0);
    EXPECT_FALSE(answer->error.empty());
}

TEST_F(HttpTest, TheCallbackRunsOnTheMainThreadInsideATickNotBefore) {
    FakeHttpServer server([](const HttpRequestSeen&) { return HttpReply{200, "TRUE"}; });
    bool called = false;
    std::thread::id thread;
    bool inFrame = false;
    app().http().PostForm(Url(server.port(), "/friend/invited/"), {{"id", "1"}}, [&](const HttpResponse&) {
        called = true;
        thread = std::this_thread::get_id();
        inFrame = app().inFrame();
    });
    ASSERT_TRUE(WaitForWorker(app().http()));
    EXPECT_FALSE(called) << "the answer must wait for the main loop";
    Step();
    EXPECT_TRUE(called);
    EXPECT_EQ(thread, std::this_thread::get_id());
    EXPECT_TRUE(inFrame);
}

TEST_F(HttpTest, SeveralRequestsInFlightAllGetTheirOwnAnswer) {
    FakeHttpServer server([](const HttpRequestSeen& r) { return HttpReply{200, r.body}; });
    std::vector<std::string> bodies;
    for (int i = 0; i < 4; ++i)
        app().http().PostForm(Url(server.port(), "/friend/inviteProgress/"), {{"id", std::to_string(i)}},
                              [&](const HttpResponse& r) { bodies.push_back(r.body); });
    ASSERT_TRUE(TickUntil([&] { return bodies.size() == 4; }));
    std::sort(bodies.begin(), bodies.end());
    EXPECT_EQ(bodies, (std::vector<std::string>{"id=0", "id=1", "id=2", "id=3"}));
}

TEST_F(HttpTest, ABadUrlAnswersAnErrorOnTheMainLoop) {
    std::optional<HttpResponse> answer;
    app().http().Get("not a url at all", [&](const HttpResponse& r) { answer = r; });
    EXPECT_FALSE(answer.has_value());
    ASSERT_TRUE(TickUntil([&] { return answer.has_value(); }));
    EXPECT_FALSE(answer->ok);
    EXPECT_FALSE(answer->error.empty());
}

// Shutting down with a request under way neither waits for the time-out nor calls back later.
TEST_F(HttpTest, AGoneHttpNeverCallsBack) {
    FakeHttpServer server([](const HttpRequestSeen&) { return HttpReply{200, "", true}; });
    bool called = false;
    {
        Http http(app());
        http.Get(Url(server.port(), "/slow"), [&](const HttpResponse&) { called = true; });
        Step();
    }
    Step(5);
    EXPECT_FALSE(called);
}

TEST_F(HttpTest, AnAnswerWaitingForTheLoopIsDroppedWithItsHttp) {
    FakeHttpServer server([](const HttpRequestSeen&) { return HttpReply{200, "late"}; });
    bool called = false;
    {
        Http http(app());
        http.Get(Url(server.port(), "/x"), [&](const HttpResponse&) { called = true; });
        ASSERT_TRUE(WaitForWorker(http));
    }
    Step(3);
    EXPECT_FALSE(called);
}

TEST_F(HttpTest, TheApplicationMayGoWithARequestUnderWay) {
    FakeHttpServer server([](const HttpRequestSeen&) { return HttpReply{200, "", true}; });
    bool called = false;
    app().http().Get(Url(server.port(), "/slow"), [&](const HttpResponse&) { called = true; });
    Step();
    app_.reset();
    EXPECT_FALSE(called);
}

TEST(HttpForm, EscapesLikeAnHtmlForm) {
    EXPECT_EQ(Http::FormEscape("AZaz09*-._"), "AZaz09*-._");
    EXPECT_EQ(Http::FormEscape(" "), "+");
    EXPECT_EQ(Http::FormEscape("a+b/c?d#e"), "a%2Bb%2Fc%3Fd%23e");
    EXPECT_EQ(Http::FormEscape(std::string("\0\n\xFF", 3)), "%00%0A%FF");
    EXPECT_EQ(Http::FormEncode({}), "");
    EXPECT_EQ(Http::FormEncode({{"k y", "v=1"}, {"", ""}}), "k+y=v%3D1&=");
}

}  // namespace
