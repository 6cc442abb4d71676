// A flying star: a served customer sends one from its seat to the aims' box, where it counts one more
// served customer for the aims. Like the coin it flies on real time and the player's pause holds it.
#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/tween/tween.h"
#include "level/wallet/flight_animation_hold.h"

namespace engine {
class SceneObject;
class SkeletonAnimation;
}  // namespace engine

namespace bistro {

class GameAimManager;

class Star : public engine::Component {
public:
    static inline float Move_Time = 1.3f;
    static inline const char* Animation_Show = "addPonint";

    engine::Ref<engine::SkeletonAnimation> starAnimation;
    // The aims' box, taken from the aim manager when the star is made (and again when it was not
    // there yet).
    engine::Vec2 aimPosition{};
    engine::Tween aimTweener;
    engine::Ref<GameAimManager> gameAimManager;

    // Plays "addPonint" once.
    void ShowAnimation();
    // Flies linearly to the box in Move_Time seconds; counts one served customer on arrival.
    void MoveToAim();
    void OnPause();
    void OnResume();
    // End of the flight: one served customer for the aims (once per flight), back to the pool.
    void ArriveAimPosition();

    bool IsFlying() const { return flying_; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnDespawned();
    void TakeAimManager();

    bool flying_ = false;
    FlightAnimationHold animationHold_;
    bool held_ = false;
};

}  // namespace bistro
