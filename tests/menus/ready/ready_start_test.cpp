// The ready menu's start: it needs a working chef, flies one heart per energy the level costs from
// the energy bar to the start button, then records the level and loads it through the loading
// scene; one flight per start, and neither closing the window nor a chef slot stops it. The chef
// slot closes the menu and opens the upgrade window. A patience item bought here is used by the
// level once.
#include <memory>

#include "engine/core/application.h"
#include "levelplay/results/game_over_manager.h"
#include "level/hub/event_center.h"
#include "ready_fixture.h"
#include "shell/config/scene_constant.h"
#include "shell/save/player_pass_data.h"

namespace {

using bistro::SceneConstant;
using ready_test::GameReadyMenuManager;
using ready_test::ReadyFixture;

// Each test opens the menu on a level in the hub scene, acts through taps and then advances frames
// by hand. Outcomes are read from the scene manager, the list of loaded scenes and the player's
// pass and money data. RunUntilLevel carries a start through to the level scene, and
// ExpectSelected then checks which level was recorded. Tests that loop over cases leave the hub
// each time, so they enter it again before the next case.
class ReadyStartTest : public ReadyFixture {
protected:
    // The level of that id with another energy cost.
    static bistro::PassLevelDataPtr Costing(const std::string& refId, int cost) {
        // A copy is changed, so the level that the other tests look up by the same id keeps its
        // own cost.
        auto level = std::make_shared<bistro::PassLevelData>(*Level(refId));
        level->costEnergy = cost;
        return level;
    }
    bool LevelLoaded() { return app().scenes().ActiveSceneIndex() == SceneConstant::Scene_Operation; }
    // The wait is a budget of frames, 60 a second, so the default 10 seconds allows 600 steps. It
    // stops at the first frame with the level active, and the final check also accepts a level
    // that arrives on the last step.
    bool RunUntilLevel(float seconds = 10) {
        for (int i = 0; i < static_cast<int>(seconds * 60) && !LevelLoaded(); ++i) Step();
        return LevelLoaded();
    }
    void ExpectSelected(bistro::LevelType type, int month, int day) {
        EXPECT_EQ(Pass().levelType, type);
        EXPECT_EQ(Pass().GetCrtMonth(), month);
        EXPECT_EQ(Pass().passLevel, day);
    }
};

TEST_F(ReadyStartTest, TheStartRecordsTheLevelAndLoadsItThroughTheLoadingScene) {
    Open("pass_1_2");
    // Without a working chef the tap would do nothing, so this separates a wrong starting state
    // from a broken start.
    ASSERT_TRUE(Chefs().IsExistChefState(bistro::ChefState::Work)) << "a new game has its first chef at work";
    TapStart();
    EXPECT_TRUE(Menu()->energyAning);
    ASSERT_TRUE(RunUntilLevel());
    ExpectSelected(bistro::LevelType::Basic, 1, 2);
    // The size is unsigned, so with fewer than two scenes the index size() - 2 would wrap around.
    // The assertion stops the test before that.
    ASSERT_GE(loadedScenes.size(), 2u);
    EXPECT_EQ(loadedScenes[loadedScenes.size() - 2], SceneConstant::Scene_Loading);
    EXPECT_EQ(loadedScenes.back(), SceneConstant::Scene_Operation);
}

TEST_F(ReadyStartTest, OneHeartFliesPerEnergyAndTheLevelIsEnteredWhenTheLastLands) {
    struct Case {
        int cost;
    };
    for (Case c : {Case{0}, Case{1}, Case{2}, Case{3}}) {
        SCOPED_TRACE(c.cost);
        // The previous case ended inside the level, where there is no ready menu, so the hub is
        // entered again. An ASSERT inside a helper only returns from that helper, hence the check
        // for a fatal failure here.
        if (app().scenes().ActiveSceneIndex() != SceneConstant::Scene_Pass) {
            EnterHub();
            ASSERT_FALSE(HasFatalFailure());
        }
        // Cleared after the hub is back, because the check for an empty list further down must see
        // only what this start loads.
        loadedScenes.clear();
        Open(Costing("pass_1_3", c.cost));
        TapStart();
        if (c.cost == 0) {
            // Entered at once: the loading scene is asked for in the tap's frame.
            EXPECT_EQ(FlyingHearts(), 0);
            // sceneNum holds the scene being headed for. The active scene cannot be checked yet,
            // since the loading scene comes first.
            EXPECT_EQ(Core().sceneNum, SceneConstant::Scene_Operation);
        } else {
            EXPECT_EQ(FlyingHearts(), c.cost);
            // From the energy bar to the start button.
            const engine::Vec3 from = Part("EnergyBar")->transform().position();
            const engine::Vec3 to = Part("StartButton")->transform().position();
            for (auto* heart : Menu()->sceneObject()->GetComponentsInChildren<bistro::CommonEnergyFlyObj>(true)) {
                EXPECT_FLOAT_EQ(heart->startPos.x, from.x);
                EXPECT_FLOAT_EQ(heart->startPos.y, from.y);
                EXPECT_FLOAT_EQ(heart->endPos.x, to.x);
                EXPECT_FLOAT_EQ(heart->endPos.y, to.y);
            }
            // Just before the hearts land (0.5 s of flight and 0.1 s of pop) nothing is entered.
            StepSeconds(0.5f);
            EXPECT_NE(Core().sceneNum, SceneConstant::Scene_Operation);
            EXPECT_TRUE(loadedScenes.empty());
        }
        ASSERT_TRUE(RunUntilLevel());
        ExpectSelected(bistro::LevelType::Basic, 1, 3);
    }
}

TEST_F(ReadyStartTest, WithNoChefAtWorkTheStartDoesNothing) {
    SetWorkingChefs({});
    ASSERT_FALSE(Chefs().IsExistChefState(bistro::ChefState::Work));
    Open("pass_1_2");
    TapStart();
    EXPECT_FALSE(Menu()->energyAning);
    EXPECT_EQ(FlyingHearts(), 0);
    // Two seconds is far longer than the 0.6 s a flight takes to land, so a start that was merely
    // delayed would show up here too.
    StepSeconds(2);
    EXPECT_EQ(app().scenes().ActiveSceneIndex(), SceneConstant::Scene_Pass);
    EXPECT_TRUE(loadedScenes.empty());
    EXPECT_TRUE(WindowOpen());
}

TEST_F(ReadyStartTest, AStartPressedAgainDuringTheFlightStartsOneFlightOnly) {
    // With a cost of 2, a second flight would bring the count to 4 hearts, which the check for 2
    // below would catch.
    Open(Costing("pass_1_2", 2));
    TapStart();
    StepSeconds(0.2f);
    TapStart();
    // The handler is called directly as well, so the guard against a second start is exercised
    // even if a tap does not reach the button.
    Menu()->OnClickEnter();
    // An opening asked for meanwhile (a tutorial step, say) does not let another start begin.
    Menu()->ShowWindow(Level("pass_1_5"));
    // Only 0.4 s have passed since the first tap, less than the 0.6 s to landing, so both hearts
    // of the first flight are still there to be counted.
    StepSeconds(0.2f);
    TapStart();
    EXPECT_EQ(FlyingHearts(), 2);
    ASSERT_TRUE(RunUntilLevel());
    int loadingScenes = 0;
    // A second start would go through the loading scene again, so the number of loading scenes
    // equals the number of starts carried out.
    for (int index : loadedScenes) loadingScenes += index == SceneConstant::Scene_Loading ? 1 : 0;
    EXPECT_EQ(loadingScenes, 1);
}

TEST_F(ReadyStartTest, APurchaseAnsweredAfterTheHubHasGoneIsStillGranted) {
    UseScriptedStore();
    Open("pass_1_2");
    TapPart("ConsumeItem");
    Step();
    TapPart("ConsumeItemView/Bar/BuyBtn/Button");
    // The payment is now waiting for its answer, which the test gives only after the scene has
    // changed.
    ASSERT_TRUE(pendingPay);
    Core().LoadScene(SceneConstant::Scene_Operation);
    ASSERT_TRUE(RunUntilLevel());
    // The menu that began the purchase no longer exists, so the answer has to grant the item
    // without it.
    ASSERT_EQ(Menu(), nullptr);
    AnswerByCallback(0);
    EXPECT_EQ(Money().GetItemPatientCount(), 1);
    EXPECT_TRUE(Money().IsItemEquipState());
}

TEST_F(ReadyStartTest, ClosingOrAChefSlotDuringTheFlightDoesNotStopTheStart) {
    for (bool bySlot : {false, true}) {
        SCOPED_TRACE(bySlot ? "chef slot" : "close button");
        if (app().scenes().ActiveSceneIndex() != SceneConstant::Scene_Pass) {
            EnterHub();
            ASSERT_FALSE(HasFatalFailure());
        }
        // The count is taken in each round, so the check below measures only what this round's tap
        // adds.
        const int upgradesBefore = upgrade.shows;
        Open(Costing("pass_1_2", 3));
        TapStart();
        ASSERT_EQ(FlyingHearts(), 3);
        if (bySlot)
            TapPart("AllView/DishesButtonList/ChefButton_1/Button");
        else
            TapClose();
        EXPECT_TRUE(Menu()->IsWindowMoveIng());
        // The window has closed long before the hearts land.
        StepSeconds(0.45f);
        EXPECT_FALSE(WindowOpen());
        if (bySlot) {
            EXPECT_EQ(upgrade.shows, upgradesBefore + 1);
        }
        ASSERT_TRUE(RunUntilLevel());
        ExpectSelected(bistro::LevelType::Basic, 1, 2);
    }
}

TEST_F(ReadyStartTest, AChefSlotClosesTheMenuThenOpensTheUpgradeWindow) {
    Open("pass_1_2");
    TapPart("AllView/DishesButtonList/ChefButton_1/Button");
    EXPECT_TRUE(Menu()->IsWindowMoveIng());
    EXPECT_EQ(upgrade.shows, 0) << "the upgrade window waits for the menu to close";
    StepSeconds(0.5f);
    EXPECT_FALSE(WindowOpen());
    EXPECT_FALSE(Menu()->IsWindowMoveIng());
    EXPECT_EQ(upgrade.shows, 1);
    EXPECT_FLOAT_EQ(Menu()->allViewObj->transform().localPosition().y, GameReadyMenuManager::AllView_Hidden_Y);
}

TEST_F(ReadyStartTest, TheCloseButtonClosesWithoutTheUpgradeWindowAndAReopeningRefillsTheCard) {
    Open("pass_1_2");
    // The card object is remembered so that the reopening can be seen to build a new one, not just
    // change the old one's text.
    engine::SceneObject* first = Card();
    TapClose();
    StepSeconds(0.5f);
    EXPECT_FALSE(WindowOpen());
    EXPECT_EQ(upgrade.shows, 0);
    // Closing puts the start button at scale 0 and the item at its hidden place. The reopening
    // below must bring both back, or the menu would show without them.
    EXPECT_FLOAT_EQ(Menu()->startButtonObj->transform().localScale().x, 0.0f);
    EXPECT_FLOAT_EQ(Menu()->consumeItemObj->transform().localPosition().x, GameReadyMenuManager::ConsumeItem_Hidden_X);
    Open("pass_1_3");
    EXPECT_NE(Card(), first);
    EXPECT_EQ(TextOf(Part("AllView/BG/TitleText_1")), "1-3");
    EXPECT_FLOAT_EQ(Menu()->startButtonObj->transform().localScale().x, 1.0f);
    EXPECT_FLOAT_EQ(Menu()->consumeItemObj->transform().localPosition().x, GameReadyMenuManager::ConsumeItem_Shown_X);
}

TEST_F(ReadyStartTest, ShowingAgainWhileOpenOnlyChangesTheLevelToEnter) {
    Open("pass_1_2");
    engine::SceneObject* card = Card();
    Menu()->ShowWindow(Level("pass_1_3"));
    StepSeconds(0.5f);
    // The same card with its old title stays on screen while the level behind it changes: the
    // title reads 1-2, yet the start enters 1-3.
    EXPECT_EQ(Card(), card);
    EXPECT_EQ(TextOf(Part("AllView/BG/TitleText_1")), "1-2");
    TapStart();
    ASSERT_TRUE(RunUntilLevel());
    ExpectSelected(bistro::LevelType::Basic, 1, 3);
}

TEST_F(ReadyStartTest, ABoughtPatienceItemIsUsedOnceByTheLevelPlayedNext) {
    UseScriptedStore();
    Open("pass_1_2");
    TapPart("ConsumeItem");
    StepSeconds(0.1f);
    TapPart("ConsumeItemView/Bar/BuyBtn/Button");
    AnswerByCallback(0);
    ASSERT_EQ(Money().GetItemPatientCount(), 1);
    // With two items owned, one use leaves 1. That tells a single use apart from clearing the
    // whole stock, and leaves an item to stay equipped.
    Money().AddItemPatientCount();  // a second one owned from before
    TapStart();
    ASSERT_TRUE(RunUntilLevel());
    Step(5);
    bistro::EventCenter* level = bistro::EventCenter::instance.get();
    ASSERT_NE(level, nullptr);
    EXPECT_FLOAT_EQ(level->GetConsumeItemBuff(), bistro::PlayerMoneyData::itemBuff);
    auto* over = engine::FindFirst<bistro::GameOverManager>();
    ASSERT_NE(over, nullptr);
    // The item is taken from the stock when the level's end is saved, so the count goes from 2 to
    // 1 here. The second call must leave it at 1.
    over->SaveEndPassData();
    EXPECT_EQ(Money().GetItemPatientCount(), 1);
    EXPECT_TRUE(Money().IsItemEquipState());
    // The end of the level saves once.
    over->SaveEndPassData();
    EXPECT_EQ(Money().GetItemPatientCount(), 1);
}

}  // namespace
