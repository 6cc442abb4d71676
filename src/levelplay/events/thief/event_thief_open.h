// The thief level's opening: while the level stands paused a chef walks on from the left, warns of
// the thief in a speech bubble, and walks off again; then play begins. It moves on real time (2 s
// in, 0.2 s bubble, 3 s reading, 0.2 s, 2 s out), and the chef's animation keeps playing.
#pragma once

#include <array>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "framework/base/timer.h"

namespace bistro {

class EventThiefOpen : public engine::Component {
public:
    static constexpr float Chef_Move_Time = 2.0f;
    static constexpr float Tip_Show_Time = 3.0f;
    static constexpr float Tip_Scale_Time = 0.2f;

    // 0 where the chef starts and ends, 1 where he stops to speak (local positions).
    std::array<engine::Ref<engine::SceneObject>, 2> positionArray;
    engine::Ref<engine::SceneObject> chefObj;
    engine::Ref<engine::SceneObject> openingTipObj;
    Timer tipShowTimer{Tip_Show_Time};

    // Plays the opening (once; a second call while it runs is ignored).
    void StartGame();
    // The opening holds the level now.
    bool IsPlaying() const { return playing_; }

protected:
    void Awake() override;
    void Update() override;

private:
    void HideTip();
    void WalkBack();
    void Finish();

    bool playing_ = false;
    bool played_ = false;
};

}  // namespace bistro
