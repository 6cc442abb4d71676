// An angel of the fever stage, sitting on a cloud: a dish dropped on it (its object name holds
// "Angel") feeds it; it then blasts off on its rocket, rises and leaves the screen on the far side,
// and is destroyed. Its rocket and its flying word keep moving while the restaurant stands still.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/tween/tween.h"

namespace engine {
class SceneObject;
class SkeletonAnimation;
}  // namespace engine

namespace bistro {

class Angel : public engine::Component {
public:
    static constexpr const char* Rocket_Effect_Name = "RocketEffect";
    static constexpr const char* Fly_Word_Effect_Name = "FlyWordEffect";
    // Angels on the left of this world x leave to the right, the others to the left.
    static constexpr float Middle_X = 16.0f;
    static constexpr float Leave_Right_X = 37.0f;
    static constexpr float Leave_Left_X = -5.0f;
    static constexpr float Rise = 8.0f;
    static constexpr float Seconds_Per_Unit = 0.1f;
    static constexpr int Flying_Sorting_Order = 3;

    engine::Ref<engine::SceneObject> rocketEffectObj;
    engine::Ref<engine::SceneObject> flyWordEffect;
    float flyTime_1 = 0;  // seconds of "Fly1"
    int num = 0;          // 1 to 5, the number of its cloud plus one
    engine::Tween flyTweener;
    engine::Tween moveTweener;

    // Blast-off: "Fly1", the rocket, the word; after flyTime_1 of real time it rises (OnUp).
    void Fly();
    void OnUp();
    // The player's pause: its effects obey the pause again and its tweens run on game time.
    void OnPause();
    void OnResume();

    // The horizontal end of its flight from a world x, and the flight's seconds from a world point.
    static float LeaveX(float worldX);
    static float FlightSeconds(float worldX, float worldY);

protected:
    void Awake() override;

private:
    void TakeParts();
    bool partsTaken_ = false;
};

}  // namespace bistro
