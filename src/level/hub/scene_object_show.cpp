/*
 * Prunes a scene picture down to one decoration level and plays its door. The pruning destroys
 * objects instead of hiding them, so a later call with a higher level brings nothing back.
 */
#include "level/hub/scene_object_show.h"

#include "framework/utils/animation_utils.h"

namespace bistro {

void SceneObjectShowManager::InitData(int adornmentType) {
    // A picture without "Above" still has its loose decorations checked.
    if (engine::SceneObject* above = sceneObject()->Find(Above_Name)) CheckShowSceneObject(above, adornmentType);
    CheckShowOtherSceneObject(adornmentType);
}

// The comparison is strict: at level 2 a decoration marked 2 stays and one marked 3 goes.
void SceneObjectShowManager::CheckShowSceneObject(engine::SceneObject* root, int adornmentType) {
    if (!root) return;
    for (int i = 0; i < root->childCount(); ++i) {
        engine::SceneObject* child = root->GetChild(i);
        // The walk goes on into a destroyed decoration's children: they are destroyed with it.
        if (auto* show = child->GetComponent<SceneObjectShow>(); show && show->adornmentType > adornmentType)
            engine::Destroy(child);
        CheckShowSceneObject(child, adornmentType);
    }
}

void SceneObjectShowManager::CheckShowOtherSceneObject(int adornmentType) {
    for (const auto& ref : otherSceneObj)
        if (SceneObjectShow* show = ref.get(); show && show->adornmentType > adornmentType)
            engine::Destroy(show->sceneObject());
}

void SceneObjectShowManager::OpenDoorAnimation() {
    if (engine::SceneObject* door = doorObj.get()) AnimationUtils::PlayAnimation(door, Door_Animation, false);
}

}  // namespace bistro
