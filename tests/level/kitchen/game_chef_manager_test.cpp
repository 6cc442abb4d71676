// The chef row of a real level: the first level has one chef that waits for the tutorial, whose
// steps decide its first dishes; other levels bring every working chef up after three seconds; the
// row holds and lets go of the chefs with the pop-up pause; closing puts them away; and a dish
// that leaves a chef frees it.
#include <gtest/gtest.h>

#include <string>

#include "engine/anim/animator.h"
#include "engine/anim/skeleton_animation.h"
#include "engine/core/scene_object.h"
#include "engine/time/time.h"
#include "level/chef/chef_constant.h"
#include "engine/ui/sprite_renderer.h"
#include "level/chef/chef_role_button.h"
#include "level/chef/food_menu_button.h"
#include "level/hub/event_center.h"
#include "level/kitchen/game_chef_manager.h"
#include "level/kitchen/game_food_manager.h"
#include "level/serve/cook_constant.h"
#include "level/serve/dishes.h"
#include "levelplay/tutorial/game_tutorial_manager.h"
#include "levelplay/tutorial/steps/first_level_tutorial.h"
#include "levelplay/tutorial/tutorial_constant.h"
#include "shell/config/language_type.h"
#include "shell/config/scene_constant.h"
#include "shell/save/player_chef_data.h"
#include "shell/save/player_pass_data.h"
#include "shell/startup_fixture.h"

namespace {

using bistro::ChefConstant;
using bistro::ChefRoleButton;
using bistro::CookConstant;
using bistro::EventCenter;
using bistro::TutorialConstant;

// The helpers reach the level through the static EventCenter::instance, so Hub, Row, Chef and
// FirstDish are of use only after PlayLevel has loaded the scene. Each call reads the instance
// afresh, which keeps them right when a test loads the scene a second time.
class ChefRowTest : public shell_test::StartupFixture {
protected:
    // Level M-D of the basic months with that many working chefs (chef_1 to chef_<n>).
    void PlayLevel(int month, int day, int workingChefs) {
        StartGame();
        // The wait for the player's data is bounded: it ends as soon as the game manager and the
        // pass data exist, or after 600 steps, when the assertion below reports a start that never
        // finished.
        for (int i = 0; i < 600 && !(bistro::GameManager::instance && Core().GetPlayerPassData()); ++i) Step();
        ASSERT_NE(Core().GetPlayerPassData(), nullptr);
        bistro::PlayerChefData* data = Core().GetPlayerChefData();
        // Counting starts at 2 because chef_1 is already at work in a new game. With workingChefs
        // = 1 the loop does nothing, and the assertion after it checks that the total comes out
        // right in either case.
        for (int n = 2; n <= workingChefs; ++n) data->UnlockChef("chef_" + std::to_string(n), n);
        ASSERT_EQ(static_cast<int>(data->GetPlayerChefInfo(bistro::ChefState::Work).size()), workingChefs);
        // The month and day are selected before the scene is loaded, and the level must be fully
        // built one step later. Tests that look at the chefs straight after PlayLevel rely on so
        // little time having passed.
        Core().GetPlayerPassData()->SetSelectPassData(bistro::LevelType::Basic, month, day);
        app().scenes().LoadScene(bistro::SceneConstant::Scene_Operation);
        Step();
        ASSERT_NE(Hub(), nullptr);
        ASSERT_TRUE(Hub()->IsLevelBuilt());
    }

    EventCenter* Hub() { return EventCenter::instance.get(); }
    bistro::GameChefManager* Row() { return Hub()->gameChefManager.get(); }
    ChefRoleButton* Chef(int index) { return Row()->GetSkillRoleButton(index); }

    // The function returns a value, so it can't use ASSERT_ macros, which need a void function. An
    // empty table is therefore recorded with EXPECT_FALSE and answered with null, which callers
    // check where they need to.
    bistro::ChefCookPositionPtr FirstDish() {
        const auto& dishes = Hub()->gameFoodManager->GetAllChefCookPositionInfoList();
        EXPECT_FALSE(dishes.empty());
        return dishes.empty() ? nullptr : dishes.begin()->second;
    }

    // Cooks the level's first chef dish on that chef through to the finished dish.
    void CookFirstDish(ChefRoleButton* chef) {
        // Time runs for the dish's whole CD plus 0.2 s, so this call also moves every other chef
        // on by that much. A foodId of -1 means that the chef holds no finished dish, so 0 or more
        // shows that the cooking ended.
        bistro::ChefCookPositionPtr dish = FirstDish();
        ASSERT_NE(dish, nullptr);
        ASSERT_TRUE(chef->IsCanOnClick());
        chef->Cook(dish);
        StepSeconds(dish->CD + 0.2f);
        ASSERT_GE(chef->heldDish.foodId, 0);
    }

    // An empty reference counts as not shown, and so does an object that is active itself but sits
    // under an inactive parent.
    static bool Shown(const engine::Ref<engine::SceneObject>& obj) { return obj && obj->activeInHierarchy(); }
};

// The first level's chef waits for its tutorial to bring it in when that tutorial can run (its
// steps installed, tutorials on); otherwise it comes in after three seconds like any other day's.
struct FirstLevelChefCase {
    bool stepsInstalled;
    bool tutorialsOn;
    bool waitsForTutorial;
};

// Three combinations are run. The chef waits only when both conditions hold, and each of the other
// two cases takes away just one of them, so either one alone has to be enough to bring the timed
// entrance back.
class FirstLevelChef : public ChefRowTest, public ::testing::WithParamInterface<FirstLevelChefCase> {};

TEST_P(FirstLevelChef, HasOneChefThatWaitsForTheTutorialOnlyWhenItRuns) {
    const FirstLevelChefCase c = GetParam();
    // The level's tutorial manager gets its welcome step (or not) before the level is built.
    const int token = app().scenes().AddSceneLoadedListener([c](int index) {
        // Starting the game may load other scenes while the listener is in place, and those are
        // passed over.
        if (index != bistro::SceneConstant::Scene_Operation) return;
        bistro::GameTutorialManager* tutorial = engine::FindFirst<bistro::GameTutorialManager>();
        if (!tutorial) return;
        tutorial->tutorialSwitch = c.tutorialsOn;
        // The level comes with the first level's real steps; this case takes them away.
        if (!c.stepsInstalled)
            if (auto* steps = tutorial->sceneObject()->GetComponent<bistro::FirstLevelTutorial>())
                engine::DestroyImmediate(steps);
        // The handler published here is empty: it puts the welcome step's method name on the
        // tutorial object but does not bring the chef in itself. That is done by hand with
        // SetupCanUse further down.
        if (c.stepsInstalled)
            tutorial->sceneObject()->AddComponent<engine::Component>()->Publish(
                bistro::GameTutorialManager::ConditionMethodName(bistro::TutorialType::FirstLevel,
                                                                 bistro::TutorialConstant::TUTORIAL_WLECOME),
                [] {});
    });
    // Three chefs are at work in the save, yet the row must hold one button. This sets the size of
    // the row apart from the team's bonuses, which are checked at the end.
    PlayLevel(1, 1, 3);
    // The listener is needed for this one load only and is taken off again by its token.
    app().scenes().RemoveSceneLoadedListener(token);
    EXPECT_EQ(Row()->allChefButtonDict.size(), 1u);
    ChefRoleButton* chef = Chef(0);
    ASSERT_NE(chef, nullptr);
    // Four seconds is well past the three-second entrance, so a chef that is still hidden here
    // can't merely be late.
    StepSeconds(4);
    EXPECT_EQ(chef->isCanUseChef, !c.waitsForTutorial);
    EXPECT_EQ(Shown(chef->animatorObj), !c.waitsForTutorial);

    // In the two cases without a wait the chef is already up, so this is a second entrance for it
    // and must leave it usable and shown.
    chef->SetupCanUse();  // as the tutorial does
    EXPECT_TRUE(chef->isCanUseChef);
    EXPECT_TRUE(Shown(chef->animatorObj));
    // The bonuses still count every working chef: chef_1 cuts cooking by 5, chef_2 adds 5 to the
    // wheel, chef_3 cuts ingredient times by 10.
    EXPECT_EQ(Row()->GetAllChefReduceCD(), 5);
    EXPECT_EQ(Row()->GetAllChefWheelSuccessProbability(), 5);
    EXPECT_EQ(Row()->GetAllChefReduceFoodMaterialCD(), 10);
}

INSTANTIATE_TEST_SUITE_P(Cases, FirstLevelChef,
                         ::testing::Values(FirstLevelChefCase{true, true, true}, FirstLevelChefCase{false, true, false},
                                           FirstLevelChefCase{true, false, false}));

TEST_F(ChefRowTest, OtherLevelsBringEveryWorkingChefUpAfterThreeSeconds) {
    PlayLevel(1, 3, 3);
    ASSERT_EQ(Row()->allChefButtonDict.size(), 3u);
    // The places are 9.1 apart around the middle one: 10 - 9.1 = 0.9 and 10 + 9.1 = 19.1.
    const float rowX[] = {0.9f, 10, 19.1f};
    for (int i = 0; i < 3; ++i) {
        ChefRoleButton* chef = Chef(i);
        ASSERT_NE(chef, nullptr);
        EXPECT_FLOAT_EQ(chef->transform().localPosition().x, rowX[i]);
        // Only one step has run since the load, so the chefs must exist and stand in their places
        // but be neither usable nor visible yet.
        EXPECT_FALSE(chef->isCanUseChef);
        EXPECT_FALSE(Shown(chef->animatorObj));
    }
    // The extra 0.1 s puts the check just after the three-second entrance instead of on its edge.
    StepSeconds(3.1f);
    for (int i = 0; i < 3; ++i) {
        ChefRoleButton* chef = Chef(i);
        EXPECT_TRUE(chef->isCanUseChef);
        EXPECT_TRUE(Shown(chef->animatorObj));
        // Each wears the skin of its chef's number.
        auto* skeleton = chef->animatorObj->GetComponent<engine::SkeletonAnimation>();
        ASSERT_NE(skeleton, nullptr);
        EXPECT_EQ(skeleton->skinName(), std::to_string(chef->chefInfo->chefData->skin));
    }
}

struct TutorialCase {
    int step;
    int foodId;
    int state;
};

class FirstLevelDish : public ChefRowTest, public ::testing::WithParamInterface<TutorialCase> {};

TEST_P(FirstLevelDish, FollowsTheTutorialStep) {
    PlayLevel(1, 1, 1);
    ChefRoleButton* chef = Chef(0);
    // The first level's chef may be waiting for its tutorial, so the test brings it in itself
    // before asking it to cook.
    chef->SetupCanUse();
    bistro::GameTutorialManager* tutorial = Hub()->gameTutorialManager.get();
    ASSERT_NE(tutorial, nullptr);
    // The step is set before cooking starts, so that it is in force when the dish is decided.
    tutorial->tutorialID = GetParam().step;
    CookFirstDish(chef);
    // The same table entry is cooked in all three cases, so a result that changes from food 1 to
    // food 2 has to come from the tutorial step and not from the dish that was asked for.
    EXPECT_EQ(chef->heldDish.foodId, GetParam().foodId);
    EXPECT_EQ(chef->heldDish.state, GetParam().state);
}

INSTANTIATE_TEST_SUITE_P(Cases, FirstLevelDish,
                         ::testing::Values(TutorialCase{TutorialConstant::TUTORIAL_MAKE_FOOD, 1, CookConstant::FoodState_Succeed},
                                           TutorialCase{TutorialConstant::TUTORIAL_SECOND_ORDER_COMPLETED, 1,
                                                        CookConstant::FoodState_Succeed},
                                           TutorialCase{TutorialConstant::TUTORIAL_MAKE_SECOND_FOOD, 2,
                                                        CookConstant::FoodState_Big_Succeed}));

TEST_F(ChefRowTest, ThePopUpPauseHoldsTheChefsAndTheirBarsUntilItEnds) {
    PlayLevel(1, 3, 2);
    StepSeconds(3.1f);
    ChefRoleButton* chef = Chef(0);
    auto* animator = chef->animatorObj->GetComponent<engine::Animator>();
    ASSERT_NE(animator, nullptr);
    // With unscaled time the animator runs on while the time scale is 0. This is the state that
    // the pause has to change and the resume has to bring back.
    EXPECT_EQ(animator->updateMode, engine::Animator::UpdateMode::UnscaledTime) << "chefs ignore the pause";

    bistro::ChefCookPositionPtr dish = FirstDish();
    // Cook is called directly because CookFirstDish would wait until the dish was finished, and
    // this test needs the bar still running when the pause comes.
    chef->Cook(dish);
    // Holding a chef takes two things: the row puts the animator on scaled time, and the scale
    // then goes to 0. The scale alone would not stop an animator on unscaled time, and scaled time
    // alone would keep running at scale 1.
    Row()->PauseChefWhenGetItem();
    EXPECT_EQ(animator->updateMode, engine::Animator::UpdateMode::Normal);
    engine::Time::SetTimeScale(0);
    Step();  // the animator takes up the cooking state
    ASSERT_EQ(animator->currentClip().name, "Cook");
    // The time is read after the step that enters the Cook state, so that the change of state
    // itself isn't mistaken for movement during the pause.
    const float before = animator->stateTime();
    // This is longer than the whole cooking time, so a bar that was not held would have finished
    // and filled heldDish.
    StepSeconds(dish->CD + 1);
    EXPECT_FLOAT_EQ(animator->stateTime(), before) << "a held chef stands still";
    EXPECT_EQ(chef->heldDish.foodId, -1) << "and its bar with it";

    // The time scale stays at 0 from here to the last line. The dish can finish below only if both
    // the animator and the bar have stopped following it.
    Row()->ResumeChefWhenGetItem();
    EXPECT_EQ(animator->updateMode, engine::Animator::UpdateMode::UnscaledTime);
    // The bar under way at the pause now runs through the time scale's stops.
    StepSeconds(dish->CD + 0.2f);
    EXPECT_EQ(chef->heldDish.foodId, dish->foodId);
    EXPECT_GT(animator->stateTime(), before);
    engine::Time::SetTimeScale(1);
}

TEST_F(ChefRowTest, ClosingPutsTheChefsAwayWhateverTheyAreDoing) {
    PlayLevel(1, 3, 3);
    StepSeconds(3.1f);
    ChefRoleButton* holding = Chef(0);
    ChefRoleButton* cooking = Chef(1);
    ChefRoleButton* selected = Chef(2);
    // This chef cooks first because CookFirstDish lets the full cooking time pass. Had the second
    // chef started before it, that one would be finished too and no longer in the middle of
    // cooking.
    CookFirstDish(holding);
    // The reference is kept apart from the chef so that the dish can still be checked after
    // closing, whatever happens to the chef's own foodObj.
    engine::Ref<engine::SceneObject> dish = holding->foodObj;
    ASSERT_TRUE(Shown(dish));
    cooking->Cook(FirstDish());
    engine::SceneObject* piece = engine::SceneObject::Create("Piece");
    // The third chef gets an ingredient and then an open menu. The ingredient is there to show
    // when closing clears it, which comes later than the menu's disappearance.
    selected->AddFoodMaterial(1, piece);
    selected->OnClick();
    ASSERT_TRUE(selected->IsMenuShown());

    // No step follows the call, so the checks up to the next StepSeconds cover what it does at
    // once: dish, cooking, menu, backdrop and buttons.
    Row()->HideAllChefWhenGameEnd();
    EXPECT_FALSE(Shown(dish)) << "the waiting dish is put away";
    EXPECT_EQ(holding->animationState, ChefConstant::Chef_Back);
    EXPECT_FALSE(cooking->IsCookFood());
    EXPECT_EQ(cooking->count, 0);
    EXPECT_FALSE(selected->IsMenuShown());
    EXPECT_FALSE(Row()->IsBackdropShown());
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(Shown(Chef(i)->button)) << "chef " << i << " takes no more taps";

    // At 1.1 s the chefs are down but the ingredient is still held. By 1.6 s it must be gone and
    // its panel hidden, so the clearing falls between the two checks.
    StepSeconds(1.1f);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Chef(i)->animationState, ChefConstant::Chef_Down);
    EXPECT_TRUE(selected->IsHasFoodMaterial(1));
    StepSeconds(0.5f);
    EXPECT_FALSE(selected->IsHasFoodMaterial(1)) << "held ingredients are forgotten";
    EXPECT_FALSE(Shown(selected->foodMeterialPanel));
    EXPECT_EQ(cooking->heldDish.foodId, -1) << "the dish that was cooking never comes";
}

TEST_F(ChefRowTest, ADishThatLeavesItsChefFreesIt) {
    PlayLevel(1, 3, 2);
    StepSeconds(3.1f);
    // The second chef is used so that the dish must carry index 1. A dish left with index 0 would
    // free the wrong chef and be noticed.
    ChefRoleButton* chef = Chef(1);
    CookFirstDish(chef);
    auto* dishes = chef->foodObj->GetComponent<bistro::Dishes>();
    ASSERT_NE(dishes, nullptr);
    EXPECT_EQ(dishes->chefId, 1);
    EXPECT_FALSE(chef->IsCanOnClick());

    // The chef is free again as soon as this call returns, since no step runs before the checks.
    dishes->EnterGarbage();  // binned
    EXPECT_EQ(chef->count, 0);
    EXPECT_EQ(chef->animationState, ChefConstant::Chef_Back);
    EXPECT_TRUE(chef->IsCanOnClick());
    EXPECT_EQ(Chef(0)->count, 0) << "only the dish's own chef";
}

TEST_F(ChefRowTest, ARowGoingAwayLeavesTheHookOfTheRowThatCameAfterIt) {
    engine::SceneObject* oldRow = engine::SceneObject::Create("OldRow");
    // Dishes::onLeaveChef is static, so all rows share one hook and the later InitChefData takes
    // it over. A row being destroyed may clear the hook only while it is still its own, or the
    // dishes of the newer row would no longer free their chefs.
    oldRow->AddComponent<bistro::GameChefManager>()->InitChefData();
    engine::SceneObject* newRow = engine::SceneObject::Create("NewRow");
    newRow->AddComponent<bistro::GameChefManager>()->InitChefData();
    // DestroyImmediate does its work before returning, so the hook can be checked on the next line
    // without a step.
    engine::DestroyImmediate(oldRow);
    EXPECT_TRUE(static_cast<bool>(bistro::Dishes::onLeaveChef)) << "the newer row's dishes still free their chefs";
    engine::DestroyImmediate(newRow);
    EXPECT_FALSE(static_cast<bool>(bistro::Dishes::onLeaveChef));
}

class SecondWordPlace : public ChefRowTest, public ::testing::WithParamInterface<bistro::LanguageType> {};

TEST_P(SecondWordPlace, MovesOnlyInEnglish) {
    StartGame();
    for (int i = 0; i < 600 && !(bistro::GameManager::instance && Core().GetPlayerPassData()); ++i) Step();
    ASSERT_NE(bistro::GameManager::instance, nullptr);
    // The language can be set only once the game manager exists, and it has to be in force before
    // PlayLevel builds the menus whose text is placed by it.
    Core().SetLanguageType(GetParam());
    PlayLevel(1, 3, 1);
    engine::SceneObject* list = Chef(0)->foodMenuPanel->Find("FoodList");
    ASSERT_GT(list->childCount(), 0);
    engine::SceneObject* second = list->GetChild(0)->Find("SecondText");
    ASSERT_NE(second, nullptr);
    const engine::Vec3 at = second->transform().localPosition();
    const engine::Vec3 english = bistro::FoodMenuButton::English_Second_Position;
    // Exact comparison suits a position that is expected to be the constant itself. Only x and y
    // count, and z is left out.
    const bool atEnglishPlace = at.x == english.x && at.y == english.y;
    // One check covers both directions: English must use the special place, and the two Chinese
    // settings must not.
    EXPECT_EQ(atEnglishPlace, GetParam() == bistro::LanguageType::en_US);
    auto* word = second->GetComponent<engine::SpriteRenderer>();
    ASSERT_NE(word, nullptr);
    ASSERT_NE(word->sprite, nullptr);
    EXPECT_EQ(word->sprite->name, bistro::FoodMenuButton::Second_Word);
}

INSTANTIATE_TEST_SUITE_P(Cases, SecondWordPlace,
                         ::testing::Values(bistro::LanguageType::en_US, bistro::LanguageType::zh_CN,
                                           bistro::LanguageType::zh_TW));

}  // namespace

// The team's bonuses stop where the kitchen's caps are: 30 off cooking, 30 off ingredient times,
// 15 on the wheel, however strong the chefs at work.
TEST_F(ChefRowTest, TheTeamsBonusesStopAtTheKitchensCaps) {
    struct Case {
        std::vector<std::string> team;
        int reduceCD, reduceMaterialCD, wheel;
    };
    // The first three teams add up to 50, 45 and 30, over the caps of 30, 30 and 15, and each
    // works on one bonus only. The last team mixes all three: chef_7 gives 15 off cooking, chef_3
    // gives 10 off ingredient times and chef_5 gives 10 on the wheel.
    const std::vector<Case> cases = {
        {{"chef_1", "chef_11", "chef_13"}, 30, 0, 0},  // 5 + 20 + 25
        {{"chef_3", "chef_6", "chef_10"}, 0, 30, 0},   // 10 + 15 + 20
        {{"chef_2", "chef_5", "chef_8"}, 0, 0, 15},    // 5 + 10 + 15
        {{"chef_7", "chef_3", "chef_5"}, 15, 10, 10},  // under every cap
    };
    StartGame();
    for (int i = 0; i < 600 && !(bistro::GameManager::instance && Core().GetPlayerPassData()); ++i) Step();
    ASSERT_NE(Core().GetPlayerPassData(), nullptr);
    bistro::PlayerChefData* data = Core().GetPlayerChefData();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.team.front());
        // The cases share one save, so every chef is sent back to idle first. Otherwise the team
        // of the case before would still be at work and its bonuses would be added in.
        for (const auto& [id, info] : data->GetAllPlayerChefInfo()) {
            info->posIndex = 0;
            info->SetupChefState(bistro::ChefState::Idle);
        }
        for (std::size_t k = 0; k < c.team.size(); ++k) {
            // The unlock comes before the lookup, because the result of Find is dereferenced at
            // once and needs the chef's record to be there.
            data->UnlockChef(c.team[k], 0);
            bistro::PlayerChefInfoPtr info = *data->GetAllPlayerChefInfo().Find(c.team[k]);
            // Places in the row count from 1, since 0 is what the reset above gives to a chef who
            // is out of it.
            info->posIndex = static_cast<int>(k) + 1;
            info->SetupChefState(bistro::ChefState::Work);
        }
        Core().GetPlayerPassData()->SetSelectPassData(bistro::LevelType::Basic, 1, 3);
        // The scene is loaded again for each team, so the bonuses are read from a row made after
        // the team was changed.
        app().scenes().LoadScene(bistro::SceneConstant::Scene_Operation);
        Step();
        ASSERT_NE(Hub(), nullptr);
        EXPECT_EQ(Row()->GetAllChefReduceCD(), c.reduceCD);
        EXPECT_EQ(Row()->GetAllChefReduceFoodMaterialCD(), c.reduceMaterialCD);
        EXPECT_EQ(Row()->GetAllChefWheelSuccessProbability(), c.wheel);
    }
}
