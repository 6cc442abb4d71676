// The timing wheel of a wheel dish: a needle that turns once clockwise in five seconds over a
// success zone centred on 180 degrees. A component on the chef's "WheelPanel"; the chef starts it,
// stops it on a tap and judges where the needle stands.
#pragma once

#include <functional>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/tween/tween.h"
#include "level/kitchen/cook_position.h"

namespace bistro {

class TimingWheel : public engine::Component {
public:
    static constexpr float Turn_Time = 5.0f;     // seconds for one full turn
    static constexpr float Turn_Degrees = -360;  // clockwise
    static constexpr float Zone_Centre = 180;
    // The sprite pack of the zone pictures "WheelRange_<percent>".
    static constexpr const char* Zone_Pack = "Level/Chef";

    // The child that shows the zone's percentage ("20%") as a text, beside the face.
    static constexpr const char* Percent_Name = "Percent";

    // Half the angle of one wedge of the zone's fan at scale 1 (its sprite is cut to it).
    static constexpr float Wedge_Half_Angle = 7.5f;

    // "Center" (the needle) and "Range" (the zone picture); found on Awake when not set.
    engine::Ref<engine::SceneObject> needle;
    engine::Ref<engine::SceneObject> range;
    // Optional "ZoneFan": wedges (apex at the centre, pointing down at rotation 0) that are spread
    // over the zone, so the player sees where it lies; the unused ones are hidden.
    engine::Ref<engine::SceneObject> zoneFan;
    // Optional "Percent": a text that Begin sets to the zone's percentage.
    engine::Ref<engine::SceneObject> percent;

    // Shows the panel, puts the zone picture of that percentage on "Range", turns the needle from 0;
    // onTimeOut runs when a full turn passes without a stop.
    void Begin(int probability, std::function<void()> onTimeOut);
    // Stops the needle where it stands and answers its world angle in [0, 360).
    float Stop();
    // Stops the needle and hides the panel; nothing when it is not shown.
    void Cancel();
    bool IsShown() const;
    // The needle's world angle in [0, 360).
    float NeedleAngle() const;

    // A world angle (any turn) folded into [0, 360).
    static float NormaliseAngle(float degrees);
    // Inside the zone, both ends included.
    static bool IsInZone(float angle, const WheelProbability& zone);
    // A successful stop: big success (1) when the draw (1..100) is below the constant, else success (2).
    static int GetWheelFoodState(int initBigSuccessProbability, int draw);

    // Spreads the fan's wedges over the zone of that percentage.
    void ShowZone(int probability);

protected:
    void Awake() override;

private:
    engine::Tween turn_;
};

}  // namespace bistro
