/*
 * Runs a letter through two steps: ShowAnimation dresses the skeleton and starts a timer, and
 * OnShown, when it ends, reports the place to the top bar and shrinks the object before giving it
 * up. wordIndex carries the place from the first step to the second.
 */
#include "levelplay/fever/zappz_word.h"

#include "engine/anim/skeleton_animation.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/tween/tween.h"
#include "level/hub/event_center.h"
#include "level/hub/level_links.h"
#include "level/topbar/topbar_controller.h"
#include "level/wallet/game_other_object_manager.h"

namespace bistro {

// Places 1 and 5 share Z, and 3 and 4 share P, so a letter cannot stand for its place; OnShown
// sends the number.
std::string ZappzWord::LetterOfSlot(int place) {
    switch (place) {
        case 1:
        case 5: return "Z";
        case 2: return "A";
        case 3:
        case 4: return "P";
        default: return {};
    }
}

void ZappzWord::ShowAnimation(int index) {
    wordIndex = index;
    engine::SceneObject* obj = sceneObject();
    // A shrink still running from the last use would pull the scale back to zero after the reset
    // below.
    engine::KillTweensOf(obj->transform());
    // A pooled letter comes back shrunk to nothing.
    obj->transform().SetLocalScale({1, 1, 1});
    if (LetterOfSlot(wordIndex).empty()) engine::Log::Debug("ZappzWord: {} is no place of the fever word", wordIndex);
    if (auto* skeleton = obj->GetComponent<engine::SkeletonAnimation>()) {
        skeleton->SetSkin("W" + std::to_string(wordIndex));
        skeleton->SetAnimation(0, "Jump", false);
        skeleton->AddAnimation(0, "Loop", true);
        skeleton->timeScale = Animation_Speed;
    }
    engine::Ref<ZappzWord> self(this);
    engine::Timer(obj, Show_Time).OnComplete([self] {
        if (self) self->OnShown();
    });
}

void ZappzWord::OnShown() {
    if (EventCenter* hub = EventCenter::instance.get())
        if (TopbarController* topbar = hub->topbarController.get())
            topbar->HandleMessage(Show_Letter_Message, std::to_string(wordIndex));
    // The object may be destroyed during the shrink, so the callback holds a Ref and tests it.
    engine::Ref<engine::SceneObject> me(sceneObject());
    engine::ScaleTo(transform(), engine::Vec3{0, 0, 0}, Shrink_Time).OnComplete([me] {
        engine::SceneObject* obj = me.get();
        if (!obj) return;
        if (GameOtherObjectManager* pool = GameOtherObjectManager::instance.get()) pool->DespawnPrefab(obj);
        else obj->SetActive(false);
    });
}

}  // namespace bistro
