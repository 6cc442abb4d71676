// The parade: on a listed wave a bunny girl crosses the street in front of the restaurant from its
// right end to its left at the row's speed. A tap on her slows her for a moment; the third tap owes
// the player a fever stage after closing, even without the five fever letters, and the parade does
// not come again in the level. Her walk runs on game time, so a pause holds her.
//
// Set-up: the component of the template "prefabs/OperationPrefab/Event/Parade/EventParadeManager",
// made by GameEventManager for a level whose big event is the parade; she is its child "BunnyGirl"
// and takes taps on her child "Button".
#pragma once

#include <array>
#include <memory>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "framework/base/timer.h"
#include "levelplay/events/common_event_manager.h"

namespace bistro {

enum class RabbitState { Init = 0, Moving = 1, Hit = 2 };

class EventParadeManager : public BigEventManager {
public:
    static constexpr const char* Girl_Child = "BunnyGirl";
    static constexpr int Max_Hit_Count = 3;
    // A tap slows her to this share of her speed for Slow_Time seconds.
    static constexpr float Hit_Speed_Rate = 0.25f;
    static constexpr float Slow_Time = 1.0f;

    std::shared_ptr<const ParadeEventData> paradeEventData;
    engine::Ref<engine::SceneObject> bunnyGirlObj;
    // Her start and end, world.
    std::array<engine::Vec3, 2> posArray{engine::Vec3{35, -10, 0}, engine::Vec3{-4, -10, 0}};
    int hitCount = 0;
    // The fever is owed; the parade is over for this level.
    bool isEnter = false;
    RabbitState rabbitState = RabbitState::Hit;
    Timer speedTimer{Slow_Time};

    // Keeps the row (a row of another kind walks at speed 0, logged), places her at her start,
    // hidden, and listens to her taps.
    void InitData(BigEventDataPtr passEventData) override;
    // Unless the fever is owed: she starts again from her start and walks.
    void StartEvent() override;
    void EnterFever() override {}
    void ExitFever() override {}

    // A tap on her (ignored once the fever is owed, or while she is not out).
    void OnClick();
    // Owes the fever stage at closing, as the parade's.
    void StartBunnyGirlFever();
    // The slow-down is over.
    void ResetSpeed();
    // World units a second she walks now.
    float CurrentSpeed() const;
    bool IsShowing() const { return bunnyGirlObj && bunnyGirlObj->activeSelf(); }

protected:
    void Awake() override;
    void Update() override;

private:
    void PlayGirl(const char* name, bool loop, bool thenWalk);
    int clickToken_ = 0;
};

}  // namespace bistro
