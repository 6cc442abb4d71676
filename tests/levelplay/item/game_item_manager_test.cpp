// The level's collectible item: shown on its listed waves at one of its places, picked up once and
// counted for the item aim.
#include <gtest/gtest.h>

#include <memory>

#include "content/content.h"
#include "engine/core/scene_object.h"
#include "engine/ui/button.h"
#include "level/hub/event_center.h"
#include "levelplay/aims/game_aim_tip_constant.h"
#include "levelplay/aims/game_aim_tip_manager.h"
#include "levelplay/item/game_item_manager.h"
#include "shell/config/aim_tip_data.h"
#include "shell/config/pass_level_data.h"
#include "support/headless_fixture.h"

namespace {

class GameItemManagerTest : public bistro_test::HeadlessFixture {
protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        RegisterContent();
        app().BeginBuild();
        engine::SceneObject* root = Make("EventCenter");
        hub = root->AddComponent<bistro::EventCenter>();
        tips = Make("GameAimTipManager")->AddComponent<bistro::GameAimTipManager>();
        hub->gameAimTipManager = tips;
        app().EndBuild();
        Step();
        item = hub->gameItemManager.get();
        auto table = std::make_shared<bistro::AimTipData>();
        auto row = std::make_shared<bistro::StartAimData>();
        row->aimType = bistro::GameAimTipConstant::Item_Type;
        row->number = 1;
        table->allAimDataDict.Add(row->aimType, row);
        tips->SetAimTipData(table);
        auto config = std::make_shared<bistro::ItemConfigData>();
        config->itemRefId = "item_1";
        config->boNumberList = {3};
        config->positionList = {{5, 6}, {7, 8}};
        config->scale = 0.8f;
        level.itemConfigData = config;
    }

    bistro::EventCenter* hub = nullptr;
    bistro::GameAimTipManager* tips = nullptr;
    bistro::GameItemManager* item = nullptr;
    bistro::PassLevelData level;
};

TEST_F(GameItemManagerTest, TheGiftShowsOnItsWaveAtOneOfItsPlacesAndIsCountedWhenPickedUp) {
    ASSERT_NE(item, nullptr) << "the hub adds the item manager to its own object";
    item->CheckItemShow(&level, 2);
    EXPECT_FALSE(item->isShown);
    item->CheckItemShow(&level, 3);
    ASSERT_TRUE(item->isShown);
    ASSERT_TRUE(item->itemObj);
    const engine::Vec3 at = item->itemObj->transform().position();
    EXPECT_TRUE((at.x == 5 && at.y == 6) || (at.x == 7 && at.y == 8));
    // The gift's tap picks it up; a second pick-up counts nothing.
    engine::SceneObject* button = item->itemObj->Find("Button");
    ASSERT_NE(button, nullptr);
    button->GetComponent<engine::Button>()->onClick.Invoke();
    item->PickUpItem();
    Step();
    EXPECT_EQ(tips->GetPlayerAimTimes(bistro::GameAimTipConstant::Item_Type), 1);
    EXPECT_FALSE(item->itemObj);
    item->CheckItemShow(&level, 3);
    EXPECT_FALSE(item->isShown) << "a picked item does not come back";
}

TEST_F(GameItemManagerTest, ALevelWithoutAnItemShowsNothing) {
    bistro::PassLevelData plain;
    item->CheckItemShow(&plain, 3);
    item->CheckItemShow(nullptr, 3);
    EXPECT_FALSE(item->isShown);
}

}  // namespace
