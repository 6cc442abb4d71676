/*
 * Makes an object tappable as a serving target and drives its hint. Update turns a press inside
 * the collider into a call to DishesSelectManager, whose answer comes back over the event bus to
 * OnTipShowMessage. That method switches the hint object on or off and picks its animation, while
 * Update separately decides whether the hint is drawn. The subscription lasts only from OnEnable
 * to OnDisable.
 */
#include "level/serve/dishes_target_obj.h"

#include "engine/anim/skeleton_animation.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/routine/routine.h"
#include "engine/ui/event_system.h"
#include "engine/ui/sprite_renderer.h"
#include "framework/utils/animation_utils.h"
#include "level/serve/dishes_select_manager.h"
#include "level/serve/dishes_tip_message.h"

namespace bistro {

void DishesTargetObj::Start() {
    if (!sceneObject()->GetComponent<engine::BoxCollider2D>())
        engine::Log::Debug("DishesTargetObj: the box collider of {} was not found", sceneObject()->name());
    if (!tipObj) tipObj = sceneObject()->Find("Tip");
    if (engine::SceneObject* tip = tipObj.get()) tip->SetActive(false);
    shown_ = false;
}

void DishesTargetObj::OnEnable() {
    listener_ = GameEventBus::GetInstance()->Listen(DISHES_TIP_SHOW_MESSAGE, [this](int key, const engine::BusMessage& m) {
        if (const auto* tip = dynamic_cast<const DishesTipMessage*>(&m)) OnTipShowMessage(key, *tip);
    });
}

// The listener captures this object directly, so the subscription must end when the object is
// disabled.
void DishesTargetObj::OnDisable() { listener_.Reset(); }

// One active node with an enabled sprite or skeleton is enough. Empty references and inactive
// nodes are passed over.
bool DishesTargetObj::ShowsSomething() const {
    if (checkNodeList.empty()) return true;
    for (const auto& ref : checkNodeList) {
        const engine::SceneObject* node = ref.get();
        if (!node || !node->activeInHierarchy()) continue;
        if (auto* art = node->GetComponent<engine::SpriteRenderer>(); art && art->enabled()) return true;
        if (auto* skel = node->GetComponent<engine::SkeletonAnimation>(); skel && skel->enabled()) return true;
    }
    return false;
}

// Only the renderers are switched, not the object, so IsTipShown still tells whether the hint is
// on while it is not drawn.
void DishesTargetObj::SetTipRenderer(bool on) {
    engine::SceneObject* tip = tipObj.get();
    if (!tip) return;
    if (auto* skel = tip->GetComponent<engine::SkeletonAnimation>()) skel->SetEnabled(on);
    if (auto* art = tip->GetComponent<engine::SpriteRenderer>()) art->SetEnabled(on);
}

void DishesTargetObj::Update() {
    engine::EventSystem& input = engine::EventSystem::current();
    if (input.pointerWentDown()) {
        const engine::Vec3 p = input.pointerWorldPosition();
        // A missing or disabled collider means that the target takes no taps.
        if (auto* box = sceneObject()->GetComponent<engine::BoxCollider2D>(); box && box->enabled() &&
                                                                               box->OverlapPoint({p.x, p.y}))
            OnButtonClick();
    }
    SetTipRenderer(ShowsSomething());
}

void DishesTargetObj::OnButtonClick() {
    engine::Log::Debug("DishesTargetObj: tap on {}", sceneObject()->name());
    DishesSelectManager::Instance().DoSelectTarget(sceneObject());
}

bool DishesTargetObj::IsTipShown() const {
    const engine::SceneObject* tip = tipObj.get();
    return tip ? tip->activeSelf() : shown_;
}

void DishesTargetObj::OnTipShowMessage(int /*key*/, const DishesTipMessage& message) {
    const Json& data = message.data;
    engine::SceneObject* tip = tipObj.get();
    if (data.contains("failObj")) {
        // The refusal reaches every listening target, and only the one whose instance id matches
        // reacts.
        if (!data["failObj"].is_number_integer() || data["failObj"].get<int>() != sceneObject()->GetInstanceID()) return;
        wrong_ = true;
        // The serial lets only the latest refusal end the "Wrong" phase. With taps at 0 s and 1 s,
        // the call at 2.5 s holds 1 against 2 and returns, and the one at 3.5 s ends it.
        const int serial = ++wrongSerial_;
        if (tip) {
            tip->SetActive(true);
            AnimationUtils::PlayAnimation(tip, "Wrong", true);
        }
        engine::DelayedCall(this, Wrong_Time, [this, serial] {
            if (serial != wrongSerial_) return;
            wrong_ = false;
            // The hint goes back to "Play" only if an item is still selected by then.
            if (engine::SceneObject* t = tipObj.get(); t && shown_) AnimationUtils::PlayAnimation(t, "Play", true);
        });
        return;
    }
    bool show = false;
    if (data.contains("showMessage")) {
        const Json& v = data["showMessage"];
        // Besides a boolean, a nonzero number or the string "true" also counts as show. A message
        // with neither key hides the hint.
        show = v.is_boolean() ? v.get<bool>() : (v.is_number() ? v.get<double>() != 0 : v == "true");
    }
    shown_ = show;
    if (!tip) return;
    tip->SetActive(show);
    if (show) AnimationUtils::PlayAnimation(tip, "Play", true);
}

}  // namespace bistro
