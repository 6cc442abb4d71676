// The tap bar over the sleeping waiter's head: it fills with each tap of a run and shrinks away
// when the run lapses or he gets up; the hit burst plays on every tap. Also the "Zzz" over him while
// he sleeps.
//
// Set-up: the component of "prefabs/OperationPrefab/Event/Sleep/HitLoading", made by the sleep
// event under the level canvas; its children "Content" (the bar, with the filled image
// "Content/Bar" and the burst "Content/HitAnimation") and "SleepMark".
#pragma once

#include "engine/anim/skeleton_graphic.h"
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"

namespace bistro {

class HitLoading : public engine::Component {
public:
    static constexpr float Shown_Scale = 1.5f;
    static constexpr float Hide_Time = 0.1f;
    static constexpr const char* Hit_Animation = "Hit";

    engine::Ref<engine::SceneObject> content;
    engine::Ref<engine::Image> bar;
    engine::Ref<engine::SkeletonGraphic> hitAnimation;
    engine::Ref<engine::SceneObject> sleepMark;

    void Show(float x, float y, float z);
    void Hit(float rate);
    void Hide();
    void HideImmediately();
    engine::SkeletonGraphic* GetAnimation() const { return hitAnimation.get(); }
    // The "Zzz" over the sleeper's head at that world point, or away.
    void ShowSleepMark(engine::Vec3 at);
    void HideSleepMark();

protected:
    void Awake() override;

private:
    engine::Tween hideTween_;
};

}  // namespace bistro
