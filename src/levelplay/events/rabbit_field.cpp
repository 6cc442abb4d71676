/*
 * Turns a tap on the rabbit into ingredient pieces for the chefs, or into a shrug. Init wires the
 * button and the animation hook and hides the object; InitData supplies the ingredient, and
 * without it a tap can only shrug. The flags that admit a tap belong to EventRabbitManager, so
 * both classes share the rabbit's state.
 */
#include "levelplay/events/rabbit_field.h"

#include "engine/anim/skeleton_animation.h"
#include "engine/core/scene_object.h"
#include "engine/routine/routine.h"
#include "engine/ui/button.h"
#include "framework/audio/audio_constant.h"
#include "framework/audio/game_audio_manager.h"
#include "level/hub/event_center.h"
#include "level/kitchen/game_chef_manager.h"
#include "levelplay/events/event_rabbit_manager.h"

namespace bistro {

namespace {

void PlaySound(const std::string& name) {
    if (GameAudioManager* audio = GameAudioManager::instance.get()) audio->PlaySFX(name);
}

}  // namespace

// Meant to be called once, since each call adds another click listener and another animation hook.
void RabbitField::Init(EventRabbitManager* owner) {
    if (EventCenter* hub = EventCenter::instance.get()) gameChefManager = hub->gameChefManager;
    eventRabbitManager = owner;
    if (engine::SceneObject* child = sceneObject()->Find("Button"))
        if (auto* button = child->GetComponent<engine::Button>()) {
            engine::Ref<RabbitField> self(this);
            button->onClick.AddListener([self] {
                if (RabbitField* field = self.get()) field->CatchRabbit();
            });
        }
    sceneObject()->SetActive(false);
    if (auto* art = sceneObject()->GetComponent<engine::SkeletonAnimation>()) {
        // Gone down, the rabbit is put away (it is never destroyed).
        engine::Ref<engine::SkeletonAnimation> skeleton(art);
        // Both checks matter: the finished entry must be "Down", and "Down" must still be current,
        // so a rabbit already given another animation is not switched off.
        art->state().onComplete += [skeleton](engine::TrackEntry& entry) {
            engine::SkeletonAnimation* s = skeleton.get();
            if (s && entry.trackIndex() == 0 && entry.animationName() == "Down" && s->CurrentAnimationName(0) == "Down")
                s->sceneObject()->SetActive(false);
        };
        Animation_Time_Hit_1 = art->Duration("Hit_1");
    }
}

void RabbitField::InitData(FoodFieldDataPtr field, int position) {
    CommonField::InitData(std::move(field), position);
    foodMaterialPosition = position;
}

void RabbitField::CatchRabbit() {
    EventRabbitManager* owner = eventRabbitManager.get();
    if (!owner || owner->isCatching || owner->isHiding || !owner->isRabbitAppeared) return;
    // It goes down 1.2 s later, whatever follows.
    owner->isCatching = true;
    // Both flags are set before the outcome is chosen, so further taps are turned away while they
    // stand, whichever branch follows.
    owner->isHiding = true;
    auto* art = sceneObject()->GetComponent<engine::SkeletonAnimation>();
    GameChefManager* chefs = gameChefManager.get();
    // Without the field (no dish of the day needs the ingredient) the rabbit has nothing to bring.
    if (foodFieldData && chefs && chefs->IsNeedFoodMaterialChef(GetFieldId())) {
        // With a piece still in flight the tap brings no animation, sound or new piece, but it is
        // spent, as the flags are already set.
        if (flyCount != 0) return;
        if (art) art->SetAnimation(0, "Hit_1", false);
        PlaySound(AudioConstant::Customer_2);
        engine::Ref<RabbitField> self(this);
        // The pieces leave when "Hit_1" has played through, using the length read in Init; without
        // a skeleton that length is 0.
        engine::DelayedCall(this, Animation_Time_Hit_1, [self] {
            if (RabbitField* field = self.get()) field->GenerateFoodMaterial();
        });
        return;
    }
    if (art) art->SetAnimation(0, "Hit_2", false);
    PlaySound(AudioConstant::Button);
}

void RabbitField::GenerateFoodMaterial() {
    if (!foodFieldData) return;
    const engine::Vec3 at = transform().position();
    // The height is added to the rabbit's position at this moment, after the delay: at y 10 the
    // pieces start from 14.5.
    SendToNeedingChefs({at.x, at.y + Material_Offset_Y, at.z});
}

}  // namespace bistro
