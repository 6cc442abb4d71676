// A level of our data that carries a small event, played headless on the real level scene: the
// player owns the level's dishes and the chefs that cook them, the level is chosen and entered
// through the loading scene, and its event's manager is at hand. Taps go where the objects show.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "e2e/level/level_fixture.h"
#include "engine/core/scene_object.h"
#include "engine/time/time.h"
#include "level/floor/seat.h"
#include "level/floor/seat_manager.h"
#include "levelplay/aims/game_aim_manager.h"
#include "levelplay/aims/game_aim_tip_manager.h"
#include "levelplay/events/game_event_manager.h"
#include "player/screen.h"
#include "shell/config/generation_data.h"
#include "shell/config/game_data_manager.h"
#include "shell/config/generation_data_manager.h"
#include "shell/config/scene_loader.h"
#include "shell/save/player_chef_data.h"
#include "shell/save/player_pass_data.h"

namespace event_test {

class EventLevelFixture : public level_e2e::LevelFixture {
protected:
    // The level's definition in our data (a basic month unless activity).
    static bistro::PassLevelDataPtr LevelOf(int month, int day, bool activity = false) {
        const auto type = activity ? bistro::LevelType::Activity : bistro::LevelType::Basic;
        return bistro::GenerationDataManager::GetBasicPassLevelData(static_cast<int>(type), month, day);
    }

    // The save of a player who reached that level: its dishes, its machines and all three chefs.
    void PrepareSave(const bistro::PassLevelData& level) {
        auto scene = bistro::GameDataManager::GetInstance().GetLoader<bistro::SceneLoader>(bistro::SceneLoader::File_Name);
        if (level.ruleData && scene)
            for (const auto& wave : level.ruleData->commonEventList)
                for (const auto& member : wave->customerGroup)
                    for (int position : member.orderFoodPosition)
                        if (bistro::DeviceDataPtr device = position > 10 ? scene->GetDeviceData(position) : nullptr)
                            if (!Pass().IsDeviceUnlocked(device->refId)) Pass().UnlockDevice(device->refId);
        bistro::PlayerChefData& chefs = *Core().GetPlayerChefData();
        if (!chefs.IsUnlockChef("chef_2")) chefs.UnlockChef("chef_2", 2);
        if (!chefs.IsUnlockChef("chef_3")) chefs.UnlockChef("chef_3", 3);
        for (const auto& cell : level.allChefCookCell) {
            const std::string dish = "foodMenu_" + std::to_string(cell.foodId);
            if (!chefs.IsExistFoodMenu(dish)) chefs.unLockOrUpgradeFoodMenu(dish);
        }
    }

    // Chooses the level and enters it; change may replace the level's definition before its first
    // frame (a row of other numbers, a shorter rule).
    void EnterEventLevel(int month, int day, bool activity = false,
                         std::function<bistro::PassLevelDataPtr(const bistro::PassLevelData&)> change = {}) {
        bistro::PassLevelDataPtr level = LevelOf(month, day, activity);
        ASSERT_NE(level, nullptr) << "no level " << month << "-" << day;
        PrepareSave(*level);
        if (!Pass().IsOpenPassLevel(level->refId)) Pass().AddPassLevelRefId(level->refId);
        const auto type = activity ? bistro::LevelType::Activity : bistro::LevelType::Basic;
        Pass().SetSelectPassData(type, month, day);
        OnSceneBuilt(bistro::SceneConstant::Scene_Operation, [change] {
            bistro::EventCenter* hub = bistro::EventCenter::instance.get();
            if (!change || !hub || !hub->generateEventManager) return;
            bistro::GenerateEventManager& waves = *hub->generateEventManager;
            waves.InitEventDataQueue(waves.passData, change(*waves.GetPassLevelData()));
        });
        Core().LoadScene(bistro::SceneConstant::Scene_Operation);
        for (int i = 0; i < 1200 && app().scenes().ActiveSceneIndex() != bistro::SceneConstant::Scene_Operation; ++i)
            Step();
        ASSERT_EQ(app().scenes().ActiveSceneIndex(), bistro::SceneConstant::Scene_Operation);
        ASSERT_NE(Hub(), nullptr);
        Step();
    }

    // The level with its small event row replaced.
    static std::function<bistro::PassLevelDataPtr(const bistro::PassLevelData&)> WithRow(bistro::SmallEventDataPtr row) {
        return [row](const bistro::PassLevelData& base) {
            auto level = std::make_shared<bistro::PassLevelData>(base);
            level->smallEventData = row;
            return level;
        };
    }

    template <class M>
    M* Manager() {
        bistro::GameEventManager* events = Hub() ? Hub()->gameEventManager.get() : nullptr;
        return events ? events->GetSmallManager<M>() : nullptr;
    }

    int AimCount(uint8_t type) { return Hub()->gameAimTipManager->GetPlayerAimTimes(type); }
    // The level has reached its end: every customer came and went.
    void MarkReadyToEnd() { Hub()->gameAimManager->isReadyToGameOver = true; }

    // A tap where the object shows; false when a tap there would not reach it.
    bool TapOn(engine::SceneObject* obj) {
        if (!obj || !bistro_player::CanTap(app(), obj)) return false;
        const std::optional<engine::Vec2> at = bistro_player::ScreenOf(obj);
        if (!at) return false;
        Tap(*at);
        return true;
    }

    // Frames until done holds, at most seconds of game time at 60 frames a second.
    bool StepUntil(const std::function<bool()>& done, float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            if (done()) return true;
            Step();
        }
        return done();
    }

    engine::Vec2 SeatPosition(int id) {
        const engine::Vec3 at = Hub()->seatManager->GetSeat(id)->sceneObject()->transform().position();
        return {at.x, at.y};
    }
};

}  // namespace event_test
