// The tutorial overlay: spotlight and its button, the full-screen mask, the speaking character
// with its five pictures, the progress panel and the pointing finger.
#include <string>

#include "content/templates/templates.h"
#include "content/templates/ui_parts.h"
#include "engine/anim/skeleton_graphic.h"
#include "engine/core/scene_object.h"
#include "engine/resources/resources.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "levelplay/tutorial/game_tutorial_manager.h"
#include "levelplay/tutorial/tutorial_steps.h"
#include "levelplay/tutorial/tutorial_window.h"

namespace bistro {

namespace {

using engine::SceneObject;
using engine::Vec2;
namespace P = ui_parts;

constexpr const char* Pack = "UI/Tutorial";
constexpr const char* Finger_Skeleton = "UI/Tutorial/Finger";
constexpr const char* Process_Effect_Skeleton = "UI/Tutorial/ProcessEffect";
using W = TutorialWindow;

SceneObject* BuildCharacterPanel(SceneObject* root) {
    SceneObject* panel = P::Rect(W::Character_Panel_Name, root, {1000, 420}, {0, -560});
    // Taps on the panel fall through to the full-screen mask under it, which moves the step on.
    P::Picture(panel, Pack, "TextPanel", false);
    SceneObject* character = P::Rect(W::Character_Name, panel, {360, 480});
    character->transform().SetLocalPosition(W::Character_Left);
    for (const char* name : W::Character_Pictures) {
        SceneObject* pic = P::Art(name, character, {360, 480}, {0, 0}, Pack, name);
        pic->SetActive(false);
    }
    SceneObject* text = P::Rect(W::Text_Name, panel, {560, 300}, {120, -20});
    engine::Text* label = P::Label(text, 38, P::kBrown, false);
    label->richText = true;
    SceneObject* title = P::Rect(W::Title_Name, panel, {300, 70}, {120, 170});
    P::Picture(title, Pack, "Title");
    return panel;
}

SceneObject* BuildProcessPanel(SceneObject* root) {
    SceneObject* panel = P::Rect(W::Process_Panel_Name, root, {300, 120}, {0, 0});
    panel->transform().SetLocalPosition({700, 600, 0});  // outside, as the panel rests
    P::Picture(panel, Pack, "ProcessPanel");
    SceneObject* effect = P::Rect(W::Process_Effect_Name, panel, {300, 120});
    engine::SkeletonGraphic* glow = P::Skeleton(effect, Process_Effect_Skeleton, "Play");
    glow->startingLoop = false;
    effect->SetActive(false);
    P::Art(W::Process_Text_Name, panel, {180, 60}, {-40, 0}, Pack, "ProcessWord");
    P::Art(W::Process_Number_Name, panel, {60, 60}, {100, 0}, Pack, "ProcessNumber");
    return panel;
}

SceneObject* BuildTutorialWindow(SceneObject* parent) {
    SceneObject* root = P::Stretched("TutorialWindow", parent);

    // The spotlight: catches taps outside its hole.
    SceneObject* spot = P::Rect(W::Mask_Name, root, {260, 260});
    auto* spotlight = spot->AddComponent<TutorialSpotlight>();
    spotlight->sprite = engine::Resources::Current().FindSprite(Pack, "Spotlight");
    spotlight->raycastTarget = true;
    spot->SetActive(false);

    // Full-screen, over the spotlight: while the character speaks a tap anywhere goes on.
    SceneObject* dim = P::Stretched(W::Normal_Mask_Name, root);
    P::Flat(dim, {0, 0, 0, 0}, true);
    dim->AddComponent<engine::Button>();
    dim->SetActive(false);

    SceneObject* button = P::Rect(W::Mask_Button_Name, root, {240, 240});
    P::Picture(button, Pack, "SpotButton", true);
    button->AddComponent<engine::Button>();
    button->SetActive(false);

    BuildCharacterPanel(root)->SetActive(false);
    BuildProcessPanel(root);

    SceneObject* finger = P::Rect(W::Finger_Name, root, {120, 150});
    P::Skeleton(finger, Finger_Skeleton, "Tap");
    finger->SetActive(false);

    auto* window = root->AddComponent<TutorialWindow>();
    InstallTutorialTaps(root);
    engine::Ref<TutorialWindow> ref(window);
    button->GetComponent<engine::Button>()->onClick.AddListener([ref] {
        if (ref) ref->OnClick();
    });
    dim->GetComponent<engine::Button>()->onClick.AddListener([ref] {
        if (ref) ref->OnNormalMaskClick();
    });
    root->SetActive(false);
    return root;
}

}  // namespace

void RegisterTutorialTemplates() {
    engine::Resources::RegisterTemplate(GameTutorialManager::Tutorial_Window_Path, BuildTutorialWindow);
}

}  // namespace bistro
