/*
 * Plays the car's two drives as a chain: Fetch starts the first tween, its completion starts the
 * second, and that one's completion clears the manager's isShowing so that StartEvent can begin
 * another appearance. Both drives share tweener, which is also what IsDriving reads.
 */
#include "levelplay/events/thief/event_car.h"

#include "engine/core/transform.h"
#include "engine/tween/ease.h"
#include "engine/tween/transform_tweens.h"
#include "level/hub/layer_utils.h"
#include "levelplay/events/thief/event_thief_manager.h"

namespace bistro {

void EventCar::Awake() { gameThiefManager = sceneObject()->GetComponentInParent<EventThiefManager>(); }

void EventCar::ResetToStart() {
    tweener.Kill();
    somebody.Reset();
    // The manager's own Awake calls this, possibly before the car's Awake has filled
    // gameThiefManager, so the parents are searched as a fallback.
    if (EventThiefManager* owner = gameThiefManager ? gameThiefManager.get()
                                                    : sceneObject()->GetComponentInParent<EventThiefManager>()) {
        const engine::Vec2 start = owner->GetWayPointsLocalPosition(0);
        transform().SetLocalPosition({start.x, start.y, 0});
    }
    sceneObject()->SetActive(true);
}

void EventCar::Fetch(engine::SceneObject* who) {
    somebody = who;
    sceneObject()->SetActive(true);
    // His x is read once, here; with no one to fetch, the car stays in place for the first 3
    // seconds and then drives off as usual.
    const engine::Vec3 target = who ? who->transform().position() : transform().position();
    engine::Ref<EventCar> self(this);
    tweener.Kill();
    tweener = engine::MoveXTo(transform(), target.x, Time).SetEase(engine::Ease::Linear).OnComplete([self] {
        EventCar* car = self.get();
        if (!car) return;
        if (engine::SceneObject* taken = car->somebody.get()) taken->SetActive(false);
        EventThiefManager* owner = car->gameThiefManager.get();
        const float endX = owner ? owner->GetLastAimPosition().x : car->transform().position().x;
        car->tweener = engine::MoveXTo(car->transform(), endX, Time).SetEase(engine::Ease::Linear).OnComplete([self] {
            EventCar* c = self.get();
            if (!c) return;
            c->tweener = engine::Tween();
            if (EventThiefManager* m = c->gameThiefManager.get()) m->SetupIsShowing(false);
            c->sceneObject()->SetActive(false);
        });
    });
}

}  // namespace bistro
