/*
 * Drives the ad service inside a headless app and checks which callbacks arrive, on which frame,
 * and what is drawn. The usual path is to initialise the service, fetch an ad through Load and
 * hand it to Show, which wires the ad's callbacks to the shared events list; stepping frames then
 * lets the countdown and the closing happen. Tests compare that whole list, so a missing, extra or
 * misordered callback fails. The screen checks read the draw commands of the last rendered frame,
 * so a change shows up there after a step at the earliest.
 */
#include "engine/phone/ad_network.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/device.h"
#include "engine/core/settings.h"
#include "engine/phone/java_bridge.h"
#include "engine/time/time.h"
#include "support/headless_fixture.h"

namespace {
using namespace engine;

class AdTest : public bistro_test::HeadlessFixture {
protected:
    AdNetwork& ads() { return app().bridge().ads(); }

    void Initialise() {
        ads().Initialize(nullptr);
        Step();
        // A failed ASSERT leaves this helper but not the test that called it, which then runs on.
        ASSERT_TRUE(ads().initialized());
    }
    // Loads one ad and waits for the answer.
    std::shared_ptr<RewardedAd> Load(AdError* error = nullptr, const std::string& unit = "unit-rewarded") {
        std::shared_ptr<RewardedAd> got;
        bool answered = false;
        // The callback writes to locals of this function by reference, so the answer has to come
        // before Load returns. A test that sets a load time beyond the second stepped below must
        // call LoadRewarded itself.
        ads().LoadRewarded(unit, [&](std::shared_ptr<RewardedAd> ad, const AdError& e) {
            answered = true;
            got = std::move(ad);
            if (error) *error = e;
        });
        StepSeconds(1);
        // Failed loads must answer too: with a null ad and a filled error, not with silence.
        EXPECT_TRUE(answered);
        return got;
    }
    // Shows an ad that records its events.
    void Show(const std::shared_ptr<RewardedAd>& ad) {
        ad->onOpened = [this] { events.push_back("opened"); };
        ad->onClosedEarly = [this] { events.push_back("closedEarly"); };
        ad->onClosed = [this] { events.push_back("closed"); };
        ad->onFailedToShow = [this](const AdError& e) { events.push_back("failed " + std::to_string(e.code)); };
        ad->Show([this](const AdReward& r) { events.push_back("reward " + std::to_string(r.amount)); });
    }
    // True when the last frame holds both parts of the ad: a text whose first run is exactly "Ad",
    // and two triangles (six vertices) spanning the screen with an alpha above one half. Vertex 0
    // must sit at the origin and vertex 2 at the opposite corner, so a smaller panel of the game's
    // own does not match.
    bool AdOnScreen() {
        Vec2 size = backend().ScreenSize();
        bool dim = false, label = false;
        for (const DrawCommand& c : backend().lastFrame().commands) {
            if (c.kind == DrawCommand::Kind::Text && !c.runs.empty() && c.runs[0].text == "Ad") label = true;
            if (c.kind == DrawCommand::Kind::Triangles && c.vertices.size() == 6 && c.color.a > 0.5f &&
                c.vertices[0].position == Vec2{0, 0} && c.vertices[2].position == size)
                dim = true;
        }
        return dim && label;
    }
    std::string CountdownText() {
        // The search with rfind at position 0 is a prefix test. Without a countdown in the frame
        // the result is an empty text, so a comparison with the expected wording fails cleanly.
        for (const DrawCommand& c : backend().lastFrame().commands)
            if (c.kind == DrawCommand::Kind::Text && !c.runs.empty() && c.runs[0].text.rfind("Reward in", 0) == 0)
                return c.runs[0].text;
        return {};
    }
    // Callbacks in order of arrival, from whichever ads the test shows. Tests that go on to a
    // second round clear it first.
    std::vector<std::string> events;
};

TEST_F(AdTest, InitialiseCompletesOnTheNextFrame) {
    bool done = false;
    ads().Initialize([&] { done = true; });
    EXPECT_FALSE(done);
    EXPECT_FALSE(ads().initialized());
    Step();
    EXPECT_TRUE(done);
    EXPECT_TRUE(ads().initialized());
}

TEST_F(AdTest, ARewardedAdLoadsAfterAShortDelay) {
    Initialise();
    app().settings().Set("ads.loadSeconds", "0.5");
    std::shared_ptr<RewardedAd> got;
    ads().LoadRewarded("unit-rewarded", [&](std::shared_ptr<RewardedAd> ad, const AdError&) { got = ad; });
    // The two steps bracket the half second: nothing after 0.4, an ad after about 0.6.
    StepSeconds(0.4f);
    EXPECT_EQ(got, nullptr);
    StepSeconds(0.2f);
    ASSERT_NE(got, nullptr);
    EXPECT_EQ(got->adUnitId(), "unit-rewarded");
    EXPECT_TRUE(got->CanShow());
}

struct LoadFailure {
    // Becomes the suffix of the generated test name, so it must be unique within the suite and
    // made of characters GoogleTest accepts there.
    const char* name;
    bool initialise;
    bool online;
    bool noFill;
    const char* unit;
    int code;
};

class AdLoadFailureTest : public AdTest, public ::testing::WithParamInterface<LoadFailure> {};

TEST_P(AdLoadFailureTest, LoadFailsWithTheReason) {
    const LoadFailure& c = GetParam();
    // Skipping this leaves the service uninitialised, and the load must still be answered with an
    // error.
    if (c.initialise) Initialise();
    app().device().SetOnline(c.online);
    app().settings().Set("ads.noFill", c.noFill ? "true" : "false");
    AdError error;
    EXPECT_EQ(Load(&error, c.unit), nullptr);
    EXPECT_EQ(error.code, c.code);
    EXPECT_FALSE(error.message.empty());
}

// Each row spoils one condition and leaves the others good, so the code it expects can have one
// cause.
INSTANTIATE_TEST_SUITE_P(Reasons, AdLoadFailureTest,
                         ::testing::Values(LoadFailure{"Offline", true, false, false, "unit", AdNetwork::kNetworkError},
                                           LoadFailure{"NoFill", true, true, true, "unit", AdNetwork::kNoFill},
                                           LoadFailure{"NotInitialised", false, true, false, "unit",
                                                       AdNetwork::kInvalidRequest},
                                           LoadFailure{"NoUnit", true, true, false, "", AdNetwork::kInvalidRequest}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdTest, ShownAdCountsDownOnUnscaledTimeThenRewards) {
    Initialise();
    auto ad = Load();
    ASSERT_NE(ad, nullptr);
    app().settings().Set("ads.lengthSeconds", "2");
    Time::SetTimeScale(0);  // the game pauses behind the ad
    Show(ad);
    // Show does not call back from inside itself: onOpened waits for the next frame. CanShow,
    // however, turns false at once, so a second Show in the same frame can be ruled out
    // beforehand.
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(ad->CanShow());
    Step();
    EXPECT_EQ(events, std::vector<std::string>{"opened"});
    EXPECT_TRUE(AdOnScreen());
    EXPECT_EQ(CountdownText(), "Reward in 2");
    StepSeconds(1.5f);
    // The remaining time is rounded up to whole seconds: about 0.5 s is left of 2 and the text
    // says 1.
    EXPECT_EQ(CountdownText(), "Reward in 1");
    EXPECT_EQ(events.size(), 1u);
    // 1.5 and 0.6 seconds pass the two-second length. The reward must arrive before closed, so
    // that a game reacting to the close already knows about it.
    StepSeconds(0.6f);
    EXPECT_EQ(events, (std::vector<std::string>{"opened", "reward 1", "closed"}));
    Step();
    EXPECT_FALSE(AdOnScreen());
    EXPECT_EQ(ads().showing(), nullptr);
    // An ad shows once.
    EXPECT_FALSE(ad->CanShow());
    events.clear();
    Show(ad);
    Step();
    EXPECT_EQ(events, std::vector<std::string>{"failed " + std::to_string(AdNetwork::kAlreadyShown)});
}

TEST_F(AdTest, ATapBeforeTheEndClosesEarlyWithoutReward) {
    Initialise();
    auto ad = Load();
    ASSERT_NE(ad, nullptr);
    Show(ad);
    Step(30);
    Tap({540, 960});
    Step();
    // An early close is followed by the ordinary closed as well, so onClosed hears both endings
    // and onClosedEarly tells them apart.
    EXPECT_EQ(events, (std::vector<std::string>{"opened", "closedEarly", "closed"}));
    EXPECT_FALSE(AdOnScreen());
    // Further time must not bring a late reward or a second close.
    StepSeconds(6);
    EXPECT_EQ(events.size(), 3u);
}

TEST_F(AdTest, EscapeAndTheCloseCallAlsoCloseEarly) {
    Initialise();
    auto first = Load();
    // Two ads are loaded because an ad that has been shown cannot be used for the second half.
    auto second = Load();
    ASSERT_TRUE(first && second);
    Show(first);
    Step();
    app().InjectInput(InputEvent::Key(Key::Escape));
    Step();
    EXPECT_EQ(events, (std::vector<std::string>{"opened", "closedEarly", "closed"}));
    events.clear();
    Show(second);
    Step();
    // CloseShowing reports whether there was an ad to close: true here, false once it has gone.
    EXPECT_TRUE(ads().CloseShowing());
    Step();
    EXPECT_EQ(events, (std::vector<std::string>{"opened", "closedEarly", "closed"}));
    EXPECT_FALSE(ads().CloseShowing());
}

TEST_F(AdTest, TheReleaseOfAPressFromBeforeTheAdDoesNotCloseIt) {
    Initialise();
    auto ad = Load();
    ASSERT_NE(ad, nullptr);
    // The press is handled in a frame before the ad exists, and its release arrives after Show. A
    // release alone must not count as a tap, or the ad would close the moment it opened.
    app().InjectInput(InputEvent::Down({100, 100}));
    Step();
    Show(ad);  // as a button's press handler would
    app().InjectInput(InputEvent::Up({100, 100}));
    Step(2);
    EXPECT_EQ(events, std::vector<std::string>{"opened"});
    EXPECT_NE(ads().showing(), nullptr);
}

TEST_F(AdTest, AShowingAdTakesPointerAndKeyInputButNotQuit) {
    Initialise();
    auto ad = Load();
    ASSERT_NE(ad, nullptr);
    app().settings().Set("ads.lengthSeconds", "60");
    Show(ad);
    Step();
    std::vector<InputEvent> input{InputEvent::Move({5, 5}), InputEvent::Key('a'), InputEvent::Text("a"),
                                  InputEvent{InputKind::Quit, {}, 0, 0, {}}};
    // TakeInput edits the list in place: move, key and text are removed, and Quit stays so that
    // the app can still be closed.
    ads().TakeInput(input);
    ASSERT_EQ(input.size(), 1u);
    EXPECT_EQ(input[0].kind, InputKind::Quit);
    // Destroy takes effect immediately; no frame is stepped before input passes through again.
    ad->Destroy();
    std::vector<InputEvent> after{InputEvent::Down({5, 5})};
    ads().TakeInput(after);
    EXPECT_EQ(after.size(), 1u);  // nothing in front of the game any more
}

TEST_F(AdTest, DestroyingAShowingAdRemovesItSilently) {
    Initialise();
    auto ad = Load();
    ASSERT_NE(ad, nullptr);
    Show(ad);
    Step();
    ad->Destroy();
    ad.reset();
    Step();
    EXPECT_FALSE(AdOnScreen());
    StepSeconds(6);
    // Neither closed nor closedEarly follows, since the game itself removed the ad.
    EXPECT_EQ(events, std::vector<std::string>{"opened"});
}

TEST_F(AdTest, OnlyOneAdShowsAtATime) {
    Initialise();
    auto first = Load();
    auto second = Load();
    ASSERT_TRUE(first && second);
    Show(first);
    // The second ad is loaded and unused, but it cannot show while the first one holds the screen,
    // even before onOpened has fired.
    EXPECT_FALSE(second->CanShow());
    Show(second);
    Step();
    EXPECT_EQ(events, (std::vector<std::string>{"opened", "failed " + std::to_string(AdNetwork::kAnotherAdShowing)}));
    EXPECT_EQ(ads().showing(), first.get());
}

TEST_F(AdTest, AnAdReleasedByTheGameStillFinishes) {
    Initialise();
    auto ad = Load();
    ASSERT_NE(ad, nullptr);
    app().settings().Set("ads.lengthSeconds", "0.5");
    Show(ad);
    ad.reset();  // the game forgets its handle; the ad on screen lives on until it closes
    StepSeconds(1);
    EXPECT_EQ(events, (std::vector<std::string>{"opened", "reward 1", "closed"}));
}

}  // namespace
