// The rabbit of a level: the ingredient of food field 4 has no field of its own in a rabbit level;
// it comes from a rabbit that pops up beside a table chosen at random at a fixed interval (like the
// mice) and goes down again after a while. A tap on it while a chef lacks the ingredient sends one
// piece to every chef who lacks it. The first rabbit a player ever meets comes up by the first seat
// and raises the rabbit tip. The clocks run on the engine's fixed step (still while paused).
//
// Set-up: the component of "prefabs/OperationPrefab/Event/Rabbit/EventRabbitManager", whose child
// "RabbitPrefab" is the rabbit with its RabbitField; made by GameEventManager before the kitchen, so
// that the kitchen's set-up finds the rabbit when it makes field 4.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "levelplay/events/small_event_manager_base.h"
#include "levelplay/tutorial/steps/rabbit_tutorial.h"

namespace bistro {

class GameAimManager;
class RabbitField;

class EventRabbitManager : public SmallEventManagerBase {
public:
    static constexpr int FoodFiled_Rabbit = 4;
    static constexpr float Catch_Time = 1.2f;
    static constexpr float Hide_Time = 0.44f;
    static constexpr const char* Rabbit_Name = "RabbitPrefab";
    // Where the rabbit stands from its seat, whatever the seat's height.
    static constexpr engine::Vec2 Seat_Offset{0.5f, -3};

    engine::Ref<engine::SceneObject> rabbitObj;
    std::shared_ptr<const RabbitEventData> rabbitEventData;
    float intervalTime = 0, durationTime = 0;
    std::vector<engine::Vec2> posList;
    int preMousePos = -1;
    float appearTimer = 0, durationTimer = 0, hideTimer = 0, catchTimer = 0;
    bool isRabbitAppeared = false, isHiding = false, isCatching = false, isEnter = false;
    // The next rabbit is the player's first: the rabbit tip is owed.
    bool showRabbitTip = false;

    void InitData(SmallEventDataPtr passEventData) override;
    void StartEvent() override;
    void EnterFever() override {}
    void ExitFever() override {}
    void Reset();
    engine::SceneObject* GetRabbitObj() const { return rabbitObj.get(); }
    RabbitField* GetRabbitField() const;
    void HideRabbit();
    void PlayDownAnimation();
    // The rabbit beside a seat drawn at random; false when the level is ready to end or has no seat.
    bool ShowRabbit();

protected:
    void FixedUpdate() override;

private:
    void FinishAppearance();
    bool IsReadyToEnd() const;

    engine::Ref<GameAimManager> gameAimManager_;
    RabbitTip rabbitTip_;
};

}  // namespace bistro
