// The loading scene's progress bar: a mouse that runs from its start to an aim point as the load
// goes on, jumps when it arrives, and a percent label above it.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class SceneObject;
class SkeletonGraphic;
class Text;
}  // namespace engine

namespace bistro {

class GameLoadingManager;

class MouseBar : public engine::Component {
public:
    // Set in the scene.
    engine::Ref<GameLoadingManager> gameLoadingManager;
    engine::Ref<engine::SceneObject> mouseViewTransform;  // the moving mouse
    engine::Ref<engine::SkeletonGraphic> mouseObj;       // its skeletal animation
    engine::Ref<engine::SceneObject> mouseAimPosition;   // where it ends
    engine::Ref<engine::Text> progressText;
    // From the scene's layout when the bar wakes.
    float startX = 0;
    float distanceX = 0;

    // Seconds from the mouse's jump to the sleeping character's wake-up.
    static constexpr float Wake_Delay = 0.5f;

    // The label shows the percent; at 100 its parent goes.
    void CheckProgressText(float percent);
    // The mouse at startX + distanceX * rate; at rate 1 it jumps, once.
    void CheckMouseMove(float rate);
    void CheckMouseProgress(float rate) { CheckMouseMove(rate); }
    // The jump at the end of the run, and the wake-up that follows it.
    void MouseJump();

protected:
    void Awake() override;

private:
    bool jumped_ = false;
};

}  // namespace bistro
