/*
 * Moves a street figure sideways each frame and turns it round at two fixed x positions. Speed and
 * skin are drawn in Start and again at each turn, while the drawing order is set once in Awake.
 * The button's click leads to Yell, which leaves the walking state alone.
 */
#include "level/passby/passby.h"

#include <string>

#include "engine/anim/skeleton_animation.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/scene_object.h"
#include "engine/time/time.h"
#include "engine/ui/button.h"
#include "framework/audio/audio_constant.h"
#include "framework/audio/game_audio_manager.h"
#include "framework/utils/animation_utils.h"
#include "level/hub/layer_utils.h"

namespace bistro {

namespace {

// The customers' skins "C1" to "C8", drawn uniformly.
std::string RandomCustomerSkin() { return "C" + std::to_string(engine::Random::Range(1, 9)); }

}  // namespace

void Passby::Awake() {
    engine::SceneObject* animator = sceneObject()->Find("Animator");
    if (animator) AnimationUtils::SwitchAnimation(animator, 1);
    // Drawn by its height on screen once: it only ever moves sideways.
    if (animator) LayerUtils::SetupObjectOrder(animator, LayerUtils::CalOrderInLayer(transform().position().y));
}

void Passby::Start() {
    randomSpeed();
    randomSkin();
    if (engine::SceneObject* child = sceneObject()->Find("Button"))
        if (auto* button = child->GetComponent<engine::Button>()) button->onClick.AddListener([this] { Yell(); });
}

void Passby::Init() {
    randomSpeed();
    randomSkin();
}

void Passby::randomSpeed() { speed = static_cast<float>(engine::Random::Range(2, 6)); }

void Passby::randomSkin() {
    if (engine::SceneObject* animator = sceneObject()->Find("Animator"))
        AnimationUtils::ChangeSkin(animator, RandomCustomerSkin());
}

void Passby::Yell() {
    if (GameAudioManager* audio = GameAudioManager::instance.get())
        audio->PlaySFX(yellSwitch ? AudioConstant::Customer_1 : AudioConstant::Customer_2);
    // Recorded even when no audio manager exists. It has to read yellSwitch before the flip below,
    // so that it names the shout chosen above.
    lastYell = yellSwitch ? AudioConstant::Customer_1 : AudioConstant::Customer_2;
    yellSwitch = !yellSwitch;
}

void Passby::BaseUpdate() {
    const float step = speed * engine::Time::deltaTime();
    engine::Vec3 p = transform().localPosition();
    // Speed is in units per second: at speed 4 a frame of 0.05 s moves the figure 0.2.
    p.x += way ? step : -step;
    transform().SetLocalPosition(p);
    // The direction is set, not toggled, so a figure still beyond the edge on the next frame keeps
    // heading inwards. The mirrored x scale goes with walking right.
    if (p.x <= Left_Turn_X) {
        way = true;
        transform().SetLocalScale({-Figure_Scale, Figure_Scale, 1});
        randomSpeed();
        randomSkin();
    } else if (p.x >= Right_Turn_X) {
        way = false;
        transform().SetLocalScale({Figure_Scale, Figure_Scale, 1});
        randomSpeed();
        randomSkin();
    }
}

}  // namespace bistro
