// A bare kitchen for the chef tests: the level's hub with its table of cook positions and its
// constants, the chef row, and a camera over the pass, so that chefs made from the game's template
// are tapped where they show.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "content/content.h"
#include "engine/core/scene_object.h"
#include "engine/ui/camera.h"
#include "engine/ui/ui_query.h"
#include "level/hub/event_center.h"
#include "level/kitchen/game_chef_manager.h"
#include "level/kitchen/game_food_manager.h"
#include "shell/config/food_menu_data.h"
#include "shell/config/game_constant_data.h"
#include "support/headless_fixture.h"

namespace bistro_test {

class KitchenStage : public HeadlessFixture {
protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        RegisterContent();
        app().BeginBuild();
        engine::SceneObject* cam = Make("Main Camera");
        cam->SetTag("MainCamera");
        cam->transform().SetPosition({8, 28, -10});
        cam->AddComponent<engine::Camera>();
        engine::SceneObject* hubObj = Make("EventCenter");
        hub = hubObj->AddComponent<bistro::EventCenter>();
        food = hubObj->AddComponent<bistro::GameFoodManager>();
        hub->gameFoodManager = food;
        hub->gameConstantData = std::make_shared<bistro::GameConstantData>();
        chefs = Make("GameChefManager")->AddComponent<bistro::GameChefManager>();
        hub->gameChefManager = chefs;
        app().EndBuild();
        Step();
    }

    // A chef dish at that cook position; a wheel dish gets the success zone of wheelPercent.
    bistro::ChefCookPositionPtr AddDish(int position, int foodId, float cd, bistro::FoodMenuInfoPtr info = nullptr,
                                        bistro::CookKind kind = bistro::CookKind::Common, int wheelPercent = 0) {
        auto way = std::make_shared<bistro::CookWayData>();
        way->CD = cd;
        way->cookKind = kind;
        auto dish = std::make_shared<bistro::ChefCookPosition>();
        dish->position = position;
        dish->foodId = foodId;
        dish->gold = 10;
        dish->cookWayData = way;
        dish->foodMenuInfo = std::move(info);
        dish->CD = cd;
        food->allCookPositionDict.emplace_back(position, dish);
        food->allChefCookPositionDict[position] = dish;
        if (kind == bistro::CookKind::Wheel) {
            const auto range = bistro::GameFoodManager::CalWheelRange(wheelPercent);
            food->foodId2WheelProbability[foodId] = bistro::WheelProbability{wheelPercent, range[0], range[1]};
        }
        return dish;
    }

    engine::Vec2 ScreenOf(const engine::SceneObject* obj) {
        std::optional<engine::Vec2> at = engine::ui::ScreenPositionOf(obj);
        EXPECT_TRUE(at.has_value()) << obj->name() << " is not on the screen";
        return at.value_or(engine::Vec2{});
    }

    bistro::EventCenter* hub = nullptr;
    bistro::GameFoodManager* food = nullptr;
    bistro::GameChefManager* chefs = nullptr;
};

}  // namespace bistro_test
