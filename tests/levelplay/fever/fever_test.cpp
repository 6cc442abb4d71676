// The fever stage's controller and the flying fever letter, with the level's top bar.
#include <gtest/gtest.h>

#include "content/content.h"
#include "engine/core/scene_object.h"
#include "engine/resources/resources.h"
#include "engine/ui/canvas.h"
#include "level/hub/event_center.h"
#include "level/pause/game_time_manager.h"
#include "level/topbar/topbar_controller.h"
#include "level/topbar/topbar_view.h"
#include "level/wallet/game_other_constant.h"
#include "level/wallet/game_other_object_manager.h"
#include "levelplay/fever/fever_controller.h"
#include "levelplay/fever/zappz_word.h"
#include "support/headless_fixture.h"

namespace {

class FeverTest : public bistro_test::HeadlessFixture {
protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        RegisterContent();
        app().BeginBuild();
        engine::SceneObject* root = Make("EventCenter");
        hub = root->AddComponent<bistro::EventCenter>();
        root->AddComponent<bistro::GameTimeManager>();
        pool = Make("GameOtherObjectManager")->AddComponent<bistro::GameOtherObjectManager>();
        engine::SceneObject* canvas = Make("Canvas");
        canvas->AddComponent<engine::Canvas>();
        hub->canvasTransform = canvas;
        engine::SceneObject* bar = engine::Resources::Current().Instantiate(bistro::TopbarController::TemplatePath, canvas);
        hub->topbarController = bar ? bar->GetComponentInChildren<bistro::TopbarController>(true) : nullptr;
        app().EndBuild();
        Step();
        ASSERT_NE(hub->topbarController, nullptr);
        hub->topbarController->ShowView();
        Step();
    }

    bistro::EventCenter* hub = nullptr;
    bistro::GameOtherObjectManager* pool = nullptr;
};

TEST_F(FeverTest, TheOwedFeverAtClosingStartsTheStageOnTheTopBarAndTheClosingGoesOnWhenItEnds) {
    bool continued = false;
    hub->DoFeverAfterEndGame(nullptr);
    hub->DoFever([&] { continued = true; });
    ASSERT_NE(hub->feverController, nullptr) << "the fever template is installed";
    EXPECT_TRUE(hub->feverController->IsShown());
    EXPECT_TRUE(hub->topbarController->IsInFever());
    EXPECT_FALSE(continued);
    StepSeconds(16.0f);
    EXPECT_FALSE(hub->topbarController->IsInFever());
    EXPECT_TRUE(continued) << "the closing continues after the stage";
}

TEST_F(FeverTest, AFlyingLetterReachesItsSlotAfterOnePointTwoSecondsAndGoesBackToThePool) {
    engine::SceneObject* letter = pool->SpawnPrefabObj(bistro::GameOtherConstant::ZappzWord);
    ASSERT_NE(letter, nullptr);
    auto* word = letter->GetComponent<bistro::ZappzWord>();
    ASSERT_NE(word, nullptr);
    word->ShowAnimation(2);
    Step(60);
    EXPECT_TRUE(letter->activeSelf()) << "still flying";
    Step(15);
    EXPECT_FALSE(letter->activeSelf());
    auto* view = hub->topbarController->view.As<bistro::TopbarView>().get();
    ASSERT_NE(view, nullptr);
    engine::SceneObject* slot = view->sceneObject()->FindDeep("Word_2");
    StepSeconds(1.0f);
    ASSERT_NE(slot, nullptr);
    EXPECT_TRUE(slot->activeSelf()) << "the top bar shows the slot";
}

TEST(ZappzWordTest, TheFiveSlotsSpellTheFeverWord) {
    std::string word;
    for (int slot = 1; slot <= 5; ++slot) word += bistro::ZappzWord::LetterOfSlot(slot);
    EXPECT_EQ(word, "ZAPPZ");
    EXPECT_EQ(bistro::ZappzWord::LetterOfSlot(0), "");
    EXPECT_EQ(bistro::ZappzWord::LetterOfSlot(6), "");
}

}  // namespace
