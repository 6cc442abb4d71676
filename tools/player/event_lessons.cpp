#include "event_lessons.h"

#include "engine/core/scene_object.h"
#include "level/hub/event_center.h"
#include "level/waiter/waiter_id.h"
#include "level/floor/area_manager.h"
#include "level/floor/seat_area.h"
#include "level/kitchen/game_chef_manager.h"
#include "levelplay/events/event_fix_desk_manager.h"
#include "levelplay/events/event_mouse_manager.h"
#include "levelplay/events/event_sleep_manager.h"
#include "levelplay/events/event_tip_controller.h"
#include "levelplay/events/event_tip_view.h"
#include "levelplay/events/power_event_manager.h"
#include "levelplay/events/event_rabbit_manager.h"
#include "levelplay/events/rabbit_field.h"
#include "levelplay/events/game_event_manager.h"
#include "screen.h"

namespace bistro_player {

namespace {

bistro::EventCenter* Level() { return bistro::EventCenter::instance.get(); }

template <class M>
M* SmallEvent() {
    bistro::EventCenter* level = Level();
    bistro::GameEventManager* events = level ? level->gameEventManager.get() : nullptr;
    return events ? events->GetSmallManager<M>() : nullptr;
}

}  // namespace

bool EventLessons::TapWhereShown(engine::SceneObject* obj, int framesAfter) {
    if (!obj || !CanTap(finger_.app(), obj)) return false;
    finger_.Tap(*ScreenOf(obj));
    if (framesAfter > 0) finger_.Step(framesAfter);
    ++taps;
    return true;
}

bool EventLessons::Act() {
    return FeedGenerator() || CatchMouse() || CatchRabbit() || WakeWaiter() || RepairTable();
}

bool EventLessons::CatchMouse() {
    // A mouse still peeping out (not ducking, not caught) is worth a tap.
    bistro::EventMouseManager* mice = SmallEvent<bistro::EventMouseManager>();
    if (!mice || !mice->mouse || mice->isHiding || mice->isCatching) return false;
    return TapWhereShown(mice->mouse->Find("Button"));
}

bool EventLessons::CatchRabbit() {
    // Worth a tap while it is up and some chef lacks what it brings, with nothing on its way yet.
    bistro::EventRabbitManager* rabbit = SmallEvent<bistro::EventRabbitManager>();
    if (!rabbit || !rabbit->isRabbitAppeared || rabbit->isHiding || rabbit->isCatching) return false;
    bistro::RabbitField* field = rabbit->GetRabbitField();
    bistro::EventCenter* level = Level();
    bistro::GameChefManager* chefs = level ? level->gameChefManager.get() : nullptr;
    if (!field || field->flyCount != 0 || !chefs || !chefs->IsNeedFoodMaterialChef(field->GetFieldId())) return false;
    return TapWhereShown(rabbit->GetRabbitObj()->Find("Button"));
}

bool EventLessons::RepairTable() {
    // A dirty table with its repair sign up is tapped: its seats come back to the guests.
    if (!SmallEvent<bistro::EventFixDeskManager>() || !bistro::AreaManager::instance) return false;
    for (const auto& [id, table] : bistro::AreaManager::instance->GetAllSeatAreaDict())
        if (table && table->isBreakDown && table->deskTransform && TapWhereShown(table->deskTransform->Find("Button")))
            return true;
    return false;
}

bool EventLessons::FeedGenerator() {
    bistro::PowerEventManager* power = SmallEvent<bistro::PowerEventManager>();
    bistro::Generator* generator = power ? power->GetGenerator() : nullptr;
    if (!generator || generator->isFever || !(generator->IsEnterRed() || power->IsPowerCut())) return false;
    // Quick taps (well under a quarter of a second apart) give the most fuel back.
    return TapWhereShown(generator->sceneObject()->Find("Button"), 8);
}

bool EventLessons::ReadNewsTip() {
    bistro::EventCenter* level = Level();
    bistro::EventTipController* tip = level ? level->eventTipController.get() : nullptr;
    auto* view = tip ? dynamic_cast<bistro::EventTipView*>(tip->view.get()) : nullptr;
    if (!view) return false;
    if (view->IsContentOpen()) {
        // Read once the panel stands open (half a second), then closed.
        engine::SceneObject* content = view->FindChildInDict("Content");
        if (content && content->transform().localScale().x < 1) {
            finger_.Step();
            return true;
        }
        finger_.Step(30);
        return TapWhereShown(view->FindChildInDict("OKBtn"));
    }
    if (!view->isCanOnclick || !view->IsTipsShown()) return false;
    engine::SceneObject* tips = view->FindChildInDict("Tips");
    return TapWhereShown(tips ? tips->Find("Button") : nullptr);
}

bool EventLessons::WakeWaiter() {
    // A sleeping waiter is tapped, one tap a moment, until he stirs and gets up.
    bistro::EventSleepManager* sleep = SmallEvent<bistro::EventSleepManager>();
    bistro::WaiterID* waiter = sleep ? sleep->owner.get() : nullptr;
    if (!waiter || !waiter->IsEnterEventSleep() || sleep->waitForExit) return false;
    return TapWhereShown(waiter->sceneObject()->Find("Button"), 4);
}

}  // namespace bistro_player
