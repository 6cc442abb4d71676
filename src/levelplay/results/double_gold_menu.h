// The results window's double-gold offer: a modal panel asking the player to watch a rewarded ad
// for the level's gold once more. Accept shows the ad; refuse, or an ad that fails or is closed
// early, leads to the refusal callback; only an earned reward leads to the reward callback.
#pragma once

#include <functional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class Image;
class SceneObject;
class Text;
}  // namespace engine

namespace bistro {

class DoubleGoldMenu : public engine::Component {
public:
    static constexpr float Fade_Time = 0.4f;
    static constexpr float Backdrop_Alpha = 0.5f;

    engine::Ref<engine::Image> blackImg;
    engine::Ref<engine::SceneObject> contentNode;
    engine::Ref<engine::Text> DoubleGoldMenu_0;
    engine::Ref<engine::Text> DoubleGoldMenu_1;
    engine::Ref<engine::Text> DoubleGoldMenu_2;
    engine::Ref<engine::Text> DoubleGoldMenu_3;
    engine::Ref<engine::SceneObject> btn;
    engine::Ref<engine::SceneObject> btn_close;
    std::function<void()> callback;
    std::function<void()> failCall;
    // Popping in or an ad pending: taps are ignored.
    bool aning = false;

    // Binds the buttons and hides the panel.
    void InitData();
    // Keeps both callbacks and opens the panel; its text names today's rewarded ads left.
    void Show(std::function<void()> onReward, std::function<void()> onFail);
    void OnClickBtn();
    void OnClickCloseBtn();
    bool IsShown() const;

protected:
    void Awake() override;

private:
    void Hide();
    bool bound_ = false;
};

}  // namespace bistro
