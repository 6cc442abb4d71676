// A button that shows a dark overlay object while it is pressed.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/ui/event_handlers.h"

namespace bistro {

class CommonGrayButton : public engine::Component, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
public:
    // Shown while pressed; may be absent.
    engine::Ref<engine::SceneObject> blackObj;

    void InitData(engine::SceneObject* overlay) { blackObj = overlay; }

    void OnPointerDown(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;
};

}  // namespace bistro
