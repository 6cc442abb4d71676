// The hub's room (its wall and floor, the window, the lamps, the eight furniture slots the
// furniture editor fills and the figure that lives there), the sun light that falls through its
// window, the top bar with its six menu buttons, the gold label and the debug unlock, and the bottom
// bar with the upgrade, start and furniture buttons (each a face, an icon, a caption image "Txt"
// and an invisible hit area "Button"). The hub scene wires the buttons to the navigation.
#include "content/templates/hub_templates.h"

#include <string>

#include "content/templates/templates.h"
#include "content/templates/ui_parts.h"
#include "engine/core/scene_object.h"
#include "engine/resources/resources.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/cache/skeleton_data_asset_constant.h"

namespace bistro {

namespace {

using engine::SceneObject;
using engine::Vec2;
namespace P = ui_parts;
namespace H = hub_templates;

constexpr const char* English_Font_Pack = "UI/FontPack/1";


SceneObject* Art(const std::string& name, SceneObject* parent, Vec2 size, Vec2 position, const std::string& sprite) {
    return P::Art(name, parent, size, position, H::Pack, sprite);
}

// An invisible rectangle over its parent that takes the taps.
SceneObject* HitArea(SceneObject* parent) {
    SceneObject* hit = P::Stretched("Button", parent);
    P::Flat(hit, {0, 0, 0, 0}, true);
    return hit;
}

void HangingLamp(const std::string& name, SceneObject* parent, Vec2 at) {
    Art(name + "Cord", parent, {6, 140}, {at.x, at.y + 110}, "LampCord");
    Art(name + "Glow", parent, {220, 220}, {at.x, at.y - 40}, "LampGlow");
    Art(name, parent, {110, 90}, at, "Lamp");
}

// A slot of the room: an image the furniture editor fills with the piece worn there (none yet).
SceneObject* Slot(const std::string& name, SceneObject* parent, Vec2 size, Vec2 at) {
    SceneObject* slot = P::Rect(name, parent, size, at);
    auto* image = slot->AddComponent<engine::Image>();
    image->raycastTarget = false;
    image->SetEnabled(false);
    return slot;
}

SceneObject* BuildRoom(SceneObject* parent) {
    SceneObject* room = P::Stretched("Room", parent);
    // The floor pack's picture: the wall, its ceiling band and the floor.
    SceneObject* background = Slot("Background", room, {1080, 1920}, {0, 0});
    Slot("Top", background, {1080, 360}, {0, 780})->GetComponent<engine::Image>()->SetEnabled(true);
    Slot("Bottom", background, {1080, 760}, {0, -580})->GetComponent<engine::Image>()->SetEnabled(true);
    for (int i = 0; i < 9; ++i)
        Art("WallStripe" + std::to_string(i + 1), room, {40, 1100}, {-480.0f + 120.0f * static_cast<float>(i), 390},
            "WallStripe");

    // The window and its view of the sky.
    SceneObject* window = Art("Window", room, {560, 440}, {0, 130}, "WindowFrame");
    const Vec2 panes[] = {{-127, 97}, {127, 97}, {-127, -97}, {127, -97}};
    for (int i = 0; i < 4; ++i) Art("Pane" + std::to_string(i + 1), window, {240, 180}, panes[i], "WindowPane");
    Art("Sun", window, {110, 110}, {150, 110}, "Sun");
    Art("Cloud1", window, {150, 70}, {-140, 120}, "Cloud");
    Art("Cloud2", window, {150, 70}, {40, -60}, "Cloud");
    Art("CurtainRod", room, {720, 22}, {0, 370}, "CurtainRod");
    Art("CurtainLeft", room, {120, 500}, {-320, 120}, "Curtain");
    Art("CurtainRight", room, {120, 500}, {320, 120}, "Curtain");
    HangingLamp("LampLeft", room, {-390, 360});
    HangingLamp("LampRight", room, {390, 360});
    Art("WainscotTrim", room, {1080, 24}, {0, -200}, "WainscotTrim");

    // The furniture slots, back to front; the editor draws what is worn in each.
    Slot("BookShelf", room, {240, 420}, {-400, -10});
    Slot("Music", room, {200, 260}, {-190, -240});
    Slot("WindBell", room, {100, 220}, {400, 180});
    Slot("Table", room, {340, 200}, {320, -440});
    Slot("Food", room, {150, 100}, {320, -330});
    Slot("Bed", room, {320, 150}, {-200, -660});
    Slot("Box", room, {180, 150}, {-440, -470});
    // The figure's stage: its spots (own, by the music, on the bed) are places on it.
    SceneObject* stage = P::Rect("Stage", room, {10, 10}, {0, -630});
    SceneObject* figure = P::Rect("Didovaz", stage, {160, 220}, {100, 270});
    P::Skeleton(figure, SkeletonDataAssetConstant::ASSET_PUDDING_1_PATH, "Action1");
    SceneObject* hit = P::Rect("Button", figure, {160, 220}, {0, 110});
    P::Flat(hit, {0, 0, 0, 0}, true);
    hit->AddComponent<engine::Button>();
    return room;
}

SceneObject* BuildSunLight(SceneObject* parent) {
    // A beam from the window that widens down to the floor.
    SceneObject* sun = P::Rect("SunLight", parent, {900, 1100}, {40, -300});
    P::Picture(sun, H::Pack, "SunLight");
    return sun;
}

// A round menu button of the top bar with its icon and hit area.
SceneObject* TopButton(const std::string& name, SceneObject* bar, Vec2 at, const std::string& icon) {
    SceneObject* button = Art(name, bar, {120, 120}, at, "TopButton");
    Art("Icon", button, {80, 80}, {0, 0}, icon);
    HitArea(button);
    return button;
}

SceneObject* BuildTopBar(SceneObject* parent) {
    // The bar's origin sits 310 left of the screen's centre; its parts are placed from there.
    SceneObject* bar = P::Rect("Topbar", parent, {1080, 190});
    // Reaching up to the screen's top edge.
    Art("Bar", bar, {1080, 260}, {310, 35}, "TopBar");
    TopButton("SettingButton", bar, {-150, 0}, "SettingIcon");

    SceneObject* gold = Art("GoldButton", bar, {330, 100}, {130, 0}, "GoldPill");
    Art("Coin", gold, {84, 84}, {-125, 0}, "Coin");
    engine::Text* label = P::Label(P::Rect("GoldCountLable", gold, {200, 80}, {5, 0}), 48, P::kCream);
    label->text = "0";
    Art("Plus", gold, {60, 60}, {135, 0}, "GoldPlus");
    HitArea(gold);

    TopButton("GiftButton", bar, {480, 0}, "GiftIcon");
    TopButton("SuiteButton", bar, {620, 0}, "SuiteIcon");
    TopButton("CollectionButton", bar, {760, 0}, "CollectionIcon");
    TopButton("SignButton", bar, {760, -150}, "SignIcon");
    // The debug unlock of development builds.
    P::Button("UnlockBtn", bar, {110, 64}, {358, 0}, H::Pack, "UnlockIcon");
    return bar;
}

SceneObject* BottomButton(const std::string& name, int number, SceneObject* bar, Vec2 size, Vec2 at,
                          const std::string& face, const std::string& icon, Vec2 iconSize) {
    SceneObject* button = Art(name, bar, size, at, face);
    Art("Icon", button, iconSize, {0, size.y * 0.14f}, icon);
    // The caption's word picture: the English one until the hub starts and puts the current
    // language's in its place.
    SceneObject* caption = P::Rect("Txt", button, {240, 150}, {0, -size.y * 0.5f + 50});
    P::Picture(caption, English_Font_Pack, "MainMenu_ButtonWord_" + std::to_string(number))->SetNativeSize();
    HitArea(button);
    return button;
}

SceneObject* BuildBottomBar(SceneObject* parent) {
    // As tall as the screen, so that its local y is the bar's offset from where it rests.
    SceneObject* bar = P::Rect("buttons", parent, {1080, 1920});
    Art("Board", bar, {1080, 280}, {0, -820}, "BottomBoard");
    Art("Trim", bar, {1080, 26}, {0, -680}, "BottomTrim");
    BottomButton("ButtonUpgrade", 1, bar, {240, 230}, {-355, -815}, "UpgradeFace", "UpgradeIcon", {110, 110});
    BottomButton("ButtonStart", 2, bar, {290, 260}, {0, -800}, "StartFace", "StartIcon", {130, 130});
    BottomButton("ButtonFurniture", 3, bar, {240, 230}, {355, -815}, "FurnitureFace", "FurnitureIcon", {110, 110});
    return bar;
}

}  // namespace

void RegisterHubTemplates() {
    engine::Resources::RegisterTemplate(H::Room_Path, BuildRoom);
    engine::Resources::RegisterTemplate(H::Sun_Light_Path, BuildSunLight);
    engine::Resources::RegisterTemplate(H::Top_Bar_Path, BuildTopBar);
    engine::Resources::RegisterTemplate(H::Bottom_Bar_Path, BuildBottomBar);
}

}  // namespace bistro
