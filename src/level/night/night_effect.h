// Night over the restaurant and its closing: at the last wave the scene darkens and its lamps light
// up, each restaurant scene in its own way; when the last customer has left, the owed fever stage
// plays, the chefs leave, the lights go out and three seconds later the level ends. Every step is a
// tween on scaled game time, so a pause holds the whole sequence.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"

namespace engine {
class SpriteRenderer;
}

namespace bistro {

class NightEffect : public engine::Component {
public:
    static constexpr float Fade_Time = 2.0f;
    static constexpr float Light_Delay = 1.0f;
    static constexpr float Material_Clear_Delay = 1.5f;
    static constexpr float End_Game_Delay = 3.0f;
    static constexpr float Second_Lamp_Alpha = 0.8f;

    // The scene picture root; the code uses "Scene/Lights" and "Scene/Bottom".
    engine::Ref<engine::SceneObject> sceneObjectView;
    engine::Ref<engine::SceneObject> nightShade;
    engine::Ref<engine::SceneObject> lightShade;
    int sceneID = 0;
    bool isInNight = false;

    void Show();
    // Night over the scene of that template name ("Scene_3").
    void Show(const std::string& scenePrefabName);
    void CloseRestaurant();
    void EndGame();
    void Enter_1();
    void Enter_2();
    void Close_1();
    void Close_2();
    void Close_3();
    void Close_4();
    void Close_5();
    void Close_6();
    void HideLight();
    bool IsInNight() const { return isInNight; }

    // Which steps have run, for the checks of the closing order.
    bool IsClosing() const { return closing_; }
    bool IsEnded() const { return ended_; }

    // The number after the last "_" of a scene template name ("Scene_3" gives 3); 0 without one.
    static int SceneNumber(const std::string& scenePrefabName);

protected:
    void Awake() override;
    void Start() override;

private:
    void AfterFever();
    engine::SceneObject* Lights() const;
    static void FadeIn(engine::SceneObject* obj, float alpha);
    static void FadeOut(engine::SceneObject* obj);
    void LightAllLamps();
    void FadeAllLamps();
    void CloseWithNightShade();
    bool closing_ = false;
    bool ended_ = false;
};

}  // namespace bistro
