// The challenge panel at the level's end and the challenge tip: a challenge found failed at
// closing ends the level at once on its failure panel and saves nothing; the tip shows what is
// left of each kind of challenge.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "aims_fixture.h"
#include "engine/anim/skeleton_animation.h"
#include "engine/anim/skeleton_graphic.h"
#include "engine/resources/resources.h"
#include "engine/time/time.h"
#include "framework/base/template_path_constant.h"
#include "engine/ui/image.h"
#include "framework/cache/sub_sprite_manager.h"
#include "level/wallet/game_other_constant.h"
#include "levelplay/aims/aim_tips.h"
#include "levelplay/aims/chanllenge_aim.h"
#include "levelplay/aims/game_challenge_aim_manager.h"
#include "levelplay/events/event_sleep_manager.h"
#include "levelplay/events/game_event_manager.h"

namespace {

using aims_test::AimsFixture;
using bistro::ChallengeAimTip;
using bistro::GameChallengeAimManager;

// The tests run a challenge from its opening panel to its end and read the results from the
// objects on screen. Started builds the level around one challenge row and dismisses the intro;
// deeds and timed spots are then reported through the hub, which keeps the challenge's count and
// its tip in step. Closing the night settles the challenge, while a direct call or an expired
// timer fails it earlier. The last tests leave challenges aside and follow a plain aim tip from
// its queue back to the pool.
bistro::CommonAimDataPtr Counter(uint8_t type, int number) {
    auto row = std::make_shared<bistro::CounterChallengeAimData>();
    row->aimType = type;
    row->number = number;
    return row;
}

// A timed row carries its limit in seconds in time, where a counter row carries a number of deeds.
bistro::CommonAimDataPtr Timed(uint8_t type, int seconds) {
    auto row = std::make_shared<bistro::TimerChallengeAimData>();
    row->aimType = type;
    row->time = seconds;
    return row;
}

// Holds the set-up and the readers shared by the panel tests and the tip tests; CounterTipTest
// builds on it as well.
class ChallengeEndTest : public AimsFixture {
protected:
    // The challenge level's panel, its intro dismissed; the level's table is the one row.
    GameChallengeAimManager* Started(const bistro::CommonAimDataPtr& row) {
        UseShippedLanguage();
        // The sprite manager is a singleton and keeps its state between tests, so it is reset
        // before the common sprites are added again.
        bistro::SubSpriteManager::GetInstance()->ResetLoadCommonResources();
        bistro::SubSpriteManager::GetInstance()->AddCommonResouces();
        PlayLevel(1, 9, Table(row));
        engine::SceneObject* canvas = Make("Canvas");
        hub->canvasTransform = canvas;
        engine::SceneObject* window =
            engine::Resources::Current().Instantiate(bistro::TemplatePathConstant::ChallengeWindow, canvas);
        auto* manager = window ? window->GetComponent<GameChallengeAimManager>() : nullptr;
        if (!manager) return nullptr;
        // The hub must know the manager before any deed, since the tests report deeds to the hub
        // and not to the panel.
        hub->gameChallengeAimManager = manager;
        manager->InitData(row);
        StepSeconds(1.0f);
        manager->OnClick();
        Step();
        return manager;
    }
    // Every customer of the level has come and gone.
    void ReachTheEnd() {
        // This only makes the level ready to end: one customer expected, one come and gone. The
        // closing itself is a separate night->EndGame().
        aims->SetTotalCount(1);
        Enter("guest");
        Leave("guest");
    }
    bool Shown(GameChallengeAimManager* m, const char* path) {
        // An object under a hidden parent counts as not shown, and so does a path that finds
        // nothing.
        engine::SceneObject* obj = m->sceneObject()->Find(path);
        return obj && obj->activeInHierarchy();
    }
    // The font-pack word an object's picture shows.
    std::string Word(GameChallengeAimManager* m, const char* path) {
        engine::SceneObject* obj = m->sceneObject()->Find(path);
        auto* image = obj ? obj->GetComponent<engine::Image>() : nullptr;
        // An empty string stands for a missing object, a missing image or an image without a
        // sprite, so comparing with a word fails cleanly in each case.
        return image && image->sprite ? image->sprite->name : std::string();
    }
    ChallengeAimTip* Tip(GameChallengeAimManager* m) { return m->GetChallengeAimTip(); }
    std::string Skin(ChallengeAimTip* tip) {
        // The countdown is drawn by switching the skeleton's skin, so the skin's name is the
        // number on display, such as "12".
        auto* skeleton = tip->counterObj->GetComponent<engine::SkeletonAnimation>();
        return skeleton ? skeleton->skinName() : std::string();
    }
};

TEST_F(ChallengeEndTest, TooFewMiceAtClosingEndsTheLevelAtOnceOnTheFailurePanelAndSavesNothing) {
    GameChallengeAimManager* manager = Started(Counter(43, 5));
    ASSERT_NE(manager, nullptr);
    // Four mice of the five needed, so the challenge is one short when the night closes.
    for (int i = 0; i < 4; ++i) hub->EnterChallengeAim(43);
    ReachTheEnd();
    // This step only plays the tip's celebration. It does not judge the challenge, so the failure
    // flag is still down until EndGame.
    hub->CheckSuccessChallenge();
    EXPECT_TRUE(Tip(manager)->IsSuccessShown()) << "the tip celebrates the level's end whatever the model says";
    EXPECT_FALSE(manager->IsFailure);

    night->EndGame();
    EXPECT_TRUE(manager->IsFailure) << "at once, in the closing step itself";
    // The failure stops game time; everything the panel does from here on has to run on unscaled
    // time.
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_TRUE(Shown(manager, "Content"));
    EXPECT_TRUE(Shown(manager, "FailureBG"));
    // Only the star of the missed aim is crossed out; the customer star stays as it was because
    // nobody left angry.
    EXPECT_TRUE(Shown(manager, "Content/AimStar/No"));
    EXPECT_FALSE(Shown(manager, "Content/CustomerStar/No"));
    EXPECT_FALSE(Shown(manager, "Content/StartBtn"));
    EXPECT_EQ(Word(manager, "Content/Title/TextImage"), "Challenge_TitleWord_2");
    EXPECT_EQ(Word(manager, "Content/Failure/Abandon/TextImage"), "Challenge_Word_MainMenu");
    EXPECT_EQ(Word(manager, "Content/Failure/Again/TextImage"), "Challenge_Word_Restart");
    EXPECT_FALSE(over->IsSaved()) << "a lost challenge saves no stars, gold or play";
    EXPECT_FALSE(Shown(manager, "Content/Failure")) << "the buttons wait for the pop-in";

    // The pop-in runs on unscaled time while the game is held; a second end changes nothing.
    StepSeconds(0.3f);
    night->EndGame();
    // The second end names another kind on purpose: if it were taken, the customer star would be
    // crossed out too.
    manager->EndGameImmediately(GameChallengeAimManager::Customer_Leave_Kind);
    EXPECT_FALSE(manager->moveFlag);
    EXPECT_TRUE(Shown(manager, "Content/Failure"));
    EXPECT_FALSE(Shown(manager, "Content/CustomerStar/No"));
    EXPECT_FALSE(over->IsSaved());
    // With the 0.3 s above this makes half a second since the failure, by which time both buttons
    // must stand at their final places.
    StepSeconds(0.2f);
    EXPECT_NEAR(manager->sceneObject()->Find("Content/Failure/Abandon")->transform().localPosition().x, 419, 1e-3f);
    EXPECT_NEAR(manager->sceneObject()->Find("Content/Failure/Again")->transform().localPosition().x, -330, 1e-3f);
}

TEST_F(ChallengeEndTest, AWonChallengeReachesTheClosingPanelAndTheSave) {
    GameChallengeAimManager* manager = Started(Counter(43, 2));
    // Two mice reach the number of two exactly, so closing finds the challenge won and goes on to
    // save.
    hub->EnterChallengeAim(43);
    hub->EnterChallengeAim(43);
    ReachTheEnd();
    night->EndGame();
    EXPECT_FALSE(manager->IsFailure);
    EXPECT_TRUE(over->IsSaved());
}

TEST_F(ChallengeEndTest, TheFailureEffectPlaysItsStartThenIdlesAndMovesWhileTheGameIsHeld) {
    GameChallengeAimManager* manager = Started(Counter(42, 1));
    // The failure is called directly, without closing the night, since only the effect matters
    // here.
    manager->EndGameImmediately(GameChallengeAimManager::Aim_Failure_Kind);
    StepSeconds(0.3f);
    auto* effect = manager->resultEffectChi->GetComponent<engine::SkeletonGraphic>();
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->CurrentAnimationName(), "Start");
    // Game time must still be at zero here, or the change to Idle below would not prove that the
    // effect runs without it.
    ASSERT_EQ(engine::Time::timeScale(), 0.0f);
    StepSeconds(1.0f);
    EXPECT_EQ(effect->CurrentAnimationName(), "Idle") << "advanced by the fixed step while paused";
}

TEST_F(ChallengeEndTest, ALostLevelSwitchesOffTheSleepingWaitersTapHint) {
    app().BeginBuild();
    auto* events = Make("GameEventManager")->AddComponent<bistro::GameEventManager>();
    auto* sleep = Make("EventSleepManager")->AddComponent<bistro::EventSleepManager>();
    app().EndBuild();
    // The sleep event is made the current small event and its manager is put into the hub before
    // the panel starts, so the failure can reach it through the hub.
    events->smallEventManager = sleep;
    hub->gameEventManager = events;
    GameChallengeAimManager* manager = Started(Timed(45, 10));
    // The hint has to be on beforehand, or finding it off at the end would prove nothing.
    ASSERT_TRUE(sleep->isNeedShowTutorial);
    hub->EnterChallengeAimTimer(45, "Waiter_4");
    // The spot is entered and never exited, so its ten seconds run out at 10.0 and the extra 0.2 s
    // leaves room for the failure to show.
    StepSeconds(10.2f);
    EXPECT_TRUE(manager->IsFailure);
    EXPECT_FALSE(sleep->isNeedShowTutorial);
}

// ---- The challenge tip ----

struct CounterTipCase {
    std::string name;
    uint8_t type;
    int number;
    std::vector<std::string> labels;  // before any deed, then after each
    bool celebrates;                  // reaching the number plays the success animation
};

// One case is a goal to reach and the other a limit not to reach, so the same countdown ends in a
// celebration for one and not for the other.
class CounterTipTest : public ChallengeEndTest, public ::testing::WithParamInterface<CounterTipCase> {};

TEST_P(CounterTipTest, TheLabelCountsWhatIsLeft) {
    const CounterTipCase& c = GetParam();
    GameChallengeAimManager* manager = Started(Counter(c.type, c.number));
    ChallengeAimTip* tip = Tip(manager);
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->GetText(), c.labels[0]);
    // The first label is read before any deed, so label i belongs to the state after i deeds: a
    // number of 3 needs four labels.
    for (std::size_t i = 1; i < c.labels.size(); ++i) {
        // Once the challenge has failed no more deeds are reported, and labels that are left are
        // not compared.
        if (manager->IsFailure) break;
        hub->EnterChallengeAim(c.type);
        EXPECT_EQ(tip->GetText(), c.labels[i]) << "after deed " << i;
    }
    EXPECT_EQ(tip->IsSuccessShown(), c.celebrates);
    if (!c.celebrates) return;
    // A reached success counter leaves 2 s after celebrating and counts nothing more.
    engine::SceneObject* obj = tip->sceneObject();
    // Half a second more than the two the tip stays after celebrating.
    StepSeconds(2.5f);
    EXPECT_FALSE(obj->activeSelf()) << "back in the pool";
    // One mouse too many: the count must remain at the number, 3, and not go to 4.
    hub->EnterChallengeAim(c.type);
    auto* model = dynamic_cast<bistro::CounterChanllengeAim*>(manager->GetChanllengeAimModel());
    EXPECT_EQ(model->crtCount, c.number);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CounterTipTest,
    ::testing::Values(CounterTipCase{"MiceToCatch", 43, 3,
                                     {"Mice left to catch: 3", "Mice left to catch: 2", "Mice left to catch: 1",
                                      "Mice left to catch: 0"},
                                     true},
                      CounterTipCase{"ImpatientCustomers", 42, 3,
                                     {"Furious guests before you fail: 3", "Furious guests before you fail: 2",
                                      "Furious guests before you fail: 1", "Furious guests before you fail: 0"},
                                     false}),
    [](const ::testing::TestParamInfo<CounterTipCase>& info) { return info.param.name; });

// With no spot running the tip shows the full time. With several running it follows the one that
// started first, and when that one ends it moves on to the next oldest.
TEST_F(ChallengeEndTest, ATimerTipCountsTheOldestSpotDownInWholeSeconds) {
    GameChallengeAimManager* manager = Started(Timed(46, 12));
    ChallengeAimTip* tip = Tip(manager);
    ASSERT_NE(tip, nullptr);
    ASSERT_TRUE(tip->counterObj->activeSelf());
    EXPECT_EQ(Skin(tip), "12");
    EXPECT_EQ(tip->counterObj->transform().localPosition(), engine::Vec3(-2.1f, 0, 0));
    hub->EnterChallengeAimTimer(46, "SeatArea_1");
    StepSeconds(3.5f);
    // 12 - 3.5 leaves 8.5 s, shown as 8 because the fraction is dropped.
    EXPECT_EQ(Skin(tip), "8");
    hub->EnterChallengeAimTimer(46, "SeatArea_2");
    StepSeconds(1.0f);
    // The first spot ends 4.5 s after it began, when the second has run for one second.
    hub->ExitChallengeAimTimer(46, "SeatArea_1");
    EXPECT_EQ(Skin(tip), "12") << "the full time for that frame";
    Step();
    // The second spot has just over one second behind it, so a little under 11 s remain and the
    // skin reads 10.
    EXPECT_EQ(Skin(tip), "10") << "then the second table's countdown";
}

TEST_F(ChallengeEndTest, APowerCutChallengeShowsItsTextWithoutACountdown) {
    GameChallengeAimManager* manager = Started(Timed(47, 30));
    ChallengeAimTip* tip = Tip(manager);
    ASSERT_NE(tip, nullptr);
    // This kind keeps its counter object switched off, and the limit of 30 s appears nowhere in
    // the text.
    EXPECT_FALSE(tip->counterObj->activeSelf());
    EXPECT_EQ(tip->GetText(), "Never let the power run out");
}

// ---- The plain aim tip ----

class PlainAimTipTest : public AimsFixture {
protected:
    bistro::AimTips* Spawn() {
        // The texts are registered before the tip leaves the pool, so its label finds its English
        // words.
        UseShippedLanguage();
        engine::SceneObject* obj = pool->SpawnPrefabObj(bistro::GameOtherConstant::AimTips_1);
        return obj ? obj->GetComponent<bistro::AimTips>() : nullptr;
    }
};

TEST_F(PlainAimTipTest, AFinishedAimGrowsItsMarkASecondAfterArrivingThenTheTipLeaves) {
    auto row = Start(bistro::GameAimTipConstant::Mouse_Type, 2);
    Table(row);
    // The count is written straight into the counters, so the aim is finished at 2 of 2 without
    // any deed being reported.
    tips->playerAimTimes[row->aimType] = 2;
    bistro::AimTips* tip = Spawn();
    ASSERT_NE(tip, nullptr);
    tip->InitData(*row, tips, 2);
    tip->sceneObject()->transform().SetPosition(bistro::GameAimTipManager::aimComboTipPosistion[0]);
    tips->AddAimQueue(tip);
    // The tip has arrived and is idle by 0.35 s. The later steps add up from there: at 1.35 s the
    // mark is growing, at 1.85 s it has full size, at 2.45 s the tip is on its way out and at 2.85
    // s it is gone.
    StepSeconds(0.35f);
    EXPECT_EQ(tip->state, bistro::AimTipState::Idle);
    EXPECT_FALSE(tip->successObj->activeSelf());
    StepSeconds(1.0f);
    EXPECT_TRUE(tip->successObj->activeSelf());
    EXPECT_TRUE(tip->blackObj->activeSelf());
    EXPECT_LT(tip->successObj->transform().localScale().x, 1.0f) << "growing";
    StepSeconds(0.5f);
    EXPECT_NEAR(tip->successObj->transform().localScale().x, 1.0f, 1e-3f);
    StepSeconds(0.6f);
    EXPECT_EQ(tip->state, bistro::AimTipState::Out) << "two seconds after arriving";
    engine::SceneObject* obj = tip->sceneObject();
    StepSeconds(0.4f);
    EXPECT_FALSE(obj->activeSelf());
    // The tip must also leave the manager's list, or the list would keep pointing at an object
    // that is back in the pool.
    EXPECT_TRUE(tips->aimObjAnimationList.empty());
}

TEST_F(PlainAimTipTest, AnUnfinishedAimShowsNoMarkAndAReusedTipComesBackClean) {
    auto row = Start(bistro::GameAimTipConstant::Mouse_Type, 3);
    Table(row);
    bistro::AimTips* tip = Spawn();
    ASSERT_NE(tip, nullptr);
    tip->InitData(*row, tips, 1);
    tips->AddAimQueue(tip);
    // Long enough for the whole run, since the finished tip above was gone after 2.85 s; the marks
    // are therefore read from a tip that has already been put away.
    StepSeconds(3.0f);
    EXPECT_FALSE(tip->successObj->activeSelf());
    EXPECT_FALSE(tip->blackObj->activeSelf());
    EXPECT_EQ(tip->text->text, "Mice to catch: 3");
}

}  // namespace
