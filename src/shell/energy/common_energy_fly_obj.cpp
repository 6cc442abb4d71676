/*
 * Moves its object along a curve, frame by frame, once InitData has set the end points and
 * switched doani on. Update feeds the elapsed time through the easing into the curve, and at its
 * end starts a scale tween. The tween's completion destroys the object and then runs the callback.
 */
#include "shell/energy/common_energy_fly_obj.h"

#include <algorithm>
#include <utility>

#include "engine/core/application.h"
#include "engine/core/random.h"
#include "engine/core/scene_object.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween.h"
#include "framework/utils/my_math.h"

namespace bistro {

void CommonEnergyFlyObj::InitData(engine::Vec2 start, engine::Vec2 end, std::function<void()> callback) {
    startPos = start;
    endPos = end;
    call = std::move(callback);
    // Whole degrees -45 to 44.
    const float angle = static_cast<float>(engine::Random::Range(-45, 45));
    midPoint = MyMath::GetControlPosition(start, end, angle, 0.5f);
    time = 0;
    doani = true;
    arrived_ = false;
    sceneObject()->SetActive(true);
    // The flight is planar: x and y come from the points, z stays the object's own.
    const engine::Vec3 at = transform().position();
    transform().SetPosition({start.x, start.y, at.z});
}

void CommonEnergyFlyObj::Update() {
    if (!doani || arrived_) return;
    time += engine::Application::Current().clock().deltaTime;
    const float eased = std::min(MyMath::GetEasingTime(EaseType::Quadratic, EaseMode::EaseOut, time / duration), 1.0f);
    const engine::Vec2 p = MyMath::TwoBezier(eased, startPos, midPoint, endPos);
    const float z = transform().position().z;
    transform().SetPosition({p.x, p.y, z});
    if (eased < 1) return;
    // Stops Update while the swell runs, since doani stays true until the tween completes; without
    // it each frame would start another tween.
    arrived_ = true;
    engine::ScaleTo(transform(), endScale, End_Scale_Seconds).OnComplete([ref = engine::Ref<CommonEnergyFlyObj>(this)] {
        CommonEnergyFlyObj* self = ref.get();
        if (!self) return;
        self->doani = false;
        // Taken out first, so that it can run only once.
        std::function<void()> arrived = std::move(self->call);
        self->call = nullptr;
        // The callback now lives in a local, so it can still run after the object is given up.
        engine::Destroy(self->sceneObject());
        if (arrived) arrived();
    });
}

}  // namespace bistro
