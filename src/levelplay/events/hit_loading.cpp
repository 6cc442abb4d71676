/*
 * Shows, fills and shrinks the tap bar by switching its "Content" child, while the sleep mark is
 * switched separately. Show and the two hide methods share one tween, which each kills before
 * setting a new state.
 */
#include "levelplay/events/hit_loading.h"

#include "engine/anim/skeleton_graphic.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/image.h"

namespace bistro {

// References already set are kept; only empty ones are looked up by child path.
void HitLoading::Awake() {
    if (!content) content = sceneObject()->Find("Content");
    if (!bar)
        if (engine::SceneObject* obj = sceneObject()->Find("Content/Bar")) bar = obj->GetComponent<engine::Image>();
    if (!hitAnimation)
        if (engine::SceneObject* obj = sceneObject()->Find("Content/HitAnimation"))
            hitAnimation = obj->GetComponent<engine::SkeletonGraphic>();
    if (!sleepMark) sleepMark = sceneObject()->Find("SleepMark");
}

void HitLoading::Show(float x, float y, float z) {
    transform().SetPosition({x, y, z});
    // A shrink still under way would go on scaling the bar down and then switch it off after it
    // was shown again.
    hideTween_.Kill();
    if (engine::SceneObject* c = content.get()) {
        c->SetActive(true);
        c->transform().SetLocalScale({Shown_Scale, Shown_Scale, 1});
    }
}

void HitLoading::Hit(float rate) {
    if (engine::Image* fill = bar.get()) fill->fillAmount = rate;
    if (engine::SkeletonGraphic* burst = hitAnimation.get()) burst->SetAnimation(0, Hit_Animation, false);
}

void HitLoading::Hide() {
    engine::SceneObject* c = content.get();
    // Hiding a hidden bar does nothing. The object is switched off only when the shrink ends, so a
    // repeated call during it starts a new 0.1 s from the current scale.
    if (!c || !c->activeSelf()) return;
    hideTween_.Kill();
    engine::Ref<engine::SceneObject> ref(c);
    hideTween_ = engine::ScaleTo(c->transform(), {0, 0, 1}, Hide_Time).SetLink(c).OnComplete([ref] {
        if (engine::SceneObject* obj = ref.get()) obj->SetActive(false);
    });
}

void HitLoading::HideImmediately() {
    hideTween_.Kill();
    if (engine::SceneObject* c = content.get()) {
        c->transform().SetLocalScale({0, 0, 1});
        c->SetActive(false);
    }
}

void HitLoading::ShowSleepMark(engine::Vec3 at) {
    if (engine::SceneObject* mark = sleepMark.get()) {
        mark->SetActive(true);
        mark->transform().SetPosition(at);
    }
}

void HitLoading::HideSleepMark() {
    if (engine::SceneObject* mark = sleepMark.get()) mark->SetActive(false);
}

}  // namespace bistro
