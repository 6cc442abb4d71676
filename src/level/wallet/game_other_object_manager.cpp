/*
 * Registers the level's small-object templates in one pool and passes fever and pause changes on
 * to the objects under it. Coins reach the pool through instance, to return themselves and to ask
 * whether flights are held. Pausing and resuming first set that flag and then walk the children.
 */
#include "level/wallet/game_other_object_manager.h"

#include <vector>

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "framework/pool/pooled_template.h"
#include "level/wallet/game_other_constant.h"
#include "level/wallet/gold.h"
#include "level/wallet/star.h"
#include "shell/game_manager.h"

#include "level/kitchen/food_material.h"

namespace bistro {

engine::Ref<GameOtherObjectManager> GameOtherObjectManager::instance;

void GameOtherObjectManager::Awake() {
    if (instance) {
        engine::Log::Debug("{}: a second GameOtherObjectManager registers nothing", name());
        return;
    }
    instance = this;
    InitPooledManager();
}

void GameOtherObjectManager::Start() {
    GameManager* core = GameManager::instance.get();
    // Without a GameManager the pool stays where the scene put it.
    if (core && core->isIphoneX) transform().SetLocalPosition({0, 2, 0});
}

void GameOtherObjectManager::OnDestroy() {
    // A second manager that was turned away must not clear the reference to the live one when it
    // is destroyed.
    if (instance.get() == this) instance.Reset();
}

void GameOtherObjectManager::AddPrefabs() { AddPrefabList(kGameOtherObjectManagerTemplates); }

void GameOtherObjectManager::ChangeFoodMaterialLayer(bool isUp) {
    engine::SceneObject* root = sceneObject();
    for (int i = 0; i < root->childCount(); ++i) {
        engine::SceneObject* child = root->GetChild(i);
        // A substring test, so a copy named "FoodMaterial 3" passes as well; the component check
        // below then decides.
        if (child->name().find(GameOtherConstant::FoodMaterial) == std::string::npos) continue;
        if (auto* material = child->GetComponent<FoodMaterial>()) material->ChangeLayerWhenFever(isUp);
    }
}

void GameOtherObjectManager::PauseGlodAndStar() {
    // Each coin also reports the hold from its OnPause, but with no coin or star in the pool this
    // line alone records it.
    flightHeld_ = true;
    engine::SceneObject* root = sceneObject();
    for (int i = 0; i < root->childCount(); ++i) {
        engine::SceneObject* child = root->GetChild(i);
        if (auto* gold = child->GetComponent<Gold>())
            gold->OnPause();
        else if (auto* star = child->GetComponent<Star>())
            star->OnPause();
    }
}

void GameOtherObjectManager::OnResumeGlodAndStar() {
    // Lowered here for the same reason: an empty pool has no child to report the release.
    flightHeld_ = false;
    engine::SceneObject* root = sceneObject();
    for (int i = 0; i < root->childCount(); ++i) {
        engine::SceneObject* child = root->GetChild(i);
        if (auto* gold = child->GetComponent<Gold>())
            gold->OnResume();
        else if (auto* star = child->GetComponent<Star>())
            star->OnResume();
    }
}

}  // namespace bistro
