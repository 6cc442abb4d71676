// The welcome view's appearance: once the splash has ended, the pulsing start prompt and the welcome
// button show after a short pause, and the prompt's word follows the current language.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/sprite.h"

namespace engine {
class SceneObject;
}

namespace bistro {

class WelcomeEffect : public engine::Component {
public:
    // Seconds from Show to the prompt and the button.
    static constexpr float Show_Delay = 1.7f;

    // Set in the scene, both hidden at first.
    engine::Ref<engine::SceneObject> start;   // the start prompt; its child "World" is a label
    engine::Ref<engine::SceneObject> button;  // the welcome button
    // Set in the scene; not used.
    std::vector<engine::SpritePtr> welconTextSprite;
    bool isInit = false;

    void Show();
    // Once: the prompt's word.
    void InitData();
    // The prompt's label shows "ClickStart" in the current language.
    void UpdateStartSprite();
    // The welcome tap is taken: the button takes no other, and the prompt, steady, says the bistro
    // is opening. The hub takes a moment to build, and until it shows, the window keeps this frame.
    void Enter();

protected:
    void Start() override { InitData(); }
};

}  // namespace bistro
