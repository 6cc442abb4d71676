// The hub's smaller screens: the gold shop with its three packs, the energy refill window with its
// hearts and ad button, the settings board with its switches, language list and credits, and the
// rate and identity-verification prompts.
#include <fmt/format.h>

#include <string>

#include "content/templates/templates.h"
#include "content/templates/ui_parts.h"
#include "engine/core/scene_object.h"
#include "engine/resources/resources.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "menus/misc/gold_menu_manager.h"

namespace bistro {

namespace {

using engine::SceneObject;
using engine::Vec2;
namespace P = ui_parts;

constexpr const char* Pack = "UI/Pass/Misc";
constexpr engine::Color kGold{1.0f, 0.82f, 0.3f, 1};

SceneObject* Art(const std::string& name, SceneObject* parent, Vec2 size, Vec2 position, const std::string& sprite) {
    return P::Art(name, parent, size, position, Pack, sprite);
}

SceneObject* Button(const std::string& name, SceneObject* parent, Vec2 size, Vec2 position, const std::string& face) {
    return P::Button(name, parent, size, position, Pack, face);
}

// A ribbon title whose label "Text" is set by the screen.
SceneObject* Ribbon(SceneObject* parent, Vec2 at, int fontSize = 56) {
    SceneObject* title = Art("Title", parent, {640, 130}, at, "Ribbon");
    engine::Text* text = P::CenteredLabel(P::Rect("Text", title, {600, 110}), fontSize, P::kCream);
    text->outlineColor = P::kBrown;
    return title;
}

// ---- Gold shop ----

SceneObject* BuildGoldCell(SceneObject* parent, int number, float y) {
    SceneObject* cell = Art(fmt::format("Cell_{}", number), parent, {820, 280}, {0, y}, "ShopCell");
    // The buy button: the pack's coins over its price.
    SceneObject* left = Button("Left", cell, {300, 230}, {-235, 0}, "GreenButton");
    Art("Coins", left, {150.0f + 20 * (number - 1), 110.0f + 20 * (number - 1)}, {0, 30},
        fmt::format("CoinPile_{}", number));
    P::CenteredLabel(P::Rect("Text", left, {280, 70}, {0, -72}), 46, P::kCream)->outlineColor = P::kBrown;
    // What the pack is and how much gold it brings.
    SceneObject* right = P::Rect("Right", cell, {470, 250}, {160, 0});
    engine::Text* about = P::Label(P::Rect("Text", right, {450, 120}, {0, 50}), 34, P::kBrown, false);
    about->alignment = engine::TextAlign::MiddleLeft;
    SceneObject* gold = P::Rect("Gold", right, {450, 90}, {0, -65});
    Art("Coin", gold, {72, 72}, {-180, 0}, "Coin");
    engine::Text* amount = P::Label(P::Rect("Text", gold, {340, 90}, {45, 0}), 60, kGold);
    amount->alignment = engine::TextAlign::MiddleLeft;
    amount->outlineColor = P::kBrown;
    return cell;
}

SceneObject* BuildGoldMenu(SceneObject* parent) {
    SceneObject* root = P::Stretched("GoldMenu", parent);
    // The panel hangs below the top bar, whose gold label shows each purchase land.
    SceneObject* content = P::Rect("Content", root, {900, 1180}, {0, GoldMenuManager::Hidden_Y});
    P::Picture(content, Pack, "Board", true);
    Ribbon(content, {0, 560});
    Button("CloseBtn", content, {100, 100}, {400, 560}, "CloseButton");
    for (int i = 1; i <= GoldMenuManager::Cell_Count; ++i) BuildGoldCell(content, i, 300.0f - 310.0f * (i - 1));
    content->SetActive(false);
    root->AddComponent<GoldMenuManager>();
    return root;
}

}  // namespace

void RegisterHubMiscTemplates() {
    engine::Resources::RegisterTemplate(GoldMenuManager::Template_Path, BuildGoldMenu);
}

}  // namespace bistro
