// A level hub with its cook-position table and one chef built like the chef template (bar, wheel
// with its needle, dish menu), for the chef and timing-wheel tests.
#pragma once

#include <memory>

#include "engine/core/scene_object.h"
#include "level/chef/chef_role_button.h"
#include "level/hub/event_center.h"
#include "level/kitchen/game_chef_manager.h"
#include "level/kitchen/game_food_manager.h"
#include "level/wheel/timing_wheel.h"
#include "shell/config/game_constant_data.h"
#include "support/headless_fixture.h"

namespace bistro_test {

// Assembles the kitchen by hand, without templates, and leaves one chef that is ready to cook.
// Tests then add dishes with AddDish and drive the chef directly.
class ChefFixture : public HeadlessFixture {
protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        // All objects and components are made between BeginBuild and EndBuild; the chef is
        // registered and given its data after that, once the whole tree exists.
        app().BeginBuild();
        engine::SceneObject* hubObj = Make("EventCenter");
        hub = hubObj->AddComponent<bistro::EventCenter>();
        food = hubObj->AddComponent<bistro::GameFoodManager>();
        hub->gameFoodManager = food;
        chefs = Make("GameChefManager")->AddComponent<bistro::GameChefManager>();
        hub->gameChefManager = chefs;
        constants = std::make_shared<bistro::GameConstantData>();
        hub->gameConstantData = constants;

        engine::SceneObject* chefObj = Make("ChefRoleButton");
        // These children carry the names of the chef template's parts and are in place before
        // ChefRoleButton is added to their parent.
        Make("LoadingBG", chefObj);
        Make("FoodMenuPanel", chefObj);
        engine::SceneObject* wheel = Make("WheelPanel", chefObj);
        Make("Center", wheel);
        Make("Range", wheel);
        chef = chefObj->AddComponent<bistro::ChefRoleButton>();
        app().EndBuild();
        chef->gameChefManager = chefs;
        // The chef is entered in both the dictionary and the object list of its manager, under the
        // same index 0 that InitData receives. Fever calls made on the manager need to find it
        // there.
        chefs->allChefButtonDict[0] = chef;
        chefs->chefObjList.emplace_back(chefObj);
        chef->InitData(0, std::make_shared<bistro::PlayerChefInfo>());
        // Makes the chef usable at once, so these tests need not sit through the appearance wait.
        chef->SetupCanUse();
        Step();
    }

    // A chef dish at that position; wheel dishes get their zone in the table.
    bistro::ChefCookPositionPtr AddDish(int position, int foodId, float cd, bistro::CookKind kind, int gold = 10,
                                        int wheelPercent = 0, bistro::FoodMenuInfoPtr menuInfo = nullptr) {
        // The cook way keeps the raw time, while the dish gets the one computed by CalCookCD; a
        // raw 3 with second argument 0 comes out as 3 s.
        auto way = std::make_shared<bistro::CookWayData>();
        way->CD = cd;
        way->cookKind = kind;
        auto dish = std::make_shared<bistro::ChefCookPosition>();
        dish->position = position;
        dish->foodId = foodId;
        dish->gold = gold;
        dish->cookWayData = way;
        dish->foodMenuInfo = std::move(menuInfo);
        dish->CD = bistro::GameFoodManager::CalCookCD(cd, 0);
        // Both tables share one dish object, so a change made through one is seen through the
        // other. Use a new position for each dish: the list would gain a second entry for a
        // repeated one, while the dictionary entry would be overwritten.
        food->allCookPositionDict.emplace_back(position, dish);
        food->allChefCookPositionDict[position] = dish;
        if (kind == bistro::CookKind::Wheel) {
            bistro::WheelProbability zone;
            zone.probability = wheelPercent;
            // The percentage is turned into the lower and upper bound of the needle's zone, in
            // that order, and stored by food id rather than by position.
            const auto range = bistro::GameFoodManager::CalWheelRange(wheelPercent);
            zone.minZ = range[0];
            zone.maxZ = range[1];
            food->foodId2WheelProbability[foodId] = zone;
        }
        // The dish is returned so that a test can hand the very object in the tables to Cook.
        return dish;
    }

    bistro::EventCenter* hub = nullptr;
    bistro::GameFoodManager* food = nullptr;
    bistro::GameChefManager* chefs = nullptr;
    bistro::ChefRoleButton* chef = nullptr;
    std::shared_ptr<bistro::GameConstantData> constants;
};

}  // namespace bistro_test
