#include "content/scenes/hub_scene.h"

#include <string>

#include "content/templates/ui_parts.h"
#include "engine/core/scene_object.h"
#include "engine/resources/resources.h"
#include "engine/ui/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/ui/string_table.h"
#include "shell/energy_bar/common_energy_bar.h"

namespace {

using engine::Color;
using engine::SceneObject;
using engine::Vec2;
namespace P = bistro::ui_parts;
using P::kBrown;
using P::kCream;

const std::string kPack = "UI/EmptyHub";

SceneObject* Art(const std::string& name, SceneObject* parent, Vec2 size, Vec2 position, const std::string& sprite) {
    return P::Art(name, parent, size, position, kPack, sprite);
}

}  // namespace

void BuildHubScene() {
    engine::Camera* camera = P::MakeMainCamera({0.97f, 0.89f, 0.76f, 1});
    engine::Canvas* canvas = P::MakeCanvas("Canvas", nullptr, camera, 10);
    SceneObject* root = canvas->sceneObject();

    P::Picture(P::Stretched("Wall", root), kPack, "Wall");
    for (int i = 0; i < 4; ++i)
        Art("WallStripe" + std::to_string(i + 1), root, {1080, 60}, {0, 620.0f - 260.0f * static_cast<float>(i)},
            "WallStripe");
    Art("Floor", root, {1080, 700}, {0, -610}, "Floor");
    Art("Counter", root, {900, 180}, {0, -200}, "Counter");
    for (float x : {-300.0f, 300.0f}) {
        SceneObject* table = Art(x < 0 ? "TableLeft" : "TableRight", root, {300, 300}, {x, -640}, "Table");
        Art("ChairLeft", table, {120, 120}, {-200, 0}, "Chair");
        Art("ChairRight", table, {120, 120}, {200, 0}, "Chair");
    }

    SceneObject* board = Art("Board", root, {880, 420}, {0, 360}, "Board");
    P::KeyLabel(P::Rect("Title", board, {800, 160}, {0, 90}), "Hub_Title", 84, kCream)->outlineColor = kBrown;
    P::KeyLabel(P::Rect("Subtitle", board, {780, 170}, {0, -90}), "Hub_Subtitle", 40, kCream, false);

    if (SceneObject* bar = engine::Resources::Current().Instantiate(bistro::CommonEnergyBar::TemplatePath, root)) {
        bar->SetName("EnergyBar");
        bar->GetComponent<engine::RectTransform>()->SetAnchoredPosition({0, 820});
    }

    // The language table is loaded by the time the hub is built.
    for (bistro::StringTable* label : root->GetComponentsInChildren<bistro::StringTable>(true))
        label->SetDisplayText();
}
