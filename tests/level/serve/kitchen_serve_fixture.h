// The serving restaurant with the kitchen behind it: the level's table of cook positions, a chef of
// the game's chef template whose dishes come out of the level's pool, a food machine with its
// serving item, the aim counters, and the places items are handed over besides the dish slots
// (the take-out boy, the fever stage's angels).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "content/content.h"
#include "engine/core/transform.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/resources/resources.h"
#include "level/chef/chef_role_button.h"
#include "level/kitchen/cook_position.h"
#include "level/kitchen/game_chef_manager.h"
#include "level/kitchen/game_food_manager.h"
#include "level/machine/food_device.h"
#include "level/serve/dishes.h"
#include "level/serve/food.h"
#include "level/serve/serve_fixture.h"
#include "level/wallet/game_other_object_manager.h"
#include "level/wallet/game_wallet_manager.h"
#include "level/wallet/gold.h"
#include "levelplay/aims/game_aim_tip_constant.h"
#include "levelplay/aims/game_aim_tip_manager.h"
#include "levelplay/takeout/take_out_boy.h"
#include "shell/config/aim_data.h"
#include "shell/config/aim_tip_data.h"
#include "shell/config/scene_data.h"
#include "shell/save/player_chef_data.h"
#include "support/take_out_boy.h"

namespace bistro_test {

class KitchenServeFixture : public ServeFixture {
protected:
    // The chef stands here; its finished dish waits 4 units above it.
    static constexpr float kChefX = 21, kChefY = 6;
    static constexpr float kMachineX = 27, kMachineY = 6;

    void SetUp() override {
        ServeFixture::SetUp();
        RegisterContent();
        pool = Make("GameOtherObjectManager")->AddComponent<bistro::GameOtherObjectManager>();

        wallet = Make("GameWalletManager")->AddComponent<bistro::GameWalletManager>();
        walletTarget = Make("WalletCoin");
        walletTarget->transform().SetPosition({27, 14, 0});
        wallet->scaleObj.emplace_back(walletTarget);
        level.hub->gameWalletManager = wallet;

        table = level.hubObj->AddComponent<bistro::GameFoodManager>();
        level.hub->gameFoodManager = table;

        tips = Make("GameAimTipManager")->AddComponent<bistro::GameAimTipManager>();
        level.hub->gameAimTipManager = tips;
        auto aims = std::make_shared<bistro::AimTipData>();
        for (uint8_t type : {bistro::GameAimTipConstant::Combo_Type, bistro::GameAimTipConstant::Fever_Angle_Type,
                             bistro::GameAimTipConstant::TakeOutBoy_Type}) {
            auto row = std::make_shared<bistro::StartAimData>();
            row->aimType = type;
            row->number = 100;
            aims->allAimDataDict.Add(type, row);
        }
        tips->SetAimTipData(aims);

        chefs = Make("GameChefManager")->AddComponent<bistro::GameChefManager>();
        level.hub->gameChefManager = chefs;
        Step();
        chefs->InitChefData();
        chef = chefs->CreatChefButton(0, std::make_shared<bistro::PlayerChefInfo>());
        ASSERT_NE(chef, nullptr);
        chef->transform().SetPosition({kChefX, kChefY, 0});
        chef->SetupCanUse();
        Step();
    }

    // A chef dish of the level's table (one serving's gold).
    bistro::CookPositionPtr AddChefDish(int position, int foodId, int gold) {
        auto dish = std::make_shared<bistro::ChefCookPosition>();
        dish->position = position;
        dish->foodId = foodId;
        dish->gold = gold;
        table->allCookPositionDict.emplace_back(position, dish);
        table->allChefCookPositionDict[position] = dish;
        return dish;
    }

    // A machine on the kitchen floor making item foodId (cook position foodId - 90), and its place
    // in the level's table.
    bistro::FoodDevice* AddMachine(int foodId, int gold) {
        auto record = std::make_shared<bistro::CookPosition>();
        record->position = foodId - 90;
        record->foodId = foodId;
        record->gold = gold;
        table->allCookPositionDict.emplace_back(record->position, record);

        machineObj = engine::Resources::Current().Instantiate("prefabs/OperationPrefab/Seat/FoodDevicePrefab");
        EXPECT_NE(machineObj, nullptr);
        if (!machineObj) return nullptr;
        machineObj->transform().SetPosition({kMachineX, kMachineY, 0});
        machine = machineObj->GetComponent<bistro::FoodDevice>();
        auto device = std::make_shared<bistro::DeviceData>();
        device->refId = "device_" + std::to_string(foodId - 100);
        device->devieceId = foodId - 100;
        device->maxLevel = 4;
        device->initCD = 2;
        device->cookPositionId = foodId - 90;
        device->foodMenuId = foodId;
        device->gold = gold;
        Step();
        machine->InitData(device, 1);
        return machine;
    }

    // Taps the machine and waits out its punch and production: its item waiting beside it.
    bistro::Food* MakeMachineItem() {
        Tap(ScreenOf(machineObj->Find("Button")));
        StepSeconds(0.4f + 2.0f + 0.2f);
        engine::SceneObject* item = machine->GetHeldItem();
        EXPECT_NE(item, nullptr) << "the machine made its item";
        return item ? item->GetComponent<bistro::Food>() : nullptr;
    }

    // The chef finishes a dish of that food in that state: it waits above the chef, out of the pool.
    bistro::Dishes* ChefDish(int foodId, int state = bistro::CookConstant::FoodState_Succeed, int gold = 10,
                             int position = 1) {
        auto record = std::make_shared<bistro::CookPosition>();
        record->position = position;
        record->foodId = foodId;
        record->gold = gold;
        chef->CreateFood(record, state);
        engine::SceneObject* obj = chef->foodObj.get();
        EXPECT_NE(obj, nullptr) << "the chef's dish comes out of the pool";
        Step();
        return obj ? obj->GetComponent<bistro::Dishes>() : nullptr;
    }

    // The take-out boy standing at the counter with an order of foodNum items of the level's table.
    bistro::TakeOutBoy* MakeBoy(engine::Vec2 at, int foodNum) {
        bistro::TakeOutBoy* boy = bistro_test::StandTakeOutBoy(app(), at, foodNum);
        Step();
        return boy;
    }

    // The coins of the level's pool that are on their way to the top bar.
    std::vector<bistro::Gold*> FlyingCoins() {
        std::vector<bistro::Gold*> out;
        engine::SceneObject* root = pool->sceneObject();
        for (int i = 0; i < root->childCount(); ++i) {
            engine::SceneObject* obj = root->GetChild(i);
            auto* coin = obj && obj->activeSelf() ? obj->GetComponent<bistro::Gold>() : nullptr;
            if (coin && coin->IsFlying()) out.push_back(coin);
        }
        return out;
    }

    int AimCount(uint8_t type) const { return tips->GetPlayerAimTimes(type); }

    bistro::GameOtherObjectManager* pool = nullptr;
    bistro::GameWalletManager* wallet = nullptr;
    engine::SceneObject* walletTarget = nullptr;
    bistro::GameFoodManager* table = nullptr;
    bistro::GameAimTipManager* tips = nullptr;
    bistro::GameChefManager* chefs = nullptr;
    bistro::ChefRoleButton* chef = nullptr;
    engine::SceneObject* machineObj = nullptr;
    bistro::FoodDevice* machine = nullptr;
};

}  // namespace bistro_test
