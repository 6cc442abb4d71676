// The level's results window: the gold row at the top, the panel with its aim lines, the four gift
// boxes and the arrow of the lucky draws, the back and draw-again buttons, and the double-gold
// offer in front of it all. Laid out in 1080 x 1920 canvas units around the screen's centre.
#include <string>

#include <fmt/format.h>

#include "content/templates/templates.h"
#include "content/templates/ui_parts.h"
#include "engine/anim/skeleton_graphic.h"
#include "engine/core/scene_object.h"
#include "engine/resources/resources.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "levelplay/results/aim_effect.h"
#include "levelplay/results/aim_gift.h"
#include "levelplay/results/double_gold_menu.h"
#include "levelplay/results/game_over_manager.h"
#include "levelplay/results/game_over_window.h"
#include "levelplay/results/lucky_draw.h"

namespace bistro {

namespace {

using engine::SceneObject;
using engine::Vec2;
namespace P = ui_parts;

// Builds the results window as a tree of named objects when its registered template is
// instantiated. The main builder lays out the panel from top to bottom and hands the repeated or
// self-contained pieces (aim lines, gift boxes, sorted buttons, the offer) to helpers that attach
// to the parent they are given. Positions are relative to the parent's centre, so moving a
// container moves everything inside it. Behaviour comes from the components added to the finished
// pieces; the code here only sets the starting state.
constexpr const char* Pack = "UI/Results";

// A skeleton that stands still until the window plays one of its animations.
engine::SkeletonGraphic* StillSkeleton(SceneObject* obj, const std::string& path) {
    engine::SkeletonGraphic* skeleton = P::Skeleton(obj, path, "");
    // Looping is off, so an opening animation would play once instead of repeating.
    skeleton->startingLoop = false;
    return skeleton;
}

// k counts from 1 and gives both the object's name and its height. Lines sit 115 units apart and
// are 104 tall, leaving an 11-unit gap: k = 1 lands at y 105, k = 2 at -10 and k = 3 at -125, all
// within the 380-unit list.
void BuildAimLine(SceneObject* list, int k) {
    SceneObject* line = P::Art(fmt::format("AimEffect_{}", k), list, {820, 104}, {0, 105.0f - 115.0f * (k - 1)}, Pack,
                               "AimLine");
    P::Art("BG", line, {820, 104}, {0, 0}, Pack, "AimLineLit");
    StillSkeleton(P::Rect("BGEffect", line, {840, 120}), "UI/Results/AimFlourish");
    SceneObject* star = P::Art("Star", line, {70, 70}, {-360, 0}, Pack, "AimStarDim");
    P::Art("Lit", star, {70, 70}, {0, 0}, Pack, "AimStar");
    engine::Text* word = P::Label(P::Rect("Word", line, {640, 90}, {30, 0}), 38, P::kBrown);
    word->alignment = engine::TextAlign::MiddleLeft;
    line->AddComponent<AimEffect>();
}

// i counts from 0 and indexes LuckyDraw::arrowX directly, so it must stay below
// LuckyDraw::Box_Count. Taking x from that table keeps each box in line with the arrow's stops.
void BuildGift(SceneObject* list, int i) {
    SceneObject* box = P::Art(fmt::format("Gift_{}", i), list, {170, 170}, {LuckyDraw::arrowX[i], 0}, Pack, "GiftBox");
    P::Art("Shadow", box, {170, 40}, {0, -95}, Pack, "GiftShadow");
    P::Art("BG", box, {180, 180}, {0, 0}, Pack, "GiftOpen");
    SceneObject* effect = P::Rect("Effect", box, {200, 200});
    StillSkeleton(effect, "UI/Results/GiftEffect");
    // Both gift effects start inactive, so a new box shows neither until something activates them.
    effect->SetActive(false);
    SceneObject* item = P::Rect("Item", box, {120, 120}, {0, 12});
    // The image gets no sprite here, and it ignores taps.
    item->AddComponent<engine::Image>()->raycastTarget = false;
    P::CenteredLabel(P::Rect("Num", box, {170, 50}, {0, -62}), 36, P::kBrown);
    SceneObject* get = P::Rect("Get", box, {220, 220});
    StillSkeleton(get, "UI/Results/GiftGet");
    get->SetActive(false);
    box->AddComponent<AimGift>();
}

// A button on a canvas of its own, so it can be sorted above the rest of the window.
SceneObject* CanvasButton(const std::string& name, SceneObject* parent, Vec2 position, const std::string& face) {
    SceneObject* button = P::Button(name, parent, {340, 130}, position, Pack, face);
    // No sorting order is set here; the canvas only makes a separate order possible.
    button->AddComponent<engine::Canvas>();
    return button;
}

void BuildOffer(SceneObject* root) {
    SceneObject* menu = P::Stretched("DoubleGoldMenu", root);
    // A canvas of its own: the window sorts it above the back and ad buttons.
    menu->AddComponent<engine::Canvas>();
    // The dark sheet takes taps, so they don't reach the window behind while the offer is open.
    P::Flat(P::Stretched("BlackImg", menu), {0, 0, 0, 0.5f}, true);
    SceneObject* content = P::Art("Content", menu, {820, 760}, {0, 40}, Pack, "OfferPanel");
    P::Art("Icon", content, {120, 90}, {0, 250}, Pack, "AdIcon");
    P::CenteredLabel(P::Rect("DoubleGoldMenu_0", content, {740, 90}, {0, 150}), 56, P::kBrown);
    P::CenteredLabel(P::Rect("DoubleGoldMenu_1", content, {700, 150}, {0, 30}), 36, P::kBrown);
    P::CenteredLabel(P::Rect("DoubleGoldMenu_2", content, {700, 60}, {0, -80}), 32, {0.55f, 0.35f, 0.2f, 1});
    P::Button("Btn", content, {340, 130}, {0, -230}, Pack, "ButtonGreen");
    // This label is a sibling of the button, not its child, and shares its position; move both
    // together or the word leaves the button.
    P::CenteredLabel(P::Rect("DoubleGoldMenu_3", content, {320, 110}, {0, -230}), 46, P::kCream);
    P::Button("BtnClose", content, {90, 90}, {370, 340}, Pack, "Close");
    menu->AddComponent<DoubleGoldMenu>();
}

SceneObject* BuildGameOverWindow(SceneObject* parent) {
    SceneObject* root = P::Rect("GameOverWindow", parent, {1080, 1920});
    P::Flat(P::Stretched("Dim", root), {0, 0, 0, 0.55f}, true);

    // The panel group sits 40 units below the window's centre, so a child at y -520 ends up at
    // -560 in the window.
    SceneObject* bg = P::Rect("GameOverMenuBG", root, {1000, 1300}, {0, -40});
    StillSkeleton(P::Rect("BackGround", bg, {1000, 1300}), "UI/Results/Background");
    P::Art("Panel", bg, {960, 1240}, {0, 0}, Pack, "Panel");
    SceneObject* title = P::Art("Title", bg, {760, 150}, {0, 570}, Pack, "Ribbon");
    P::KeyLabel(P::Rect("Text", title, {720, 120}), "GameOver_Title", 60, P::kCream);
    P::KeyLabel(P::Rect("AimsTitle", bg, {700, 70}, {0, 445}), "Results_Aims", 40, P::kBrown);

    SceneObject* aims = P::Rect("AimEffectList", bg, {840, 380}, {0, 250});
    for (int k = 1; k <= 3; ++k) BuildAimLine(aims, k);
    // Shares its centre with the aim list, so the two overlap. Both are built active; nothing here
    // chooses between them.
    SceneObject* icon = P::Art("ChallengeIcon", bg, {200, 200}, {0, 250}, Pack, "ChallengeBG");
    P::Art("EventBG", icon, {200, 200}, {0, 0}, Pack, "ChallengeBG");
    SceneObject* pic = P::Rect("EventPic", icon, {150, 150});
    pic->AddComponent<engine::Image>()->raycastTarget = false;

    P::KeyLabel(P::Rect("GiftsTitle", bg, {700, 70}, {0, -60}), "Results_Gifts", 40, P::kBrown);
    SceneObject* gifts = P::Rect("GiftList", bg, {860, 220}, {0, -290});
    for (int i = 0; i < LuckyDraw::Box_Count; ++i) BuildGift(gifts, i);
    // The arrow starts over the first box. It hangs from the panel group while the boxes hang from
    // the gift list, and their x values agree only because that list is at x 0.
    SceneObject* arrow = P::Art("Arrow", bg, {80, 90}, {LuckyDraw::arrowX[0], -150}, Pack, "Arrow");
    arrow->transform().SetLocalRotation(180);

    SceneObject* ok = CanvasButton("OkButton", bg, {GameOverWindow::Ok_Shown_X, -520}, "ButtonGreen");
    P::Rect("Image", ok, {GameOverWindow::Button_Word_Width, GameOverWindow::Button_Word_Height})->AddComponent<engine::Image>()->raycastTarget = false;
    // Starts at its hidden x, while the back button starts at its shown one, so a new window
    // begins with only the latter in place.
    SceneObject* ads = CanvasButton("AdsButton", bg, {GameOverWindow::Ads_Hidden_X, -520}, "ButtonOrange");
    P::Rect("ImageTxt", ads, {GameOverWindow::Button_Word_Width, GameOverWindow::Button_Word_Height})->AddComponent<engine::Image>()->raycastTarget = false;
    SceneObject* bubble = P::Art("Bubble", ads, {90, 70}, {130, 60}, Pack, "Bubble");
    P::CenteredLabel(P::Rect("Text", bubble, {80, 60}, {46, -45}), 36, {0.91f, 0.31f, 0.42f, 1});
    P::Rect("CarrotButton", bg, {200, 120}, {GameOverWindow::Carrot_Hidden_X, -380});

    // Attached to the root rather than the panel group, so moving the panel leaves the gold row
    // where it is.
    SceneObject* top = P::Rect("Top", root, {480, 120}, {GameOverWindow::Top_X, GameOverWindow::Top_Y});
    P::Art("Bar", top, {460, 110}, {0, 0}, Pack, "GoldBar");
    P::Art("Coin", top, {80, 80}, {-180, 0}, Pack, "Coin");
    P::Rect("Gold", top, {300, 100}, {40, 0});  // the bar's room right of the coin
    P::Art("Double", top, {120, 90}, {190, 40}, Pack, "Double");

    BuildOffer(root);
    // Added last, when every named child, the offer included, already exists.
    root->AddComponent<GameOverWindow>();
    return root;
}

}  // namespace

// Stores the builder under the manager's path without building anything, so it must run before the
// window is first requested by that path.
void RegisterLevelResultsTemplates() {
    engine::Resources::RegisterTemplate(GameOverManager::Game_Over_Window_Path, BuildGameOverWindow);
}

}  // namespace bistro
