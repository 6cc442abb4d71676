#include "levelplay/fever/zappz_word.h"

#include "engine/anim/skeleton_animation.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/tween/tween.h"
#include "level/hub/event_center.h"
#include "level/hub/level_links.h"
#include "level/wallet/game_other_object_manager.h"

namespace bistro {

std::string ZappzWord::LetterOfSlot(int s) {
    switch (s) {
        case 1:
        case 5: return "Z";
        case 2: return "A";
        case 3:
        case 4: return "P";
        default: return {};
    }
}

engine::Vec3 ZappzWord::TargetPosition() const {
    if (EventCenter* hub = EventCenter::instance.get())
        if (TopbarController* topbar = hub->topbarController.get())
            if (engine::SceneObject* word =
                    topbar->sceneObject()->FindDeep("Word_" + std::to_string(slot)))
                return word->transform().position();
    return sceneObject()->transform().position();
}

void ZappzWord::ShowAnimation(int s) {
    slot = s;
    if (LetterOfSlot(slot).empty()) {
        engine::Log::Debug("ZappzWord: no fever letter for slot {}", slot);
        return;
    }
    if (auto* skeleton = sceneObject()->GetComponentInChildren<engine::SkeletonAnimation>(true))
        skeleton->SetSkin(LetterOfSlot(slot));
    engine::Ref<ZappzWord> self(this);
    engine::MoveTo(sceneObject()->transform(), TargetPosition(), Fly_Time).OnComplete([self] {
        if (self) self->Arrive();
    });
}

void ZappzWord::Arrive() {
    if (EventCenter* hub = EventCenter::instance.get())
        if (TopbarController* topbar = hub->topbarController.get())
            topbar->HandleMessage(Show_Letter_Message, std::to_string(slot));
    if (GameOtherObjectManager* pool = GameOtherObjectManager::instance.get()) pool->DespawnPrefab(sceneObject());
}

}  // namespace bistro
