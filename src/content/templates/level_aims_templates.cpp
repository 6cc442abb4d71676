// What a level layers on the restaurant: the served-customer box, the aim tips, the challenge
// panel with its failure part.
#include <string>

#include <fmt/format.h>

#include "content/templates/templates.h"
#include "content/templates/ui_parts.h"
#include "content/templates/world_parts.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/anim/skeleton_animation.h"
#include "engine/anim/skeleton_graphic.h"
#include "engine/core/scene_object.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/resources/resources.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/sprite_renderer.h"
#include "engine/ui/text.h"
#include "framework/base/template_path_constant.h"
#include "level/wallet/game_other_constant.h"
#include "levelplay/aims/aim_tips.h"
#include "levelplay/aims/aim_tips_combo.h"
#include "levelplay/aims/challenge_aim_tip.h"
#include "levelplay/aims/game_aim_manager.h"
#include "levelplay/aims/game_aim_tip_constant.h"
#include "levelplay/aims/game_challenge_aim_manager.h"

namespace bistro {

namespace {

using engine::SceneObject;
using engine::Vec2;
namespace P = ui_parts;

// Level_Pack holds the pictures of the world objects and Ui_Pack those of the challenge window;
// Font_Pack supplies the word pictures. A sprite name is only looked up in the pack passed with
// it, so moving a picture between packs means changing the constant at its call too.
constexpr const char* Level_Pack = "Level/Aims";
constexpr const char* Ui_Pack = "UI/Aims";
constexpr const char* Font_Pack = "UI/FontPack/1";
// The one sorting layer of the box, the tips and the countdown. Because they share it, their order
// numbers alone decide who covers whom: box 31000, star 31001, counts 31002, tip card 32000,
// countdown 32003.
constexpr const char* Layer = "Effect";

engine::SpriteRenderer* WorldSprite(SceneObject* obj, const std::string& sprite, int order) {
    // The namespace must be spelled out. Unqualified, the name would find this three-parameter
    // function, which hides the five-parameter one outside, and the call would not compile.
    return bistro::WorldSprite(obj, Level_Pack, sprite, Layer, order);
}

// A world-space canvas of size pixels drawn at scale world units per pixel.
SceneObject* WorldCanvas(const std::string& name, SceneObject* parent, Vec2 size, float scale, int order) {
    SceneObject* obj = SceneObject::Create(name, parent);
    auto* canvas = obj->AddComponent<engine::Canvas>();
    canvas->renderMode = engine::RenderMode::WorldSpace;
    canvas->sortingLayerName = Layer;
    canvas->sortingOrder = order;
    obj->AddComponent<engine::RectTransform>()->sizeDelta = size;
    // Children are laid out in pixels and shrunk here. The tips' canvas of 900 by 190 at 0.01
    // covers 9 by 1.9 world units.
    obj->transform().SetLocalScale({scale, scale, 1});
    return obj;
}

// ---- The served-customer box ----

engine::AnimatorControllerPtr AimBoxController() {
    // Either trigger can interrupt whatever is playing, since both transitions start from any
    // state. Collect returns to Idle by itself at exit time 1, the end of its clip. CollectLast
    // has no such way back, so the box stays in it until a trigger fires again.
    return engine::AnimatorControllerBuilder("AimBox")
        .Trigger(AimConstant::Animation_CollectStar)
        .Trigger(AimConstant::Animation_CollectStar_Last)
        .State("Idle", {"Idle", 1.0f, true})
        .State("Collect", {"Collect", 0.4f, false})
        .State("CollectLast", {"CollectLast", 0.8f, false})
        .Default("Idle")
        .AnyStateTransition("Collect", true)
        .WhenTrue(AimConstant::Animation_CollectStar)
        .AnyStateTransition("CollectLast", true)
        .WhenTrue(AimConstant::Animation_CollectStar_Last)
        .Transition("Collect", "Idle")
        .ExitTime(1.0f)
        .Build();
}

SceneObject* BuildAimBox(SceneObject* parent) {
    SceneObject* root = SceneObject::Create("AimBox", parent);
    WorldSprite(root, "AimBox", 31000);
    SceneObject* star = SceneObject::Create("Star", root);
    star->transform().SetLocalPosition({-0.8f, 0, 0});
    WorldSprite(star, "AimStar", 31001);
    // The three labels fill the 200 pixels without overlapping: the current count spans -100 to
    // -10, the slash -10 to 10, the total 10 to 100. Widening one means moving its neighbours.
    // Both counts start at "0" as plain text, with no language key.
    SceneObject* counts = WorldCanvas("Counts", root, {200, 90}, 0.01f, 31002);
    counts->transform().SetLocalPosition({0.35f, 0, 0});
    SceneObject* currentObj = P::Rect("CurrentCount", counts, {90, 90}, {-55, 0});
    P::CenteredLabel(currentObj, 56, P::kBrown)->text = "0";
    P::CenteredLabel(P::Rect("Slash", counts, {20, 90}, {0, 0}), 56, P::kBrown)->text = "/";
    SceneObject* totalObj = P::Rect("TotalCount", counts, {90, 90}, {55, 0});
    P::CenteredLabel(totalObj, 56, P::kBrown)->text = "0";
    root->AddComponent<engine::Animator>()->SetController(AimBoxController());
    return root;
}

// ---- Aim tips ----

SceneObject* BuildTipBase(SceneObject* parent, const std::string& name) {
    // Common ground of the three tips. The tip component goes on this root later, while the card
    // and its words live one level down on "TipCanvas". The builders fetch both children by name,
    // so "TipCanvas" and "Text" can't be renamed here alone.
    SceneObject* root = SceneObject::Create(name, parent);
    SceneObject* canvas = WorldCanvas("TipCanvas", root, {900, 190}, 0.01f, 32000);
    P::Picture(canvas, Level_Pack, "TipBG");
    // Raised by 40 to leave the lower half free for a bar: the text takes 0 to 80 of a card that
    // reaches from -95 to 95. The tips without a bar move it back to the middle.
    SceneObject* text = P::Rect("Text", canvas, {820, 80}, {0, 40});
    P::CenteredLabel(text, 44, P::kBrown)->richText = true;
    return root;
}

// Goes through the canvas because the named children hang under it and not under the root. Gives
// null when either step finds nothing.
SceneObject* TipChild(SceneObject* root, const char* name) {
    SceneObject* canvas = root->Find("TipCanvas");
    return canvas ? canvas->Find(name) : nullptr;
}

SceneObject* BuildAimTipsCombo(SceneObject* parent, const std::string& name) {
    SceneObject* root = BuildTipBase(parent, name);
    SceneObject* canvas = root->Find("TipCanvas");
    // At -40 and 40 high the bar spans -60 to -20, clear of the text, whose lower edge is at 0.
    SceneObject* bar = P::Rect("AimTipsLoadingBG", canvas, {560, 40}, {0, -40});
    P::Picture(bar, Level_Pack, "TipBar");
    SceneObject* fill = P::Stretched("AimTipsLoading", bar);
    engine::Image* fillImage = P::Picture(fill, Level_Pack, "TipFill");
    // The fill picture always has the bar's full size, and fillAmount cuts it off from the right.
    // At 0.25 the left 140 of its 560 pixels show. It starts at 0, so a new tip shows an empty
    // bar.
    fillImage->type = engine::ImageType::Filled;
    fillImage->fillMethod = engine::FillMethod::Horizontal;
    fillImage->fillOrigin = engine::FillOrigin::Left;
    fillImage->fillAmount = 0;
    SceneObject* success = P::Rect("Animation", canvas, {150, 150}, {390, 0});
    P::Picture(success, Level_Pack, "TipSuccess");
    success->AddComponent<engine::Animator>()->SetController(
        engine::AnimatorControllerBuilder("AimTipSuccess").Trigger("Success").State("Shine", {"Shine", 0.6f, false}).Build());
    success->SetActive(false);
    // The component comes last because its fields point at objects made above. It holds direct
    // references, so the success mark can be reached even while it is inactive.
    auto* tip = root->AddComponent<AimTipsCombo>();
    tip->successAnimation = success;
    tip->text = TipChild(root, "Text")->GetComponent<engine::Text>();
    tip->loadingImage = fillImage;
    return root;
}

// The plain tip: the aim's text on its card, a dark shade and a success mark for a finished aim.
SceneObject* BuildAimTips(SceneObject* parent) {
    SceneObject* root = BuildTipBase(parent, GameOtherConstant::AimTips_1);
    SceneObject* canvas = root->Find("TipCanvas");
    if (SceneObject* text = TipChild(root, "Text")) text->transform().SetLocalPosition({0, 0, 0});
    // Sibling order matters here: the shade is made after the text and before the success mark, so
    // it lies over the words and under the mark. The card itself is the canvas's own picture and
    // lies beneath them all.
    SceneObject* black = P::Stretched("Black", canvas);
    P::Flat(black, {0, 0, 0, 0.45f});
    black->SetActive(false);
    SceneObject* success = P::Rect("Success", canvas, {170, 170}, {360, 0});
    P::Picture(success, Level_Pack, "TipSuccess");
    success->SetActive(false);
    auto* tip = root->AddComponent<AimTips>();
    tip->blackObj = black;
    tip->successObj = success;
    tip->text = TipChild(root, "Text")->GetComponent<engine::Text>();
    return root;
}

SceneObject* BuildChallengeAimTip(SceneObject* parent) {
    SceneObject* root = BuildTipBase(parent, GameOtherConstant::AimTips_3);
    SceneObject* canvas = root->Find("TipCanvas");
    // No progress bar on the challenge tip: its text sits in the middle of the card.
    if (SceneObject* text = TipChild(root, "Text")) text->transform().SetLocalPosition({0, 0, 0});
    // Same name, size and place as the combo tip's mark, but a still picture without an animator.
    // It spans 315 to 465, so it overhangs the card's right edge at 450 by 15 pixels.
    SceneObject* success = P::Rect("Animation", canvas, {150, 150}, {390, 0});
    P::Picture(success, Level_Pack, "TipSuccess");
    success->SetActive(false);
    // The countdown: one skin per whole second, a pulse each time it changes.
    SceneObject* counter = SceneObject::Create("CounterAnimation", root);
    auto* seconds = counter->AddComponent<engine::SkeletonAnimation>();
    seconds->LoadSkeletonData("UI/Aims/Countdown");
    seconds->sortingLayerName = Layer;
    seconds->sortingOrder = 32003;
    counter->SetActive(false);
    auto* tip = root->AddComponent<ChallengeAimTip>();
    tip->successAnimation = success;
    tip->text = TipChild(root, "Text")->GetComponent<engine::Text>();
    tip->counterObj = counter;
    return root;
}

// ---- Challenge panel ----

SceneObject* PanelButton(const std::string& name, SceneObject* parent, Vec2 position, const std::string& face,
                         const std::string& textId) {
    // The holder carries the name and position, and the clickable part is its child "Button". The
    // window below finds it by a path such as "Abandon/Button", so the child's name is part of the
    // contract. The word is a sibling made after the button, which puts it over the face.
    SceneObject* holder = P::Rect(name, parent, {320, 120}, position);
    SceneObject* button = P::Button("Button", holder, {320, 120}, {0, 0}, Ui_Pack, face);
    // The word is a picture of the language's font pack; the English one until the panel sets it.
    P::Picture(P::Rect("TextImage", holder, {300, 100}), Font_Pack, textId);
    (void)button;
    return holder;
}

SceneObject* StarRow(const std::string& name, SceneObject* parent, Vec2 position) {
    // The three pictures are stacked on one spot, with the unlit star lowest and the lit star and
    // the cross over it. The row only places them; it doesn't choose which one shows.
    SceneObject* row = P::Rect(name, parent, {700, 100}, position);
    P::Art("Star", row, {90, 90}, {-230, 0}, Ui_Pack, "StarOff");
    P::Art("Yes", row, {90, 90}, {-230, 0}, Ui_Pack, "StarOn");
    P::Art("No", row, {80, 80}, {-230, 0}, Ui_Pack, "Cross");
    return row;
}

SceneObject* BuildChallengeWindow(SceneObject* parent) {
    SceneObject* root = P::Stretched("ChallengeWindow", parent);
    P::Flat(P::Stretched("BlackBG", root), {0, 0, 0, 0.55f}, true);
    P::Flat(P::Stretched("FailureBG", root), {0.1f, 0.05f, 0.05f, 0.7f}, true);
    SceneObject* content = P::Rect("Content", root, {900, 1100});
    P::Picture(content, Ui_Pack, "Panel", true);
    SceneObject* title = P::Rect("Title", content, {700, 150}, {0, 500});
    P::Picture(title, Ui_Pack, "Title");
    P::Picture(P::Rect("TextImage", title, {660, 120}), Font_Pack, "Challenge_TitleWord_1");
    SceneObject* eventBg = P::Rect("EventBG", content, {600, 300}, {0, 250});
    P::Picture(eventBg, "UI/Common/ChallengeScenePack", "ChallengeScene_1");
    P::Picture(P::Rect("EventPic", eventBg, {220, 220}), "UI/Common/ChallengeScenePack", "Challenge_EventPic_42");
    // This inner holder has the same name as the panel it sits in, so from the window's root the
    // name label is at "Content/Content/NameText".
    SceneObject* texts = P::Rect("Content", content, {800, 260}, {0, -20});
    P::CenteredLabel(P::Rect("NameText", texts, {800, 80}, {0, 80}), 52, P::kBrown);
    engine::Text* des = P::CenteredLabel(P::Rect("DesText", texts, {780, 160}, {0, -40}), 36, P::kBrown);
    des->fontStyle = engine::FontStyle::Normal;
    SceneObject* aimStar = StarRow("AimStar", content, {0, -200});
    // Centred at 100 and 540 wide, the text begins at -170, just right of the 90-pixel star, which
    // ends at -185. Left alignment keeps both rows' words starting at that same edge. The words
    // are left empty here, while the customer row takes a fixed entry of the language table.
    engine::Text* aimText = P::Label(P::Rect("AimText", aimStar, {540, 100}, {100, 0}), 38, P::kBrown);
    aimText->alignment = engine::TextAlign::MiddleLeft;
    SceneObject* customerStar = StarRow("CustomerStar", content, {0, -310});
    P::KeyLabel(P::Rect("CustomerText", customerStar, {540, 100}, {100, 0}), "Challenge_CustomerStar", 38, P::kBrown)
        ->alignment = engine::TextAlign::MiddleLeft;
    SceneObject* start = P::Rect("StartBtn", content, {320, 120}, {0, -450});
    P::Button("Button", start, {320, 120}, {0, 0}, Ui_Pack, "Button");
    P::CenteredLabel(P::Rect("StartText", start, {300, 100}), 48, P::kCream);
    // The failure part covers the panel: "Main Menu" slides in over its top right corner,
    // "Restart" under its bottom left one, the sad effect where the start button was.
    SceneObject* failure = P::Rect("Failure", content, {900, 1100});
    // Both buttons start outside the 900 by 1100 card. "Abandon" has its left edge at 630 - 160 =
    // 470, past the card's edge at 450, and "Again" ends at -800 + 160 = -640, left of the edge at
    // -450.
    PanelButton("Abandon", failure, {630, 620}, "ButtonRed", "Challenge_Word_MainMenu");
    PanelButton("Again", failure, {-800, -600}, "Button", "Challenge_Word_Restart");
    engine::SkeletonGraphic* effect =
        P::Skeleton(P::Rect("ResultEffectChi", failure, {360, 190}, {0, -465}), "UI/Aims/ResultEffectChi", "Idle");
    // The manager plays it and advances it by the fixed step while the failure panel holds the game.
    effect->startingLoop = true;

    auto* manager = root->AddComponent<GameChallengeAimManager>();
    manager->spriteArray = {engine::Resources::Current().FindSprite(Ui_Pack, "TitleFailure")};
    // The listeners keep this reference and test it on every click, so a click that arrives after
    // the manager is gone does nothing. A raw pointer captured instead would dangle then.
    engine::Ref<GameChallengeAimManager> ref(manager);
    if (auto* button = start->Find("Button")->GetComponent<engine::Button>())
        button->onClick.AddListener([ref] {
            if (ref) ref->OnClick();
        });
    if (auto* button = failure->Find("Abandon/Button")->GetComponent<engine::Button>())
        button->onClick.AddListener([ref] {
            if (ref) ref->OnClickAbandon();
        });
    if (auto* button = failure->Find("Again/Button")->GetComponent<engine::Button>())
        button->onClick.AddListener([ref] {
            if (ref) ref->OnClickAgain();
        });
    return root;
}

}  // namespace

void RegisterLevelAimsTemplates() {
    using engine::Resources;
    Resources::RegisterTemplate(GameAimManager::Box_Path, BuildAimBox);
    Resources::RegisterTemplate(GameOtherConstant::AimTips_1_Path, BuildAimTips);
    // A builder is registered as a function of the parent alone. The combo builder also wants a
    // name, so the lambda supplies it; the path it is registered under is a separate constant.
    Resources::RegisterTemplate(GameOtherConstant::AimTips_2_Path,
                                [](SceneObject* p) { return BuildAimTipsCombo(p, GameOtherConstant::AimTips_2); });
    Resources::RegisterTemplate(GameOtherConstant::AimTips_3_Path, BuildChallengeAimTip);
    Resources::RegisterTemplate(TemplatePathConstant::ChallengeWindow, BuildChallengeWindow);
}

}  // namespace bistro
