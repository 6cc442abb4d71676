// One aim line of the results window: the aim's text and a dim star, and a flourish, a lit star
// and a lit backdrop when the aim was finished.
#pragma once

#include <memory>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "shell/config/aim_tip_data.h"

namespace engine {
class Image;
class SceneObject;
}  // namespace engine

namespace bistro {

class AimEffect : public engine::Component {
public:
    static constexpr float Image_Delay = 0.2f;

    CommonAimDataPtr aimData;
    bool isFinish = false;
    bool isChanggle = false;  // a challenge aim
    engine::Ref<engine::SceneObject> BGEffect;
    engine::Ref<engine::Image> BGImage;

    void InitData(CommonAimDataPtr aim, bool finished, bool challenge);
    // "Word" shows the aim's text, worded as the ready window words it.
    void ShowText();
    // A finished aim: the flourish once (its end shows "Word" again), the backdrop 0.2 s later and
    // the sound "GameOverAim". Nothing for an unfinished aim.
    void Show();
    // Whether the line's star shows lit (only a finished aim's, once shown).
    bool IsStarLit() const;
    // Whether the line looks as it stays: an unfinished aim at once; a finished one once its star
    // and its backdrop are lit.
    bool IsShowDone() const;
    // The text "Word" shows for the aim.
    std::string AimText() const;

protected:
    void Awake() override;

private:
    engine::SceneObject* Word() const;
};

}  // namespace bistro
