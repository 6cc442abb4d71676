// The rewarded-ad manager on the desktop ad network: when an offer may be made (the network, the
// loaded ad, the daily cap, the cool-down, the day roll-over) and how a shown ad answers.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/application.h"
#include "engine/core/settings.h"
#include "engine/phone/ad_network.h"
#include "engine/phone/java_bridge.h"
#include "engine/store/pref_store.h"
#include "framework/utils/date_time.h"
#include "platform/ads/ad_mgr.h"
#include "support/headless_fixture.h"

namespace {

using bistro::AdMgr;
using bistro::DeviceClock;

// 2026-06-15 12:00:00 UTC: midday, far from a day's edge in any time zone the tests run in.
constexpr int64_t kNoon = 1781524800;

// The tests run the ad manager against the desktop ad network inside a headless application. Two
// kinds of time are kept apart: stepped frames start the network and load and run ads, while the
// device clock stays where SetClock puts it and decides the cool-down and the day. Stored counts
// and times are written to the preferences before the manager is first fetched, so that it starts
// from them. Show collects the answers of a request, and a test then compares them with the stored
// values and with the ad on screen.
class AdMgrTest : public bistro_test::HeadlessFixture {
protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        SetClock(kNoon);
        // The load time is well under the 0.3 s that Ready steps. The length of 2 s lets a test
        // look in after 1 s, while the ad still runs, and again after it has ended.
        app().settings().Set("ads.loadSeconds", "0.1");
        app().settings().Set("ads.lengthSeconds", "2");
    }
    void TearDown() override {
        // The fixed clock is static and would outlive the fixture, leaving later tests stuck at
        // this noon.
        DeviceClock::SetFixedForTests(std::nullopt);
        HeadlessFixture::TearDown();
    }
    // The clock takes milliseconds while the tests count in seconds, so kNoon goes in as
    // 1781524800000, which needs the 64-bit type.
    static void SetClock(int64_t seconds) { DeviceClock::SetFixedForTests(seconds * 1000); }
    engine::PrefStore& Prefs() { return app().prefs(); }

    // The manager, started and with its ad loaded.
    AdMgr& Ready() {
        AdMgr* ads = AdMgr::Instance();
        // The check below is an EXPECT because ASSERT cannot be used in a function that returns a
        // value; a failure is recorded and the test goes on.
        StepSeconds(0.3f);
        EXPECT_EQ(ads->CheckCanPlayADS(), AdMgr::Code_Can_Play);
        return *ads;
    }

    // The failure codes are kept as a list, so a repeated answer shows up as well as a wrong one.
    struct Answers {
        int successes = 0;
        std::vector<int> failures;
    };
    void Show(AdMgr& ads, Answers& answers) {
        // Both callbacks hold a reference to the caller's Answers, which must therefore outlive
        // the frames in which the ad can still answer.
        ads.ShowRewardedAd([&answers] { ++answers.successes; }, [&answers](int code) { answers.failures.push_back(code); });
    }
};

TEST_F(AdMgrTest, NoOfferUntilTheNetworkHasStartedAndAnAdHasLoaded) {
    AdMgr* ads = AdMgr::Instance();
    // No frame has run yet, so the network has not started. Two frames later it has, but the load
    // of 0.1 s is still under way and the answer changes to Code_No_Ad.
    EXPECT_EQ(ads->CheckCanPlayADS(), AdMgr::Code_Not_Inited);
    Step(2);
    EXPECT_TRUE(ads->isInited);
    EXPECT_EQ(ads->CheckCanPlayADS(), AdMgr::Code_No_Ad);
    StepSeconds(0.3f);
    EXPECT_EQ(ads->CheckCanPlayADS(), AdMgr::Code_Can_Play);
    EXPECT_EQ(AdMgr::Instance(), ads);
}

TEST_F(AdMgrTest, AFailedLoadLeavesNoOffer) {
    // This has to be set before frames run, because the first load follows the start of the
    // network.
    app().settings().Set("ads.noFill", "true");
    AdMgr* ads = AdMgr::Instance();
    // Ten times the load time, so Code_No_Ad can no longer mean that the ad is still loading.
    StepSeconds(1);
    EXPECT_EQ(ads->CheckCanPlayADS(), AdMgr::Code_No_Ad);
    Answers answers;
    Show(*ads, answers);
    EXPECT_EQ(answers.successes, 0);
    EXPECT_EQ(answers.failures, std::vector<int>{AdMgr::Code_No_Ad});
}

// The reward comes only from a watched ad, once; it counts for today and starts the cool-down.
TEST_F(AdMgrTest, AWatchedAdGrantsOnceCountsForTodayAndStartsTheCoolDown) {
    AdMgr& ads = Ready();
    Answers answers;
    Show(ads, answers);
    ASSERT_NE(app().bridge().ads().showing(), nullptr) << "the desktop ad is on screen";
    StepSeconds(1);
    EXPECT_EQ(answers.successes, 0) << "nothing is granted before the ad has run";
    // Four seconds in all, past the 2 s the ad lasts.
    StepSeconds(3);
    EXPECT_EQ(answers.successes, 1);
    EXPECT_TRUE(answers.failures.empty());
    EXPECT_EQ(app().bridge().ads().showing(), nullptr);
    EXPECT_EQ(Prefs().GetInt(AdMgr::ADSCURPLAYCOUNTKEY), 1);
    // The daily cap is 10, so one watched ad leaves 9.
    EXPECT_EQ(ads.GetLeftPlayCount(), 9);
    // The clock has not moved while frames ran, so the stored start of the cool-down is exactly
    // kNoon.
    EXPECT_EQ(Prefs().GetString(AdMgr::ADSColdTimeKey), std::to_string(kNoon));
    // This gives a second grant time to appear and the next ad time to load; without it the check
    // could answer for a missing ad instead of the cool-down.
    StepSeconds(3);
    EXPECT_EQ(answers.successes, 1);
    EXPECT_EQ(ads.CheckCanPlayADS(), AdMgr::Code_Cooling) << "the next ad has loaded, the cool-down holds it";

    // A second request during the cool-down shows nothing and pays nothing.
    Answers second;
    Show(ads, second);
    EXPECT_EQ(app().bridge().ads().showing(), nullptr);
    EXPECT_EQ(second.successes, 0);
    EXPECT_EQ(second.failures, std::vector<int>{AdMgr::Code_Cooling});

    // The cool-down lasts 300 s from kNoon, so 301 is just past it.
    SetClock(kNoon + 301);
    EXPECT_EQ(ads.CheckCanPlayADS(), AdMgr::Code_Can_Play);
}

TEST_F(AdMgrTest, AnAdClosedEarlyFailsWithMinusFiveASecondLaterAndPaysNothing) {
    AdMgr& ads = Ready();
    Answers answers;
    Show(ads, answers);
    Step(2);
    ASSERT_TRUE(app().bridge().ads().CloseShowing());
    Step(2);
    EXPECT_EQ(app().bridge().ads().showing(), nullptr);
    EXPECT_TRUE(answers.failures.empty()) << "the close is known only a second later";
    StepSeconds(1.2f);
    EXPECT_EQ(answers.failures, std::vector<int>{AdMgr::Code_Closed});
    // Longer than the whole ad would have run, so a late reward or a second failure would show
    // here.
    StepSeconds(5);
    EXPECT_EQ(answers.successes, 0);
    EXPECT_EQ(answers.failures.size(), 1u);
    EXPECT_EQ(Prefs().GetInt(AdMgr::ADSCURPLAYCOUNTKEY), 0);
    EXPECT_EQ(ads.CheckCanPlayADS(), AdMgr::Code_Can_Play) << "no cool-down after an unwatched ad";
}

TEST_F(AdMgrTest, ASecondRequestWhileTheAdShowsFailsAndTheFirstStillPaysOnce) {
    AdMgr& ads = Ready();
    Answers first, second;
    Show(ads, first);
    Show(ads, second);
    // No frame has been stepped since the request: the refusal comes from within the call itself.
    EXPECT_EQ(second.failures, std::vector<int>{AdMgr::Code_No_Ad});
    StepSeconds(4);
    EXPECT_EQ(first.successes, 1);
    EXPECT_EQ(second.successes, 0);
}

struct StoredCase {
    const char* name;
    int count;
    int64_t coolStartAgo;  // 0: no cool-down stored
    int want;
};

class AdMgrStoredTest : public AdMgrTest, public ::testing::WithParamInterface<StoredCase> {};

TEST_P(AdMgrStoredTest, StoredCountAndCoolDownLimitOffers) {
    const StoredCase& c = GetParam();
    Prefs().SetInt(AdMgr::ADSCURPLAYCOUNTKEY, c.count);
    // A minute before noon is the same day, so the stored count is not reset by the day roll-over.
    Prefs().SetString(AdMgr::ADSLASTRECORDTIMEKEY, std::to_string(kNoon - 60));
    Prefs().SetString(AdMgr::ADSColdTimeKey, c.coolStartAgo ? std::to_string(kNoon - c.coolStartAgo) : "0");
    AdMgr* ads = AdMgr::Instance();
    // The ad gets time to load, so that a refusal comes from the stored limits.
    StepSeconds(0.3f);
    EXPECT_EQ(ads->CheckCanPlayADS(), c.want);
    Answers answers;
    Show(*ads, answers);
    Step(2);
    if (c.want == AdMgr::Code_Can_Play) {
        EXPECT_NE(app().bridge().ads().showing(), nullptr);
    } else {
        EXPECT_EQ(app().bridge().ads().showing(), nullptr);
        EXPECT_EQ(answers.failures, std::vector<int>{c.want});
    }
    EXPECT_EQ(answers.successes, 0);
}

// The cases sit on both sides of each limit: 9 watched ads still allow an offer and 10 do not; a
// cool-down begun 100 s ago has 200 s left and one begun 301 s ago is over. With both limits
// reached, the cap is the one reported.
INSTANTIATE_TEST_SUITE_P(Cases, AdMgrStoredTest,
                         ::testing::Values(StoredCase{"Fresh", 0, 0, AdMgr::Code_Can_Play},
                                           StoredCase{"NineWatched", 9, 0, AdMgr::Code_Can_Play},
                                           StoredCase{"CapReached", 10, 0, AdMgr::Code_Day_Cap},
                                           StoredCase{"CapWinsOverCoolDown", 10, 100, AdMgr::Code_Day_Cap},
                                           StoredCase{"CoolingFor200More", 3, 100, AdMgr::Code_Cooling},
                                           StoredCase{"CoolDownOver", 3, 301, AdMgr::Code_Can_Play}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdMgrTest, TheCoolDownCountsDownAndItsEndIsStored) {
    Prefs().SetString(AdMgr::ADSColdTimeKey, std::to_string(kNoon - 100));
    AdMgr* ads = AdMgr::Instance();
    EXPECT_FLOAT_EQ(ads->GetAdColdLeftTime(), 200);
    SetClock(kNoon + 200);
    // At kNoon + 200 the full 300 s have passed since the stored start. This reading also writes
    // "0" to the preferences, which the next line relies on.
    EXPECT_LE(ads->GetAdColdLeftTime(), 0);
    EXPECT_EQ(Prefs().GetString(AdMgr::ADSColdTimeKey), "0");
    EXPECT_EQ(ads->GetAdColdLeftTime(), 0);
}

TEST_F(AdMgrTest, ANewDayStartsTheCountAgainButOnlyWhenAvailabilityIsAsked) {
    Prefs().SetInt(AdMgr::ADSCURPLAYCOUNTKEY, 10);
    // Exactly 24 hours back: the same time yesterday, with yesterday's cap used up.
    Prefs().SetString(AdMgr::ADSLASTRECORDTIMEKEY, std::to_string(kNoon - 86400));
    AdMgr* ads = AdMgr::Instance();
    EXPECT_EQ(ads->GetLeftPlayCount(), 0) << "the left count alone does not roll the day over";
    StepSeconds(0.3f);
    // This check, not the reading of the left count above, resets the count and stores today's
    // time.
    EXPECT_EQ(ads->CheckCanPlayADS(), AdMgr::Code_Can_Play);
    EXPECT_EQ(ads->GetLeftPlayCount(), 10);
    EXPECT_EQ(Prefs().GetString(AdMgr::ADSLASTRECORDTIMEKEY), std::to_string(kNoon));
}

TEST_F(AdMgrTest, UnreadableStoredValuesCountAsNone) {
    Prefs().SetString(AdMgr::ADSColdTimeKey, "soon");
    Prefs().SetString(AdMgr::ADSLASTRECORDTIMEKEY, "");
    // Ready itself expects an offer, so the text "soon" must not be taken for a running cool-down.
    AdMgr& ads = Ready();
    EXPECT_TRUE(ads.canPlay);
    EXPECT_EQ(ads.ADSLastRecordTime, kNoon);
}

}  // namespace
