// The closing panel between the restaurant's closing and the results window.
#include "content/templates/templates.h"
#include "content/templates/ui_parts.h"
#include "engine/anim/skeleton_graphic.h"
#include "engine/core/scene_object.h"
#include "engine/resources/resources.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "levelplay/results/dishes_unlock_controller.h"

namespace bistro {

namespace {

using engine::SceneObject;
namespace P = ui_parts;

constexpr const char* Panel_Skeleton = "UI/Closing/ClosingPanel";
constexpr engine::Color Night_Shade{0.05f, 0.04f, 0.12f, 0.62f};
constexpr engine::Color Moon_Ink{0.99f, 0.88f, 0.52f, 1};

// A night-time shop sign swinging in on its ropes: the opening is "Start" (once; the skeleton
// rests on its last pose), after which the results window opens in front of it.
SceneObject* BuildDishesUnlockWindow(SceneObject* parent) {
    SceneObject* root = P::Stretched(DishesUnlockController::Window_Name, parent);
    SceneObject* content = P::Stretched("Content", root);
    // The shade takes the taps meant for the closed restaurant behind it.
    P::Flat(content, Night_Shade, true);
    SceneObject* background = P::Rect("Background", content, {860, 640}, {0, 120});
    engine::SkeletonGraphic* sign = P::Skeleton(background, Panel_Skeleton, "Start");
    sign->startingLoop = false;
    P::KeyLabel(P::Rect("Title", background, {740, 110}, {0, 40}), "Closing_Title", 66, P::kBrown);
    P::KeyLabel(P::Rect("Subtitle", background, {740, 80}, {0, -70}), "Closing_Subtitle", 40, P::kBrown, false);
    P::KeyLabel(P::Rect("Thanks", content, {900, 90}, {0, -330}), "Closing_Thanks", 44, Moon_Ink, false);
    content->SetActive(false);
    auto* view = root->AddComponent<DishesUnlockView>();
    auto* model = root->AddComponent<DishesUnlockModel>();
    auto* controller = root->AddComponent<DishesUnlockController>();
    controller->view = view;
    controller->model = model;
    return root;
}

}  // namespace

void RegisterLevelClosingTemplates() {
    engine::Resources::RegisterTemplate(DishesUnlockController::Template_Path, BuildDishesUnlockWindow);
}

}  // namespace bistro
