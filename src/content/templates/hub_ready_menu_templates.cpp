// The hub's ready menu: the window that slides down with the level card (aims, secret item, reward
// preview), the month-day title, the browsing arrows, the three chef slots and the tips; the start
// button with its bonus badge, the hidden double-coin toggle, the patience item's button and view,
// and the heart that flies at the start. Also the level card, its two kinds of aim row and the
// flying heart.
#include <string>

#include "content/templates/templates.h"
#include "content/templates/ui_parts.h"
#include "engine/anim/skeleton_graphic.h"
#include "engine/core/scene_object.h"
#include "engine/resources/material.h"
#include "engine/resources/resources.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/base/template_path_constant.h"
#include "menus/ready/choose_chef_button.h"
#include "menus/ready/game_ready_menu_manager.h"
#include "menus/ready/ready_menu_window.h"
#include "shell/energy/common_energy_fly_obj.h"

namespace bistro {

namespace {

using engine::SceneObject;
using engine::Vec2;
namespace P = ui_parts;

constexpr const char* Pack = "UI/Pass/ReadyMenu";
constexpr const char* English_Font_Pack = "UI/FontPack/1";
constexpr engine::Color kInk{0.42f, 0.24f, 0.11f, 1};
constexpr engine::Color kWhite{1, 1, 1, 1};
constexpr engine::Color kTitleShadow{0.55f, 0.2f, 0.12f, 1};

SceneObject* Art(const std::string& name, SceneObject* parent, Vec2 size, Vec2 position, const std::string& sprite) {
    return P::Art(name, parent, size, position, Pack, sprite);
}

// A word picture of the font pack; the screen sets the current language's word when it opens.
SceneObject* Word(const std::string& name, SceneObject* parent, Vec2 size, Vec2 position, const std::string& word) {
    return P::Art(name, parent, size, position, English_Font_Pack, word);
}

// An invisible rectangle over its parent that takes the taps.
SceneObject* HitArea(SceneObject* parent) {
    SceneObject* hit = P::Stretched("Button", parent);
    P::Flat(hit, {0, 0, 0, 0}, true);
    hit->AddComponent<engine::Button>();
    return hit;
}

engine::Text* Label(const std::string& name, SceneObject* parent, Vec2 size, Vec2 position, int fontSize,
                    engine::Color color, bool bold = false) {
    return P::Label(P::Rect(name, parent, size, position), fontSize, color, bold);
}

// ---- Level card ----

SceneObject* BuildReadyScene(SceneObject* parent) {
    SceneObject* card = P::Rect("ReadyScene", parent, {780, 720});
    P::Picture(card, Pack, "Card");
    P::Rect("AimList", card, {700, 260}, {0, 250});

    SceneObject* items = P::Rect("ItemList", card, {330, 300}, {-190, -190});
    P::Picture(items, Pack, "ItemFrame");
    SceneObject* item = P::Rect("Item", items, {200, 200}, {0, 20});
    engine::Image* picture = P::Picture(item, "UI/Operation/ItemMenu/ItemPack", "ItemBig_1");
    // Not found yet: drawn grey until the player owns it.
    picture->material = engine::Material::Make("Grey", engine::MaterialLook::Grey);
    // The item's picture takes its own size; the frame shows it smaller.
    item->transform().SetLocalScale({0.55f, 0.55f, 1});
    Art("MissSign", items, {90, 90}, {110, 80}, "MissSign");
    Label("SecretWord", items, {300, 80}, {0, -105}, 22, kInk, true);
    Label("NoSecretWord", items, {300, 200}, {0, 0}, 30, kInk, true)->sceneObject()->SetActive(false);

    SceneObject* reward = P::Rect("RewardItem", card, {330, 300}, {190, -190});
    P::Picture(reward, Pack, "RewardFrame");
    Label("ContentText_0", reward, {310, 50}, {0, 115}, 28, kInk, true);
    Label("ContentText_1", reward, {310, 44}, {0, -120}, 24, kInk);
    Art("Icon", reward, {150, 150}, {0, 10}, "QuestionMark");
    Art("QuestionMark", reward, {150, 150}, {0, 10}, "QuestionMark")->SetActive(false);
    SceneObject* num = P::Rect("Num", reward, {80, 56}, {-8, -86});
    Art("Num_1", num, {46, 46}, {0, 0}, "ReadyMenu_Num_1");
    Art("Num_2", num, {46, 46}, {43, 0}, "ReadyMenu_Num_1");
    return card;
}

// One aim of a normal level: its text and its star.
SceneObject* BuildAim(SceneObject* parent) {
    SceneObject* row = P::Rect("Aim", parent, {660, 62});
    P::Picture(row, Pack, "AimRow");
    Label("ContentText", row, {560, 56}, {-40, 0}, 30, kInk);
    Art("Star_1", row, {56, 56}, {295, 0}, "StarEmpty");
    Art("Star_2", row, {56, 56}, {295, 0}, "StarFull")->SetActive(false);
    return row;
}

// The one aim of a challenge level: the challenge's scene and picture, whose middle is the row's
// origin, with the aim's text and star below them.
SceneObject* BuildChallengeAim(SceneObject* parent) {
    SceneObject* row = P::Rect("ChallengeAim", parent, {660, 360});
    SceneObject* scene = P::Rect("ChallengeScene", row, {600, 300}, {0, 0});
    P::Picture(scene, "UI/Common/ChallengeScenePack", "ChallengeScene_1");
    scene->transform().SetLocalScale({0.7f, 0.7f, 1});
    SceneObject* pic = P::Rect("ChallengePic", row, {220, 220}, {0, 0});
    P::Picture(pic, "UI/Common/ChallengeScenePack", "Challenge_EventPic_42");
    pic->transform().SetLocalScale({0.6f, 0.6f, 1});
    SceneObject* aim = P::Rect("Aim", row, {660, 62}, {0, -150});
    P::Picture(aim, Pack, "AimRow");
    Label("ContentText", aim, {560, 56}, {-40, 0}, 30, kInk);
    Art("Star_1", aim, {56, 56}, {295, 0}, "StarEmpty");
    Art("Star_2", aim, {56, 56}, {295, 0}, "StarFull")->SetActive(false);
    return row;
}

SceneObject* BuildEnergyFlyObj(SceneObject* parent) {
    SceneObject* heart = P::Rect("EnergyFlyObj", parent, {70, 64});
    P::Picture(heart, Pack, "Heart");
    heart->AddComponent<CommonEnergyFlyObj>();
    return heart;
}

// ---- The window ----

SceneObject* ChefSlot(int number, SceneObject* list, float x) {
    SceneObject* slot = P::Rect("ChefButton_" + std::to_string(number), list, {230, 240}, {x, 0});
    P::Picture(slot, Pack, "ChefSlot");
    Art("Grass", slot, {200, 60}, {0, -85}, "Grass");
    // The chef stands on the grass: its skeleton's origin is at its feet.
    SceneObject* chef = P::Rect("ChiChef", slot, {230, 220}, {0, -90});
    chef->transform().SetLocalScale({0.45f, 0.45f, 1});
    engine::SkeletonGraphic* skeleton = P::Skeleton(chef, "Level/Chef/Chef", "Idle");
    skeleton->freeze = true;
    Art("Rank", slot, {80, 80}, {-80, 85}, "ChooseDishes_Mark_C");
    HitArea(slot);
    slot->AddComponent<ChooseChefButton>();
    return slot;
}

void BuildPatienceView(SceneObject* window) {
    SceneObject* view = P::Stretched("ConsumeItemView", window);
    SceneObject* black = P::Stretched("BlackBG", view);
    P::Flat(black, {0.08f, 0.05f, 0.03f, 0.6f}, true);
    black->AddComponent<engine::Button>();

    SceneObject* bar = P::Rect("Bar", view, {820, 1150}, {0, 0});
    P::Picture(bar, Pack, "ViewBar", true);
    Word("TitleImage", bar, {360, 90}, {0, 490}, "Attention_Word_Title");
    SceneObject* item = P::Rect("Item", bar, {360, 360}, {0, 240});
    Art("Icon", item, {220, 220}, {0, 40}, "PatienceIcon");
    SceneObject* price = Art("PriceTag", item, {360, 90}, {0, -140}, "PriceTag");
    Label("PriceText", item, {340, 80}, {0, -140}, 40, kInk, true);
    price->SetAsFirstSibling();
    engine::Text* content = Label("ContentText", bar, {700, 260}, {0, -150}, 34, kInk);
    content->alignment = engine::TextAlign::MiddleCenter;

    SceneObject* buy = P::Rect("BuyBtn", bar, {330, 120}, {10, -448});
    P::Picture(buy, Pack, "BuyButton");
    Word("TextImage", buy, {240, 80}, {0, 0}, "SpecialItem_Word_1");
    HitArea(buy);

    SceneObject* use = P::Rect("UseOrCancelBtn", bar, {330, 120}, {220, -448});
    P::Picture(use, Pack, "UseButton");
    Art("TrueIcon", use, {60, 60}, {-120, 0}, "TrueIcon");
    Art("FalseIcon", use, {60, 60}, {-120, 0}, "FalseIcon");
    Word("TextImage", use, {220, 80}, {30, 0}, "SpecialItem_Word_2");
    HitArea(use);
    use->SetActive(false);
    view->SetActive(false);
}

SceneObject* BuildReadyMenu(SceneObject* parent) {
    SceneObject* root = P::Stretched("ReadyMenu", parent);
    auto* menu = root->AddComponent<GameReadyMenuManager>();

    SceneObject* windowObj = P::Stretched("ReadyMenuWindow", root);
    auto* window = windowObj->AddComponent<ReadyMenuWindow>();
    // Taps do not reach the hub behind the open menu.
    SceneObject* mask = P::Stretched("Mask", windowObj);
    P::Flat(mask, {0.1f, 0.06f, 0.03f, 0.6f}, true);

    // The body slides; its contents sit in the body's frame, which is centred below the hub's
    // energy bar once the body is in.
    SceneObject* all = P::Rect("AllView", windowObj, {940, 1220}, {0, 1400});
    SceneObject* bg = P::Rect("BG", all, {940, 1220}, {0, -60});
    P::Picture(bg, Pack, "Panel", true);
    Art("Ribbon", bg, {700, 140}, {0, 580}, "Ribbon");
    Label("TitleText_1", bg, {600, 110}, {4, 576}, 72, kTitleShadow, true);
    Label("TitleText_2", bg, {600, 110}, {0, 580}, 72, kWhite, true);
    SceneObject* close = P::Rect("CloseButton", all, {110, 110}, {410, 510});
    P::Picture(close, Pack, "CloseButton");
    HitArea(close);

    P::Rect("ReadyView", all, {780, 720}, {0, 90});
    SceneObject* left = Art("LeftArrow", all, {110, 110}, {-430, 90}, "ArrowLeft");
    HitArea(left);
    SceneObject* right = Art("RightArrow", all, {110, 110}, {430, 90}, "ArrowRight");
    HitArea(right);

    engine::Text* tip2 = Label("ReadyMenuTip_2", all, {800, 50}, {0, -305}, 34, kInk, true);
    SceneObject* list = P::Rect("DishesButtonList", all, {800, 240}, {0, -455});
    for (int i = 1; i <= 3; ++i) ChefSlot(i, list, -265.0f + 265.0f * static_cast<float>(i - 1));
    engine::Text* tip3 = Label("ReadyMenuTip_3", all, {800, 44}, {0, -605}, 28, kInk);

    // Where the hearts start: over the heart of the hub's energy bar.
    P::Rect("EnergyBar", windowObj, {90, 84}, {-460, 644});

    SceneObject* start = P::Rect("StartButton", windowObj, {440, 170}, {-90, -790});
    P::Picture(start, Pack, "StartButton", true);
    start->AddComponent<engine::Button>();
    P::KeyLabel(P::Rect("Text", start, {380, 120}, {0, 0}), "ReadyMenu_Start", 56, kWhite);
    Art("BounsTip", start, {120, 70}, {180, 70}, "BonusTip")->SetActive(false);

    SceneObject* ad = P::Rect("AD", windowObj, {300, 120}, {0, -500});
    SceneObject* adBack = Art("Background", ad, {300, 120}, {0, -380}, "AdBackground");
    adBack->GetComponent<engine::Image>()->raycastTarget = true;
    adBack->AddComponent<engine::Button>();
    SceneObject* box = Art("Checkbox", ad, {60, 60}, {-100, -380}, "Checkbox");
    Art("Tick", box, {60, 60}, {0, 0}, "Tick")->SetActive(false);
    Word("ImageTxt", ad, {200, 60}, {40, -380}, "Ad_Word");

    SceneObject* item = P::Rect("ConsumeItem", windowObj, {200, 200}, {750, -790});
    P::Picture(item, Pack, "ConsumeItem", true);
    item->AddComponent<engine::Button>();
    Art("Icon", item, {130, 130}, {0, 15}, "PatienceIcon");
    Art("Tick", item, {70, 70}, {70, 70}, "Tick")->SetActive(false);
    // Its word stands above it: below, it would run into the hub's bottom bar.
    Word("TextImage", item, {220, 50}, {0, 125}, "ReadyMenu_ItemWord");

    BuildPatienceView(windowObj);

    window->dishesButtonListTransform = list;
    window->ReadyMenuTip_2 = tip2;
    window->ReadyMenuTip_3 = tip3;
    for (int digit = 0; digit <= 9; ++digit)
        window->itemNumArr.push_back(engine::Resources::Current().FindSprite(Pack, "ReadyMenu_Num_" + std::to_string(digit)));
    window->commonEnergyFlyObj = GameReadyMenuManager::Energy_Fly_Path;
    menu->readyMenuWindow = window;

    // The controls the window's set-up does not bind.
    engine::Ref<GameReadyMenuManager> ref(menu);
    close->Find("Button")->GetComponent<engine::Button>()->onClick.AddListener([ref] {
        if (GameReadyMenuManager* m = ref.get()) m->OnClickCancel(false);
    });
    start->GetComponent<engine::Button>()->onClick.AddListener([ref] {
        if (GameReadyMenuManager* m = ref.get()) m->OnClickEnter();
    });
    item->GetComponent<engine::Button>()->onClick.AddListener([ref] {
        if (GameReadyMenuManager* m = ref.get()) m->OnConsumeItemClicked();
    });
    adBack->GetComponent<engine::Button>()->onClick.AddListener([ref] {
        if (GameReadyMenuManager* m = ref.get()) m->OnAdBtnClicked();
    });
    windowObj->SetActive(false);
    return root;
}

}  // namespace

void RegisterHubReadyMenuTemplates() {
    engine::Resources::RegisterTemplate(GameReadyMenuManager::ReadyMenu_Path, BuildReadyMenu);
    engine::Resources::RegisterTemplate(TemplatePathConstant::ReadyScene, BuildReadyScene);
    engine::Resources::RegisterTemplate(TemplatePathConstant::Aim, BuildAim);
    engine::Resources::RegisterTemplate(TemplatePathConstant::ChallengeAim, BuildChallengeAim);
    engine::Resources::RegisterTemplate(GameReadyMenuManager::Energy_Fly_Path, BuildEnergyFlyObj);
}

}  // namespace bistro
