/*
 * Carries the tied thief with the pointer and ends each carry in a fall to the street or a return
 * to the saved spot. InitData arms the drag; a press sets held_, drag events move him, and the
 * release asks release_ray whether he is over the zone. IsCanDrag gates all three handlers and
 * held_ the last two, so a drag or release without an accepted press does nothing. PutDown disarms
 * the drag before the fall starts, and the end of the fall hands him to the car.
 */
#include "levelplay/events/thief/thief_drag_and_drop.h"

#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/physics/collider_2d.h"
#include "engine/tween/ease.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/pointer_event_data.h"
#include "framework/utils/common_utils.h"
#include "levelplay/events/thief/event_car.h"
#include "levelplay/events/thief/event_thief_manager.h"
#include "levelplay/events/thief/release_ray.h"
#include "levelplay/events/thief/thief.h"
#include "levelplay/events/thief/thief_constant.h"

namespace bistro {

void ThiefDragAndDrop::Awake() {
    // The colliders stay off until InitData, so he takes no press before he is tied.
    gameThiefManager = sceneObject()->GetComponentInParent<EventThiefManager>();
    SetDragArea(false);
}

void ThiefDragAndDrop::SetDragArea(bool on) {
    if (engine::SceneObject* area = sceneObject()->Find(Drag_Area_Child))
        for (engine::Collider2D* c : area->GetComponents<engine::Collider2D>()) c->SetEnabled(on);
}

// Saves the world position, the same space OnPointerUp writes when it sends him back, so call it
// once he stands at his final place.
void ThiefDragAndDrop::InitData() {
    IsCanDrag = true;
    held_ = false;
    const engine::Vec3 at = transform().position();
    Init_Position = {at.x, at.y};
    SetDragArea(true);
}

void ThiefDragAndDrop::OnPointerDown(engine::PointerEventData& /*e*/) {
    if (!IsCanDrag) return;
    held_ = true;
    if (auto* thief = GetComponent<Thief>()) {
        thief->SwiftAnimaition(ThiefConstant::Animation_Tap);
        thief->ChangeSortingLayer("Menu");
    }
}

void ThiefDragAndDrop::OnDrag(engine::PointerEventData& e) {
    if (!IsCanDrag || !held_) return;
    const engine::Vec2 at = CommonUtils::GetRulePosition(e.worldPosition(), Min_X, Max_X, Min_Y, Max_Y);
    transform().SetPosition({at.x, at.y, 0});
}

void ThiefDragAndDrop::OnPointerUp(engine::PointerEventData& e) {
    if (!IsCanDrag || !held_) return;
    // Cleared before the target test, so the carry is over whichever way the release goes.
    held_ = false;
    const engine::Vec3 p = e.worldPosition();
    EventThiefManager* owner = gameThiefManager.get();
    // The test uses the pointer's own point, not his place, which OnDrag derives from the Min and
    // Max bounds.
    if (release_ray::Target({p.x, p.y}, sceneObject(), "EventArea", owner ? owner->sceneObject() : nullptr)) {
        PutDown();
        return;
    }
    // Let go anywhere else he goes back to where he was tied.
    transform().SetPosition({Init_Position.x, Init_Position.y, 0});
    if (auto* thief = GetComponent<Thief>()) {
        thief->ChangeSortingLayer("Info");
        thief->SwiftAnimaition(ThiefConstant::Animation_Packed);
    }
}

void ThiefDragAndDrop::PutDown() {
    // Closed before the tween starts: a press during the two seconds of falling would otherwise
    // move him against it.
    IsCanDrag = false;
    SetDragArea(false);
    Thief* thief = GetComponent<Thief>();
    if (thief) thief->ShowTip("");
    EventThiefManager* owner = gameThiefManager.get();
    // The height is used as a local y. Without a manager his own height is the target, so the
    // tween ends where it began.
    const float streetY = owner ? owner->GetReleasePositionY() : transform().localPosition().y;
    engine::Ref<ThiefDragAndDrop> self(this);
    // An earlier fall must not go on driving y beside the new one or call the car a second time.
    fall_.Kill();
    fall_ = engine::LocalMoveYTo(transform(), streetY, Fall_Time).SetEase(engine::Ease::OutBounce).OnComplete([self] {
        // Each link is looked up again because the thief, manager or car may be gone by the time
        // he lands.
        ThiefDragAndDrop* drop = self.get();
        EventThiefManager* manager = drop ? drop->gameThiefManager.get() : nullptr;
        engine::SceneObject* carObj = manager ? manager->GetEventCarObj() : nullptr;
        if (EventCar* car = carObj ? carObj->GetComponent<EventCar>() : nullptr) car->Fetch(drop->sceneObject());
    });
}

}  // namespace bistro
