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

// The two who speak in the tutorial, drawn from simple parts: the chef (pictures "TutorialIcon1-")
// in whites with a toque, and Mia the manager ("TutorialIcon2-") with her hair in a bun. The second
// number is the mood: 1 calm, 2 delighted, 3 delighted and pointing.
SceneObject* BuildFigure(const std::string& name, SceneObject* character) {
    const bool chef = name.rfind("TutorialIcon1-", 0) == 0;
    const char mood = name.back();
    const bool happy = mood != '1';
    SceneObject* figure = P::Rect(name, character, {300, 440}, {0, 40});
    if (!chef) {
        P::Art("Hair", figure, {214, 130}, {0, 105}, Pack, "FigureHair");
        P::Art("Bun", figure, {90, 90}, {0, 190}, Pack, "FigureHairBun");
    }
    P::Art("Body", figure, {260, 230}, {0, -120}, Pack, chef ? "FigureBodyChef" : "FigureBodyManager");
    if (chef) P::Art("Apron", figure, {150, 150}, {0, -150}, Pack, "FigureApron");
    else P::Art("Collar", figure, {90, 60}, {0, -30}, Pack, "FigureCollar");
    P::Art("Head", figure, {200, 200}, {0, 60}, Pack, "FigureHead");
    for (float x : {-40.0f, 40.0f}) {
        P::Art(x < 0 ? "EyeLeft" : "EyeRight", figure, happy ? engine::Vec2{34, 14} : engine::Vec2{24, 30}, {x, 75},
               Pack, happy ? "FigureEyeHappy" : "FigureEye");
        P::Art(x < 0 ? "CheekLeft" : "CheekRight", figure, {34, 22}, {x * 1.6f, 35}, Pack, "FigureCheek");
    }
    if (happy) P::Art("Mouth", figure, {46, 46}, {0, 18}, Pack, "FigureMouthOpen");
    else P::Art("Mouth", figure, {60, 26}, {0, 22}, Pack, "FigureSmile");
    if (chef) {
        P::Art("HatBand", figure, {170, 36}, {0, 142}, Pack, "FigureChefHatBand");
        P::Art("Hat", figure, {190, 120}, {0, 210}, Pack, "FigureChefHat");
    } else {
        P::Art("Bow", figure, {60, 40}, {58, 165}, Pack, "FigureBow");
    }
    if (mood == '3') P::Art("Hand", figure, {56, 56}, {-140, -40}, Pack, "FigureHand");
    return figure;
}

SceneObject* BuildCharacterPanel(SceneObject* root) {
    // 940 wide: whole on the 1080-wide screen at the places the steps put it, up to 50 off centre.
    SceneObject* panel = P::Rect(W::Character_Panel_Name, root, {940, 420}, {0, -560});
    // Taps on the panel fall through to the full-screen mask under it, which moves the step on.
    P::Picture(panel, Pack, "TextPanel", false);
    SceneObject* character = P::Rect(W::Character_Name, panel, {360, 480});
    character->transform().SetLocalPosition(W::Character_Left);
    for (const char* name : W::Character_Pictures) BuildFigure(name, character)->SetActive(false);
    SceneObject* text = P::Rect(W::Text_Name, panel, {560, 300}, {120, -20});
    engine::Text* label = P::Label(text, 38, P::kBrown, false);
    label->richText = true;
    // The heading inside the panel's top edge; it takes the size of its word's picture.
    SceneObject* title = P::Rect(W::Title_Name, panel, {300, 70}, {120, 140});
    P::Picture(title, Pack, "Title");
    return panel;
}

// The progress panel rests at the screen's right edge; its card reaches to the left of the panel's
// own point, so the step's word and its number fit on screen beside each other.
SceneObject* BuildProcessPanel(SceneObject* root) {
    SceneObject* panel = P::Rect(W::Process_Panel_Name, root, {300, 120}, {0, 0});
    panel->transform().SetLocalPosition({700, 600, 0});  // outside, as the panel rests
    constexpr float Card_X = -90;  // the card ends a little inside the screen when the panel is in
    P::Art("Card", panel, {460, 130}, {Card_X, 0}, Pack, "ProcessPanel");
    SceneObject* effect = P::Rect(W::Process_Effect_Name, panel, {460, 130}, {Card_X, 0});
    engine::SkeletonGraphic* glow = P::Skeleton(effect, Process_Effect_Skeleton, "Play");
    glow->startingLoop = false;
    effect->SetActive(false);
    P::Art(W::Process_Text_Name, panel, {300, 90}, {-130, 0}, Pack, "ProcessWord");
    P::Art("Badge", panel, {84, 84}, {95, 0}, Pack, "ProcessBadge");
    P::Art(W::Process_Number_Name, panel, {60, 60}, {95, 0}, Pack, "ProcessNumber");
    panel->SetActive(false);  // part of the card would show at the edge; showing the panel wakes it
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
