// The application shell's templates: the core "prefabs/GameManager", the busy overlay
// "prefabs/Loading" (a dimmed screen with a spinner and the animated word "Loading", one skin per
// language number) and the hub screens' energy bar "prefabs/Pass/Common/EnergyBar".
#include <string>

#include "content/templates/templates.h"
#include "content/templates/ui_parts.h"
#include "engine/anim/skeleton_graphic.h"
#include "engine/core/scene_object.h"
#include "engine/resources/resources.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "shell/energy_bar/common_energy_bar.h"
#include "shell/game_manager.h"
#include "shell/loading/loading.h"

namespace bistro {

namespace {

using engine::SceneObject;
using engine::Vec2;
namespace P = ui_parts;

using P::kCream;

// runStartUp is set right here while the object is being built, so a core made from this template
// carries the flag without its creator having to set it.
SceneObject* BuildGameManager(SceneObject* parent) {
    SceneObject* root = SceneObject::Create("GameManager", parent);
    root->AddComponent<GameManager>()->runStartUp = true;
    return root;
}

// Only the child LoadingWindow is switched off at the end; the root and its canvas stay active.
// Showing the overlay therefore means activating that window, not the root.
SceneObject* BuildLoading(SceneObject* parent) {
    SceneObject* root = SceneObject::Create("Loading", parent);
    // Above every screen, below the message box (1000), which may speak while the overlay shows.
    engine::Canvas* canvas = P::MakeCanvas("Canvas", root, nullptr, 900, "Top");
    SceneObject* window = P::Stretched("LoadingWindow", canvas->sceneObject());
    // Takes every tap while something is pending.
    P::Flat(window, {0.08f, 0.05f, 0.03f, 0.55f}, true);
    // With centred pivots the panel spans -150 to 150 in height, the spinner -12 to 108 and the
    // word -127 to -37, so both sit inside it without touching.
    P::Picture(P::Rect("Panel", window, {420, 300}, {0, 0}), "UI/Loading", "OverlayPanel");
    // The overlay shows while purchases and ads run, also over a paused level.
    P::Skeleton(P::Rect("Spinner", window, {120, 120}, {0, 48}), "UI/Loading/Spinner", "Spin", true);
    P::Skeleton(P::Rect("Loading", window, {360, 90}, {0, -82}), "UI/Loading/LoadingWord", "Loop", true);
    window->SetActive(false);
    return root;
}

SceneObject* BuildEnergyBar(SceneObject* parent) {
    SceneObject* root = P::Rect("EnergyBar", parent, {460, 110});
    P::Picture(root, "UI/EnergyBar", "Frame");

    SceneObject* bar = P::Rect("Scrollbar", root, {300, 56}, {30, 0});
    P::Picture(bar, "UI/EnergyBar", "Track");
    auto* slider = bar->AddComponent<engine::Slider>();
    // Display only: the player cannot drag the energy level, while code can still move the slider.
    slider->interactable = false;
    SceneObject* area = P::Stretched("Fill Area", bar);
    SceneObject* fill = P::Stretched("Fill", area);
    engine::Image* fillImage = P::Picture(fill, "UI/EnergyBar", "Fill");
    // Filled from the left, the picture is cut off at its right end as the energy drops instead of
    // being squeezed.
    fillImage->type = engine::ImageType::Filled;
    fillImage->fillMethod = engine::FillMethod::Horizontal;
    fillImage->fillOrigin = engine::FillOrigin::Left;
    slider->fillRect = fill->GetComponent<engine::RectTransform>();

    P::Picture(P::Rect("Heart", root, {120, 120}, {-190, 0}), "UI/EnergyBar", "Heart");
    // The numbers are children of the root created after the bar, so they are drawn over its fill.
    // The texts are starting values.
    P::Label(P::Rect("NowNum", root, {140, 80}, {-20, 2}), 56, kCream)->text = "∞";
    P::Label(P::Rect("Slash", root, {40, 80}, {52, 2}), 44, kCream)->text = "/";
    P::Label(P::Rect("MaxNum", root, {80, 80}, {100, 2}), 44, kCream)->text = "5";

    SceneObject* add = P::Button("AddBtn", root, {90, 90}, {220, 0}, "UI/EnergyBar", "AddButton");
    add->SetActive(false);

    // Centred 90 below the middle and 70 high, the tip spans -125 to -55, so it hangs exactly from
    // the lower edge of the 110-high frame, in line with the bar at x 30.
    SceneObject* tip = P::Rect("TipNode", root, {220, 70}, {30, -90});
    P::Picture(tip, "UI/EnergyBar", "TipFrame");
    P::Label(P::Rect("MinTime", tip, {80, 60}, {-45, 0}), 40, kCream)->text = "00";
    P::Label(P::Rect("Colon", tip, {30, 60}, {0, 0}), 40, kCream)->text = ":";
    P::Label(P::Rect("SecTime", tip, {80, 60}, {45, 0}), 40, kCream)->text = "00";
    tip->SetActive(false);

    // Added last, when all the named children already exist under the root.
    root->AddComponent<CommonEnergyBar>();
    return root;
}

}  // namespace

// Hands over the builder functions only; no object is created here. Each key comes from the class
// that the template carries, so the path is written in one place.
void RegisterShellTemplates() {
    engine::Resources::RegisterTemplate(GameManager::TemplatePath, BuildGameManager);
    engine::Resources::RegisterTemplate(Loading::TemplatePath, BuildLoading);
    engine::Resources::RegisterTemplate(CommonEnergyBar::TemplatePath, BuildEnergyBar);
}

}  // namespace bistro
