// One place at a table: which customer owns it and whether that customer sits, the table objects
// that show the customer's plate, food and drinks, the service point where a waiter takes the order,
// and the walking paths to and from it, each found once and reused.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/core/sprite.h"
#include "level/floor/seat_constant.h"

namespace bistro {

class CustomerID;
class PathFinding;
class SeatArea;

class Seat : public engine::Component {
public:
    // Kinds of cached path.
    static constexpr uint8_t Enter_Path = 1;  // to the seat
    static constexpr uint8_t Leave_Path = 2;  // from the seat to the exit

    engine::Ref<SeatArea> seatArea;
    uint8_t seatId = 0;
    // The owning customer's id; empty when the seat has no owner. A seat is owned from the moment a
    // customer is assigned to it, before the customer arrives.
    std::string customerId;
    SeatState seatState = SeatState::Init;

    engine::Ref<engine::SceneObject> dishObject;     // the plate ("Dishes" of the table's dish object)
    engine::Ref<engine::SceneObject> foodObj;        // the food on it; skin "default" is the empty plate
    engine::Ref<engine::SceneObject> smallGlassObj;  // the drink on the plate
    engine::Ref<engine::SceneObject> bigGlassObj;    // the table's big glass for this seat
    engine::Ref<engine::SceneObject> severPointObj;  // where the waiter stands
    engine::Ref<engine::SceneObject> rocketEffectObj;  // set by the template; hidden when not playing

    std::map<uint8_t, std::vector<engine::Vec2>> runPathDict;

    // Stores the table and the id, and hides the rocket effect.
    void InitData(SeatArea* area, uint8_t id);

    SeatArea* GetSeatArea() const;
    uint8_t SeatId() const { return seatId; }
    const std::string& GetCustomerId() const { return customerId; }
    const std::string& CustomerId() const { return customerId; }
    void CustomerId(const std::string& id) { customerId = id; }

    // No owner and not broken.
    bool isFree() const { return customerId.empty() && seatState != SeatState::BreakDown; }
    // Seat_Free_State when free, else Seat_Busy_State.
    int GetState() const { return isFree() ? SeatConstant::Seat_Free_State : SeatConstant::Seat_Busy_State; }
    bool IsSeatState(SeatState state) const { return seatState == state; }
    bool IsCustomerArrived() const { return seatState == SeatState::CustomerOnSeat; }
    // Owned, whether the customer sits or still walks here.
    bool IsCustomerOnSeat() const { return !customerId.empty(); }
    // No owner, not broken, and an empty plate.
    void Reset();
    void SetSeatState(SeatState state) { seatState = state; }

    // A copy of the cached path of that kind, or nothing when none is cached.
    std::optional<std::vector<engine::Vec2>> GetPath(uint8_t kind) const;
    // Caches a copy under the kind. An empty path (the search failed) is not cached, so that the
    // next walker searches again instead of standing still for the rest of the level.
    void AddPath(uint8_t kind, const std::vector<engine::Vec2>& path);
    // Sends the walker along the cached path of that kind; without one, finds a path to target
    // (world position), sends the walker along it and caches it. Answers the path now walked.
    std::vector<engine::Vec2> RunCachedPath(uint8_t kind, PathFinding* walker, engine::Vec2 target, int facing);

    // The scene customer of customerId (through the hub's dining flow), or null.
    CustomerID* GetCustomer() const;

    // With a big glass in the owner's order, shows or hides the glass of its first dish; otherwise
    // switches the plate's renderers (the plate stays active).
    void ShowDishObject(bool show);
    // Disables (close) or enables the drop target of serving: the dish object's box collider.
    void CloseBoxCollider(bool close);

    void SetDishObject(engine::SceneObject* obj) { dishObject = obj; }
    void SetSeverPointObj(engine::SceneObject* obj) { severPointObj = obj; }
    void SetBigGlassObj(engine::SceneObject* obj) { bigGlassObj = obj; }
    void SetSmallGlassObj(engine::SceneObject* obj) { smallGlassObj = obj; }
    engine::SceneObject* GetDishObject() const { return dishObject.get(); }
    engine::SceneObject* GetSeverPointObj() const { return severPointObj.get(); }
    engine::SceneObject* GetFoodObj() const { return foodObj.get(); }
    engine::SceneObject* GetBigGlassObj() const { return bigGlassObj.get(); }
    engine::SceneObject* GetSmallGlassObj() const { return smallGlassObj.get(); }
    // Stores the food object and sets its skin to "default".
    void SetFoodObj(engine::SceneObject* obj);

    void ChangeFoodSkin(const std::string& skinName);
    // Empties the plate: the food object (a sibling of the plate on the dish object) back to its
    // "default" skin.
    void ClearFood();
    void ChangeBigGlass(const std::string& skinName);
    void ChangeSmallGlass(const std::string& skinName);
    void ChangeFoodSprite(const engine::SpritePtr& sprite);
    void ShowBigGlassObj(bool show);
    void ShowSmallGlassObj(bool show);
    // World position of the big glass.
    engine::Vec2 GetGlassObjPosition() const;
    // Shows the rocket effect and plays it once; it hides again when the play completes (at once
    // when the effect has no such animation).
    void PlayRocketEffect();
    // Something was served and not eaten: a big glass whose skin's last number is 2, a small glass
    // off its "default" skin, or food off its "default" skin.
    bool IsHasFood() const;
    // The seat's facing (its FaceDirection).
    int GetFace() const;
};

}  // namespace bistro
