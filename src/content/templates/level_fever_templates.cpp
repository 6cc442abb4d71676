// The fever stage with its flying letters, and the collectible item of the level.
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
#include "framework/base/template_path_constant.h"
#include "level/wallet/game_other_constant.h"
#include "levelplay/fever/fever_controller.h"
#include "levelplay/fever/zappz_word.h"
#include "levelplay/item/game_item_manager.h"

namespace bistro {

namespace {

using engine::SceneObject;
using engine::Vec2;
namespace P = ui_parts;

constexpr const char* Level_Pack = "Level/Aims";
constexpr const char* Layer = "Effect";

SceneObject* BuildZappzWord(SceneObject* parent) {
    SceneObject* root = SceneObject::Create(GameOtherConstant::ZappzWord, parent);
    WorldSprite(root, Level_Pack, "Letter_Z", Layer, 33000);
    root->AddComponent<ZappzWord>();
    return root;
}

SceneObject* BuildFeverHeaven(SceneObject* parent) {
    SceneObject* root = P::Rect("FeverHeaven", parent, {1080, 1920});
    root->AddComponent<FeverController>();
    return root;
}

// ---- The collectible item ----

SceneObject* BuildItemSelect(SceneObject* parent) {
    SceneObject* root = SceneObject::Create("ItemSelect", parent);
    WorldSprite(root, Level_Pack, "Gift", Layer, 30500);
    // Its bobbing keeps going while a pop-up holds the game (the floor's ignore-pause list).
    root->AddComponent<engine::Animator>()->SetController(
        engine::AnimatorControllerBuilder("ItemSelect").State("Bob", {"Bob", 1.2f, true}).Build());
    // The tap that picks it up.
    SceneObject* button = SceneObject::Create("Button", root);
    button->AddComponent<engine::BoxCollider2D>()->size = {1.6f, 1.6f};
    button->AddComponent<engine::Button>();
    return root;
}

}  // namespace

void RegisterLevelFeverTemplates() {
    engine::Resources::RegisterTemplate(GameOtherConstant::ZappzWord_Path, BuildZappzWord);
    engine::Resources::RegisterTemplate(TemplatePathConstant::FeverHeaven, BuildFeverHeaven);
    engine::Resources::RegisterTemplate(GameItemManager::Item_Select_Path, BuildItemSelect);
}

}  // namespace bistro
