/*
 * Looks up the tagged object once at creation, then runs the subclass hook, even when the lookup
 * found nothing.
 */
#include "level/floor/common_area.h"

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "framework/base/tag_constant.h"

namespace bistro {

void CommonArea::Awake() {
    eventCenterObject = engine::Application::Current().scenes().FindWithTag(TagConstant::Event_Center);
    if (!eventCenterObject) engine::Log::Debug("CommonArea \"{}\": no object tagged EventCenter", name());
    DoOtherInitThing();
}

}  // namespace bistro
