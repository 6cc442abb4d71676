// The tied thief, dragged by the player: let go over the drop zone he falls to the street and the
// police car fetches him; let go anywhere else he goes back to where he was tied.
#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/tween/tween.h"
#include "engine/ui/event_handlers.h"

namespace bistro {

class EventThiefManager;

class ThiefDragAndDrop : public engine::Component,
                         public engine::IPointerDownHandler,
                         public engine::IDragHandler,
                         public engine::IPointerUpHandler {
public:
    static constexpr float Min_X = 1.5f, Max_X = 30.0f, Min_Y = -11.0f, Max_Y = 30.0f;
    static constexpr float Fall_Time = 2.0f;
    // The child whose collider takes the press on the tied thief.
    static constexpr const char* Drag_Area_Child = "DragArea";

    // Where he was tied.
    engine::Vec2 Init_Position{};
    bool IsCanDrag = false;
    engine::Ref<EventThiefManager> gameThiefManager;

    // He is tied there and may be dragged.
    void InitData();
    void OnPointerDown(engine::PointerEventData& e) override;
    void OnDrag(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;
    // Dropped in the zone: he falls to the street, then the car fetches him.
    void PutDown();
    bool IsHeld() const { return held_; }

protected:
    void Awake() override;

private:
    void SetDragArea(bool on);
    bool held_ = false;
    engine::Tween fall_;
};

}  // namespace bistro
