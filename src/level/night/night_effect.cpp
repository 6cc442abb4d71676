/*
 * Runs two one-way sequences, nightfall and closing, each guarded by a flag so that it starts
 * once. Show works out sceneID from the scene's name, and the closing later uses the same number
 * to choose its Close step, so Show has to come first for the lamps to go out the way they came
 * on. The numbered steps are called by name through the table that Awake fills. CloseRestaurant
 * leads through the fever stage to AfterFever, whose timers end in EndGame.
 */
#include "level/night/night_effect.h"

#include <fmt/format.h>

#include <cctype>

#include "engine/core/log.h"
#include "engine/tween/tween.h"
#include "engine/ui/sprite_renderer.h"
#include "engine/ui/ui_tweens.h"
#include "framework/utils/animation_utils.h"
#include "level/hub/event_center.h"
#include "level/hub/level_links.h"
#include "level/kitchen/game_chef_manager.h"
#include "shell/config/pass_level_data.h"
#include "shell/game_manager.h"
#include "shell/save/player_pass_data.h"

namespace bistro {

namespace {

// Without a GameManager the device counts as a normal one and the full effect plays.
bool LowEnd() {
    GameManager* core = GameManager::instance.get();
    return core && core->isLowEndDevice;
}

}  // namespace

// Every character after the last "_" has to be a digit: "Scene_12" gives 1, then 1 * 10 + 2 = 12,
// while "Scene_3b" gives 0. The cast to unsigned char is needed because isdigit is undefined for
// negative values.
int NightEffect::SceneNumber(const std::string& scenePrefabName) {
    const auto at = scenePrefabName.rfind('_');
    if (at == std::string::npos || at + 1 >= scenePrefabName.size()) return 0;
    int value = 0;
    for (std::size_t i = at + 1; i < scenePrefabName.size(); ++i) {
        if (!std::isdigit(static_cast<unsigned char>(scenePrefabName[i]))) return 0;
        value = value * 10 + (scenePrefabName[i] - '0');
    }
    return value;
}

// These names must match the "Enter_{}" and "Close_{}" strings built in Show and AfterFever; a
// step not published here is not found by its name.
void NightEffect::Awake() {
    Publish("Enter_1", [this] { Enter_1(); });
    Publish("Enter_2", [this] { Enter_2(); });
    Publish("Close_1", [this] { Close_1(); });
    Publish("Close_2", [this] { Close_2(); });
    Publish("Close_3", [this] { Close_3(); });
    Publish("Close_4", [this] { Close_4(); });
    Publish("Close_5", [this] { Close_5(); });
    Publish("Close_6", [this] { Close_6(); });
}

// Only the iPhone X layout moves and stretches the two shades; elsewhere they keep the placement
// they were set up with.
void NightEffect::Start() {
    GameManager* core = GameManager::instance.get();
    if (!core || !core->isIphoneX) return;
    if (engine::SceneObject* night = nightShade.get()) {
        night->transform().SetLocalPosition({16, 10, 0});
        night->transform().SetLocalScale({31, 40, 1});
    }
    if (engine::SceneObject* light = lightShade.get()) {
        light->transform().SetLocalPosition({16, 22.6f, 0});
        light->transform().SetLocalScale({16, 21, 1});
    }
}

// Looked up anew at each use, so no pointer into the scene picture is held across a delay. Null
// when the picture or its lamp node is absent.
engine::SceneObject* NightEffect::Lights() const {
    engine::SceneObject* view = sceneObjectView.get();
    return view ? view->Find("Scene/Lights") : nullptr;
}

// The alpha is zeroed before the tween, so the fade starts from nothing even if the object was
// visible; the colour itself is kept. An object without a sprite simply appears.
void NightEffect::FadeIn(engine::SceneObject* obj, float alpha) {
    if (!obj) return;
    obj->SetActive(true);
    if (auto* sprite = obj->GetComponent<engine::SpriteRenderer>()) {
        engine::Color c = sprite->color;
        c.a = 0;
        sprite->color = c;
        engine::FadeTo(*sprite, alpha, Fade_Time);
    }
}

// Fades from the current alpha and leaves the object active but transparent.
void NightEffect::FadeOut(engine::SceneObject* obj) {
    if (!obj) return;
    if (auto* sprite = obj->GetComponent<engine::SpriteRenderer>()) engine::FadeTo(*sprite, 0.0f, Fade_Time);
}

// ---- Night ----

void NightEffect::Show() {
    // Without a played level the scene number becomes 0, which takes the general shade branch.
    PassLevelDataPtr level = EventCenter::PlayedLevel();
    Show(level ? level->scenePrefabName : std::string());
}

void NightEffect::Show(const std::string& scenePrefabName) {
    if (isInNight) return;
    // Set before the low-end return, so IsInNight is also true on devices that draw no night.
    isInNight = true;
    if (LowEnd()) return;
    sceneID = SceneNumber(scenePrefabName);
    engine::Ref<NightEffect> self(this);
    // Scenes 3 to 6 light their own lamps and leave the night shade for the closing. Scene 4, for
    // example, fades in lamp 0 at once and lamp 1 to 0.8 a second later; scene 1 gets the night
    // shade, then the light shade.
    if (sceneID < 3 || sceneID > 6) {
        FadeIn(nightShade.get(), 1.0f);
        engine::Timer(sceneObject(), Light_Delay).OnComplete([self] {
            if (self) FadeIn(self->lightShade.get(), 1.0f);
        });
    } else if (engine::SceneObject* lights = Lights()) {
        if (lights->childCount() > 0) FadeIn(lights->GetChild(0), 1.0f);
        engine::Timer(sceneObject(), Light_Delay).OnComplete([self] {
            // The component may be gone when the timer fires, hence the check of the reference
            // before it is used.
            if (!self) return;
            engine::SceneObject* lamps = self->Lights();
            if (lamps && lamps->childCount() > 1) FadeIn(lamps->GetChild(1), Second_Lamp_Alpha);
        });
    }
    // Only scenes 1 and 2 have a night step of their own.
    const std::string step = fmt::format("Enter_{}", sceneID);
    // HasMethod is asked first because most scene numbers, such as 3, have no Enter step.
    if (HasMethod(step)) CallMethod(step, {});
}

void NightEffect::LightAllLamps() {
    engine::SceneObject* lights = Lights();
    if (!lights) return;
    for (int i = 0; i < lights->childCount(); ++i) FadeIn(lights->GetChild(i), 1.0f);
}

// Uses the same delay as the light shade, so lamps and shade brighten together.
void NightEffect::Enter_1() {
    engine::Ref<NightEffect> self(this);
    engine::Timer(sceneObject(), Light_Delay).OnComplete([self] {
        if (self) self->LightAllLamps();
    });
}

// Scene 2 differs from scene 1 only by its doors; the lamps follow even when a door is not found.
void NightEffect::Enter_2() {
    if (engine::SceneObject* view = sceneObjectView.get()) {
        for (const char* door : {"Scene/Bottom/Outside_DoorDer", "Scene/Bottom/Outside_Der_1"})
            if (engine::SceneObject* obj = view->Find(door)) AnimationUtils::PlayAnimation(obj, "Idle", false);
    }
    Enter_1();
}

// ---- Closing ----

void NightEffect::CloseRestaurant() {
    if (closing_) return;
    // Set before the fever starts, so a repeated report cannot start a second fever or a second
    // end timer.
    closing_ = true;
    engine::Ref<NightEffect> self(this);
    auto rest = [self] {
        if (self) self->AfterFever();
    };
    // The rest of the closing is handed over as a callback to run after the fever; without a hub
    // there is no fever to wait for and it runs at once.
    if (EventCenter* hub = EventCenter::instance.get())
        hub->DoFever(rest);
    else
        rest();
}

// Both timers start here: food materials are cleared at 1.5 s and the level ends at 3 s, one
// second after the 2 s fades are done.
void NightEffect::AfterFever() {
    EventCenter* hub = EventCenter::instance.get();
    if (hub)
        if (GameChefManager* chefs = hub->gameChefManager.get()) chefs->HideAllChefWhenGameEnd();
    engine::Timer(sceneObject(), Material_Clear_Delay).OnComplete([] {
        if (GameOtherObjectManager* pool = GameOtherObjectManager::instance.get())
            pool->DeSpawnAllSceneObject("FoodMaterial");
    });
    // A low-end device never faded anything in, so it has nothing to fade out, but it keeps the
    // same timers.
    if (!LowEnd()) {
        FadeOut(lightShade.get());
        const std::string step = fmt::format("Close_{}", sceneID);
        // A number without a Close step, such as 0, is only logged; the end of the level does not
        // depend on it.
        if (!CallMethod(step, {})) engine::Log::Debug("NightEffect: no closing step {}", step);
    }
    engine::Ref<NightEffect> self(this);
    engine::Timer(sceneObject(), End_Game_Delay).OnComplete([self] {
        if (self) self->EndGame();
    });
}

void NightEffect::FadeAllLamps() {
    engine::SceneObject* lights = Lights();
    if (!lights) return;
    for (int i = 0; i < lights->childCount(); ++i) FadeOut(lights->GetChild(i));
}

// For scenes 3 to 6: only the child named "Light" fades, and the night shade, unused until now in
// these scenes, covers the rest.
void NightEffect::CloseWithNightShade() {
    if (engine::SceneObject* lights = Lights()) FadeOut(lights->Find("Light"));
    FadeIn(nightShade.get(), 1.0f);
}

void NightEffect::Close_1() { FadeAllLamps(); }
void NightEffect::Close_2() { FadeAllLamps(); }
void NightEffect::Close_3() { CloseWithNightShade(); }
void NightEffect::Close_4() { CloseWithNightShade(); }
void NightEffect::Close_5() { CloseWithNightShade(); }
void NightEffect::Close_6() { CloseWithNightShade(); }

void NightEffect::HideLight() { FadeOut(lightShade.get()); }

void NightEffect::EndGame() {
    if (ended_) return;
    // EndGame is public as well as timed, so the first call wins and later ones do nothing.
    ended_ = true;
    EventCenter* hub = EventCenter::instance.get();
    if (!hub) return;
    if (hub->IsChallengeAim())
        if (GameChallengeAimManager* challenge = hub->gameChallengeAimManager.get())
            if (challenge->chanllengeAim && challenge->chanllengeAim->IsFailure()) {
                // A failed challenge ends through its own manager and skips both the unlock view
                // and the saving of the pass data below.
                challenge->EndGameImmediately(GameChallengeAimManager::Aim_Failure_Kind);
                return;
            }
    if (DishesUnlockController* unlock = hub->dishesUnlockController.get()) unlock->ShowView();
    if (GameOverManager* over = hub->gameOverManager.get()) over->SaveEndPassData();
}

}  // namespace bistro
