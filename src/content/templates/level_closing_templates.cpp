// The closing panel between the restaurant's closing and the results window.
#include <string>

#include <fmt/format.h>

#include "content/templates/templates.h"
#include "content/templates/ui_parts.h"
#include "content/templates/world_parts.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/core/scene_object.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/resources/resources.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "levelplay/results/dishes_unlock_controller.h"

namespace bistro {

namespace {

using engine::SceneObject;
using engine::Vec2;
namespace P = ui_parts;

constexpr const char* Ui_Pack = "UI/Aims";

SceneObject* BuildDishesUnlockWindow(SceneObject* parent) {
    SceneObject* root = P::Stretched(DishesUnlockController::Window_Name, parent);
    SceneObject* content = P::Stretched("Content", root);
    P::Flat(content, {0, 0, 0, 0.5f}, true);
    SceneObject* background = P::Rect("Background", content, {900, 700});
    P::Picture(background, Ui_Pack, "Closing");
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
