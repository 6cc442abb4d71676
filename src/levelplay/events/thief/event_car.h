// The police car: it waits at the street's start, drives up to the dropped thief, takes him and
// drives off; then the appearance is over.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/tween/tween.h"

namespace bistro {

class EventThiefManager;

class EventCar : public engine::Component {
public:
    // Seconds of each drive, on game time.
    static constexpr float Time = 3.0f;

    engine::Ref<EventThiefManager> gameThiefManager;
    engine::Ref<engine::SceneObject> somebody;
    engine::Tween tweener;

    // Back at the street's start, shown.
    void ResetToStart();
    // Drives to him, takes him (he is hidden), drives off; then the appearance is over and the car
    // is hidden.
    void Fetch(engine::SceneObject* who);
    bool IsDriving() const { return tweener.IsActive(); }

protected:
    void Awake() override;
};

}  // namespace bistro
