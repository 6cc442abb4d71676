// Opening and closing animations that windows share: a panel that pops in and out while its canvas
// group fades, and a panel that slides in from and out to an offset. A new animation of a panel
// stops the one it is still playing (whose `done` then never runs). A closing window stops taking
// taps at once; an opening one takes them from the start. Windows shown during a pause animate
// on real time (unscaled).
#pragma once

#include <functional>

#include "engine/core/math.h"
#include "engine/tween/tween.h"

namespace engine {
class CanvasGroup;
class RectTransform;
class SceneObject;
}  // namespace engine

namespace bistro {

struct ViewAnimationOptions {
    std::function<void()> done;  // at the end of the animation
    bool unscaled = false;
    float seconds = 0;  // 0: ViewAnimation::kOpenSeconds or kCloseSeconds
};

class ViewAnimation {
public:
    using Options = ViewAnimationOptions;
    static constexpr float kOpenSeconds = 0.25f;
    static constexpr float kCloseSeconds = 0.18f;
    static constexpr float kPopScale = 0.85f;

    // The panel grows from kPopScale to its full size with a slight overshoot; the group fades in.
    static engine::Tween PopIn(engine::SceneObject* panel, engine::CanvasGroup* group, Options options = {});
    // The panel shrinks back to kPopScale; the group fades out.
    static engine::Tween PopOut(engine::SceneObject* panel, engine::CanvasGroup* group, Options options = {});
    // The panel moves from shown + offset to shown (its anchored position); the group fades in.
    static engine::Tween SlideIn(engine::RectTransform* panel, engine::Vec2 shown, engine::Vec2 offset,
                                 engine::CanvasGroup* group, Options options = {});
    // The panel moves from where it stands to shown + offset; the group fades out.
    static engine::Tween SlideOut(engine::RectTransform* panel, engine::Vec2 shown, engine::Vec2 offset,
                                  engine::CanvasGroup* group, Options options = {});
};

}  // namespace bistro
