// A flying coin: it waits a moment where the paying customer stood, then flies to the top bar's gold
// counter carrying its amount, which the bar adds to the level's gold when the coin lands. It flies
// on real time, so a pop-up's pause does not stop it; the player's pause holds it (OnPause).
#pragma once

#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/tween/tween.h"
#include "level/wallet/flight_animation_hold.h"

namespace engine {
class SceneObject;
class SkeletonAnimation;
}  // namespace engine

namespace bistro {

class Gold : public engine::Component {
public:
    // Seconds of the flight; the wait before it is one second more.
    static inline float moveTime = 1.0f;
    static constexpr float Wait_Time = 1.0f;
    static inline const char* Animation_Show = "addPonint2";

    // The skeleton animation of the coin's first child.
    engine::Ref<engine::SkeletonAnimation> goldAnimation;
    engine::Ref<engine::SceneObject> aimPosition;
    int goldNum = 0;
    engine::Tween tweener1;  // the wait
    engine::Tween tweener2;  // the flight

    // Sets the coin off towards target carrying amount. A flight still on its way is landed first,
    // so no amount is ever lost or paid twice.
    void ShowAnimation(engine::SceneObject* target, int amount);
    // The flight itself (after the wait).
    void MoveToAimPosition();
    // The player's pause: the coin and its animation stand still with the game / move again.
    void OnPause();
    void OnResume();

    // A flight has been set off and has not landed yet.
    bool IsFlying() const { return flying_; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    // Pays the amount to the top bar and the wallet once per flight, then goes back to the pool.
    void ArriveAimPosition(bool returnToPool);
    // Returned to the pool by someone else mid-flight: the amount is paid at once.
    void OnDespawned();
    void KillTweens();

    bool flying_ = false;
    FlightAnimationHold animationHold_;
    bool held_ = false;        // OnPause holds the coin
};

}  // namespace bistro
