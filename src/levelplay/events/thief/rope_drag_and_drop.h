// The rope that ties the thief: it slides in at the floor's left edge once he yells. Held, it
// follows the finger (he runs about meanwhile); let go on him, it ties him up; let go anywhere
// else, it goes back and he stands and drains again from a fresh two seconds.
#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/tween/tween.h"
#include "engine/ui/event_handlers.h"

namespace engine {
class SceneObject;
}

namespace bistro {

class EventThiefManager;
class Thief;

class RopeDragAndDrop : public engine::Component,
                        public engine::IPointerDownHandler,
                        public engine::IDragHandler,
                        public engine::IPointerUpHandler {
public:
    // Where the rope slides in from (its place when made) and where it waits (+10 in x).
    engine::Vec2 Init_Position{};
    engine::Vec2 Aim_Position{};
    engine::Ref<EventThiefManager> gameThiefManager;
    engine::Ref<Thief> thief;
    // While held the rope stays within these world bounds.
    static constexpr float Min_X = 1.5f, Max_X = 30.0f, Min_Y = 1.0f, Max_Y = 30.0f;
    static constexpr float Slide_Time = 1.0f;
    static constexpr float Put_Away_Delay = 0.2f;

    void OnPointerDown(engine::PointerEventData& e) override;
    void OnDrag(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;

    // Takes its two places from where it stands now; done once, when made (the owner does it for
    // the rope it hides before the rope has woken).
    void TakePlaces();
    // Back to where it waits.
    void Reset();
    void SetupInitPosition(float x, float y) { Aim_Position = {x, y}; }
    // Shown: from its start it slides to where it waits, unless it was shown already.
    void Show();
    // Ties the thief up: he stops, may be dragged, drains no more.
    void PackThief(engine::SceneObject* thiefObj);
    // A release away from him: the rope back, he stands again and drains from a fresh start.
    void ResetData();
    bool IsHeld() const { return held_; }

protected:
    void Awake() override;

private:
    bool placed_ = false;
    bool held_ = false;
    // Tied: the rope goes away a moment later and takes no press meanwhile.
    bool puttingAway_ = false;
    engine::Tween slide_;
};

}  // namespace bistro
