// The level's scene services on the hub's object: the way points of the customers' walk (0 street
// start, 1-4 the waiting line, 5 outside the door, 6 inside the door, 7 the hall point, 8 street
// end) and the sprite tables of order numbers, coin digits and the timing wheel's success zones.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/core/sprite.h"

namespace bistro {

class EventCenter;
class CustomerID;

class SceneObjectManager : public engine::Component {
public:
    static constexpr int Way_Point_Count = 9;
    static constexpr int Street_Start_Point = 0;
    static constexpr int First_Line_Point = 1;  // place n of the waiting line is way point n
    static constexpr int Door_Outside_Point = 5;
    static constexpr int Door_Inside_Point = 6;
    static constexpr int Hall_Point = 7;
    static constexpr int Street_End_Point = 8;
    // The zone shown for a probability that has no sprite of its own.
    static constexpr int Fallback_Wheel_Probability = 10;

    // ---- Set in the scene ----
    std::vector<engine::Ref<engine::SceneObject>> wayPoints;
    std::vector<engine::SpritePtr> positionSpriteArray;      // numbers on order bubbles and chef buttons
    std::vector<engine::SpritePtr> wheelRangeArray;          // name ends in "_" and the probability
    std::vector<engine::SpritePtr> customerCoinSpriteArray;  // digits, index = digit

    std::map<int, engine::SpritePtr> wheelSpriteDict;
    engine::Ref<EventCenter> eventCenter;

    // The 2D local position of a way point; (0, 0) and a log line for an index the scene lacks.
    engine::Vec2 GetWayPointsLocalPosition(int index) const;
    // The way point's object, or null.
    engine::SceneObject* GetWayPoint(int index) const;
    // Clears the plate of that seat's dish (its food skin back to "default").
    void CleanDishesFood(int seatId, CustomerID* customer);
    // The sprite at that index, or null (logged).
    engine::SpritePtr GetFoodNumSprite(int index) const;
    engine::SpritePtr GetCustomerCoinSprite(int index) const;
    // The success-zone sprite of that probability; the one of probability 10 (logged) when none.
    engine::SpritePtr GetWheelSprite(int probability) const;

    // Rebuilds wheelSpriteDict from wheelRangeArray (also done when the component wakes).
    void BuildWheelSpriteDict();
    // The names of the success-zone sprites: this prefix and the probability.
    static constexpr const char* Wheel_Range_Prefix = "WheelRange_";
    // Takes the success-zone sprites among those (by Wheel_Range_Prefix) as wheelRangeArray and
    // rebuilds wheelSpriteDict.
    void SetupWheelRangeArray(const std::vector<engine::SpritePtr>& sprites);

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace bistro
