/*
 * Adds an owner's first child to the hub's Fever_Type list and takes it out again, with joined_
 * making repeated calls harmless.
 */
#include "level/wallet/flight_animation_hold.h"

#include "engine/core/scene_object.h"
#include "level/hub/event_center.h"

namespace bistro {

engine::SceneObject* FlightAnimationHold::AnimationObject(engine::SceneObject* owner) {
    return owner && owner->childCount() > 0 ? owner->GetChild(0) : nullptr;
}

void FlightAnimationHold::Join(engine::SceneObject* owner) {
    if (joined_) return;
    EventCenter* hub = EventCenter::instance.get();
    engine::SceneObject* anim = AnimationObject(owner);
    if (!hub || !anim) return;
    hub->AddIgnoreTimeObj(EventCenter::Fever_Type, anim);
    // Set only once the entry is made, so a Join that found no hub or child can be tried again.
    joined_ = true;
}

void FlightAnimationHold::Leave(engine::SceneObject* owner) {
    if (!joined_) return;
    if (EventCenter* hub = EventCenter::instance.get())
        if (engine::SceneObject* anim = AnimationObject(owner)) hub->RemoveTimeObj(EventCenter::Fever_Type, anim);
    joined_ = false;
}

}  // namespace bistro
