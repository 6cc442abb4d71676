// The hub's dining room, the sun light that falls through its window, the top bar with its six
// menu buttons, the gold label and the debug unlock, and the bottom bar with the upgrade, start and
// furniture buttons (each a face, an icon, a caption image "Txt" and an invisible hit area
// "Button"). The hub scene wires the buttons to the navigation.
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

void Table(const std::string& name, SceneObject* parent, Vec2 at) {
    Art(name + "ChairLeft", parent, {110, 170}, {at.x - 190, at.y + 30}, "Chair");
    Art(name + "ChairRight", parent, {110, 170}, {at.x + 190, at.y + 30}, "Chair");
    Art(name + "Leg", parent, {40, 120}, {at.x, at.y - 80}, "TableLeg");
    SceneObject* table = Art(name, parent, {300, 180}, at, "Table");
    Art("Cloth", table, {220, 120}, {0, 8}, "TableCloth");
    Art("Vase", table, {44, 64}, {0, 40}, "Vase");
}

void PottedPlant(const std::string& name, SceneObject* parent, Vec2 at) {
    Art(name + "Leaves", parent, {170, 210}, {at.x, at.y + 120}, "Plant");
    Art(name, parent, {120, 110}, at, "Pot");
}

void HangingLamp(const std::string& name, SceneObject* parent, Vec2 at) {
    Art(name + "Cord", parent, {6, 140}, {at.x, at.y + 110}, "LampCord");
    Art(name + "Glow", parent, {220, 220}, {at.x, at.y - 40}, "LampGlow");
    Art(name, parent, {110, 90}, at, "Lamp");
}

SceneObject* BuildRoom(SceneObject* parent) {
    SceneObject* room = P::Stretched("Room", parent);
    P::Picture(room, H::Pack, "Wall");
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

    // The lower wall, the floor and the counter.
    Art("Wainscot", room, {1080, 170}, {0, -245}, "Wainscot");
    Art("WainscotTrim", room, {1080, 24}, {0, -160}, "WainscotTrim");
    Art("Floor", room, {1080, 640}, {0, -640}, "Floor");
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col)
            Art("FloorTile" + std::to_string(row * 4 + col + 1), room, {270, 160},
                {-405.0f + 270.0f * static_cast<float>(col) + (row % 2 ? 60.0f : 0.0f),
                 -400.0f - 160.0f * static_cast<float>(row)},
                "FloorTile");
    Art("Counter", room, {940, 190}, {0, -250}, "Counter");
    Art("CounterTop", room, {980, 34}, {0, -150}, "CounterTop");
    Art("CoffeeMachine", room, {150, 170}, {-320, -50}, "CoffeeMachine");
    Art("CakeDome", room, {170, 130}, {300, -70}, "CakeDome");
    Art("Menu", room, {130, 170}, {40, -50}, "Menu");

    Table("TableLeft", room, {-280, -520});
    Table("TableRight", room, {280, -520});
    PottedPlant("PlantLeft", room, {-470, -400});
    PottedPlant("PlantRight", room, {470, -400});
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
