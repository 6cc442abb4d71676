// A level of our data that carries a big event, played headless on the real level scene, with
// its big event's manager at hand and the screen points of world places for taps and drags.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "engine/core/scene_object.h"
#include "engine/ui/camera.h"
#include "event_level_fixture.h"
#include "level/hub/event_center.h"
#include "levelplay/events/game_event_manager.h"

namespace event_test {

class BigEventFixture : public EventLevelFixture {
protected:
    template <class M>
    M* Big() {
        bistro::GameEventManager* events = Hub() ? Hub()->gameEventManager.get() : nullptr;
        return events ? events->GetBigManager<M>() : nullptr;
    }

    // The level with its big event listed only on a wave it never reaches, so that only the test
    // starts it.
    static std::function<bistro::PassLevelDataPtr(const bistro::PassLevelData&)> OnlyByHand() {
        return [](const bistro::PassLevelData& base) {
            auto level = std::make_shared<bistro::PassLevelData>(base);
            if (base.passEventData) {
                std::shared_ptr<bistro::BigEventData> row;
                if (auto t = std::dynamic_pointer_cast<const bistro::TakeOutEventData>(base.passEventData))
                    row = std::make_shared<bistro::TakeOutEventData>(*t);
                else if (auto p = std::dynamic_pointer_cast<const bistro::ParadeEventData>(base.passEventData))
                    row = std::make_shared<bistro::ParadeEventData>(*p);
                else
                    row = std::make_shared<bistro::BigEventData>(*base.passEventData);
                row->boNumberList = {99};
                level->passEventData = row;
            }
            return level;
        };
    }

    // The level's big event reaches a wave it lists, as the wave generator reports it.
    void ListedWave() {
        const bistro::BigEventDataPtr& row = Hub()->generateEventManager->GetPassLevelData()->passEventData;
        ASSERT_NE(row, nullptr);
        ASSERT_FALSE(row->boNumberList.empty());
        Hub()->gameEventManager->CheckBigEventShow(row, row->GetFirstWave());
    }

    // Where a world point shows on the screen.
    engine::Vec2 ScreenOfWorld(engine::Vec3 world) { return Hub()->mainCamera->WorldToScreenPoint(world); }
    engine::Vec2 ScreenOfObj(engine::SceneObject* obj) {
        std::optional<engine::Vec2> at = bistro_player::ScreenOf(obj);
        EXPECT_TRUE(at.has_value());
        return at.value_or(engine::Vec2{});
    }
    // A drag from one object to a world point, a frame a step.
    void DragTo(engine::SceneObject* from, engine::Vec3 world, int steps = 12) {
        Drag(ScreenOfObj(from), ScreenOfWorld(world), steps);
    }
};

}  // namespace event_test
