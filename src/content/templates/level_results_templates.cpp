// The level's results window.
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
#include "levelplay/results/game_over_manager.h"
#include "levelplay/results/game_over_window.h"

namespace bistro {

namespace {

using engine::SceneObject;
using engine::Vec2;
namespace P = ui_parts;

constexpr const char* Ui_Pack = "UI/Aims";

SceneObject* BuildGameOverWindow(SceneObject* parent) {
    SceneObject* root = P::Rect("GameOverWindow", parent, {960, 1300});
    P::Picture(root, Ui_Pack, "Results", true);
    SceneObject* title = P::Rect("Title", root, {700, 150}, {0, 560});
    P::Picture(title, Ui_Pack, "Title");
    P::KeyLabel(P::Rect("Text", title, {660, 120}), "GameOver_Title", 60, P::kCream)->alignment =
        engine::TextAlign::MiddleCenter;
    for (int i = 1; i <= 3; ++i) {
        SceneObject* star = P::Art(fmt::format("Star_{}", i), root, {150, 150}, {-220.0f + 220.0f * (i - 1), 330}, Ui_Pack,
                                   "StarOff");
        P::Art("HightStar", star, {150, 150}, {0, 0}, Ui_Pack, "StarOn")->SetActive(false);
    }
    P::CenteredLabel(P::Rect("GoldText", root, {600, 100}, {0, 120}), 64, P::kBrown);
    SceneObject* back = P::Rect("BackBtn", root, {320, 120}, {0, -520});
    P::Button("Button", back, {320, 120}, {0, 0}, Ui_Pack, "Button");
    P::KeyLabel(P::Rect("Text", back, {300, 100}), "GameOver_Back", 48, P::kCream)->alignment =
        engine::TextAlign::MiddleCenter;
    auto* window = root->AddComponent<GameOverWindow>();
    engine::Ref<GameOverWindow> ref(window);
    if (auto* button = back->Find("Button")->GetComponent<engine::Button>())
        button->onClick.AddListener([ref] {
            if (ref) ref->OnClickBack();
        });
    return root;
}

}  // namespace

void RegisterLevelResultsTemplates() {
    engine::Resources::RegisterTemplate(GameOverManager::Game_Over_Window_Path, BuildGameOverWindow);
}

}  // namespace bistro
