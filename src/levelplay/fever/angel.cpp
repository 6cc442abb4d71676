/*
 * Plays a fed angel's departure as a chain: Fly starts the "Fly1" animation and the two effects, a
 * timer of that animation's length leads to OnUp, and OnUp moves the angel off screen and destroys
 * it. Both tweens run on real time and the effects are on the hub's ignore list, so all of it
 * moves while game time stands still. OnPause and OnResume switch the tweens and the list entries
 * together.
 */
#include "levelplay/fever/angel.h"

#include <cmath>
#include <string>

#include "engine/anim/skeleton_animation.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "framework/utils/animation_utils.h"
#include "level/hub/event_center.h"
#include "shell/game_manager.h"

namespace bistro {

namespace {

engine::SkeletonAnimation* SkeletonOf(engine::SceneObject* obj) {
    return obj ? obj->GetComponent<engine::SkeletonAnimation>() : nullptr;
}

// Without a hub or an object nothing happens, so callers may pass the content of an empty
// reference.
void SetIgnorePause(engine::SceneObject* obj, bool ignore) {
    EventCenter* hub = EventCenter::instance.get();
    if (!hub || !obj) return;
    if (ignore) hub->AddIgnoreTimeObj(EventCenter::Fever_Type, obj);
    else hub->RemoveTimeObj(EventCenter::Fever_Type, obj);
}

}  // namespace

void Angel::Awake() { TakeParts(); }

// Runs from Awake and again from Fly, in case Fly comes first; the flag keeps the effects from
// being registered twice. Without a skeleton flyTime_1 stays 0 and the rise follows without a
// wait.
void Angel::TakeParts() {
    if (partsTaken_) return;
    partsTaken_ = true;
    rocketEffectObj = sceneObject()->Find(Rocket_Effect_Name);
    flyWordEffect = sceneObject()->Find(Fly_Word_Effect_Name);
    if (engine::SkeletonAnimation* skeleton = SkeletonOf(sceneObject())) flyTime_1 = skeleton->Duration("Fly1");
    SetIgnorePause(rocketEffectObj.get(), true);
    SetIgnorePause(flyWordEffect.get(), true);
}

// An angel at x 4 leaves towards 37, one at 27 towards -5; exactly 16 counts as the right side.
float Angel::LeaveX(float worldX) { return worldX < Middle_X ? Leave_Right_X : Leave_Left_X; }

// From (4, 25) dx is -33 and dy is 33, a length of about 46.7 units, so the flight takes about
// 4.67 seconds.
float Angel::FlightSeconds(float worldX, float worldY) {
    // The vertical term is the angel's height plus the rise, as the flight has always been timed.
    const float dx = worldX - LeaveX(worldX);
    const float dy = worldY + Rise;
    return Seconds_Per_Unit * std::sqrt(dx * dx + dy * dy);
}

void Angel::Fly() {
    TakeParts();
    if (engine::SkeletonAnimation* skeleton = SkeletonOf(sceneObject())) skeleton->SetAnimation(0, "Fly1", false);
    if (engine::SkeletonAnimation* rocket = SkeletonOf(rocketEffectObj.get())) {
        rocketEffectObj->SetActive(true);
        rocket->SetAnimation(0, "Play", false);
    }
    if (engine::SkeletonAnimation* word = SkeletonOf(flyWordEffect.get())) {
        flyWordEffect->SetActive(true);
        // The word's skins are named by the language's number, not by its code.
        const int language = static_cast<int>(GameManager::CurrentLanguage());
        const std::string skin = std::to_string(language);
        // A language without its own word picture shows the English one.
        if (!word->SetSkin(skin)) word->SetSkin(std::to_string(static_cast<int>(LanguageType::en_US)));
        word->SetAnimation(0, "Fly2", false);
    }
    // The callback holds a reference, since the angel may be destroyed before the timer ends.
    engine::Ref<Angel> self(this);
    flyTweener = engine::Timer(sceneObject(), flyTime_1).SetUpdate(true).OnComplete([self] {
        if (self) self->OnUp();
    });
}

void Angel::OnUp() {
    engine::SceneObject* obj = sceneObject();
    if (engine::SkeletonAnimation* skeleton = SkeletonOf(obj)) {
        skeleton->SetAnimation(0, "Fly2", false);
        skeleton->sortingOrder = Flying_Sorting_Order;
    }
    const engine::Vec3 at = transform().position();
    // The target's z is 0, so the flight also brings the angel out of the depth it was placed at.
    const engine::Vec3 target{LeaveX(at.x), at.y + Rise, 0};
    // Angels 2 and 4 sat mirrored on their clouds; they fly facing their way.
    if (num == 2 || num == 4) AnimationUtils::SwiftAnimationFace(obj, false);
    engine::Ref<engine::SceneObject> me(obj);
    moveTweener = engine::MoveTo(transform(), target, FlightSeconds(at.x, at.y)).SetUpdate(true).OnComplete([me] {
        if (engine::SceneObject* o = me.get()) engine::Destroy(o);
    });
}

void Angel::OnPause() {
    SetIgnorePause(rocketEffectObj.get(), false);
    SetIgnorePause(flyWordEffect.get(), false);
    // An angel not yet fed has no active tween, and only its effects change. A running flight is
    // not stopped here: it stands still because game time does.
    if (flyTweener.IsActive()) flyTweener.SetUpdate(false);
    if (moveTweener.IsActive()) moveTweener.SetUpdate(false);
}

void Angel::OnResume() {
    SetIgnorePause(rocketEffectObj.get(), true);
    SetIgnorePause(flyWordEffect.get(), true);
    if (flyTweener.IsActive()) flyTweener.SetUpdate(true);
    if (moveTweener.IsActive()) moveTweener.SetUpdate(true);
}

}  // namespace bistro
