/*
 * Turns a tap on a field into ingredients for chefs by way of a timed production. OnClick starts
 * the production; the end of the clock animation or, without one, of productionTimer_ calls
 * GenerateFoodMaterial, and the pieces fly off through the base class. isStart is true while a
 * production runs and flyCount is above 0 while pieces are in the air; a new production needs both
 * clear. InitData has to come before the first tap, as it sets the record and the timer's length.
 */
#include "level/dish/food_field.h"

#include <string>
#include <vector>

#include "engine/anim/skeleton_animation.h"
#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "framework/utils/animation_utils.h"
#include "framework/audio/audio_constant.h"
#include "framework/audio/game_audio_manager.h"
#include "level/chef/chef_role_button.h"
#include "level/dish/food_material.h"
#include "level/hub/event_center.h"
#include "level/hub/layer_utils.h"
#include "level/kitchen/game_chef_manager.h"
#include "level/wallet/game_other_constant.h"
#include "level/wallet/game_other_object_manager.h"
#include "levelplay/aims/game_aim_manager.h"

namespace bistro {

namespace {

engine::SkeletonAnimation* SkeletonOf(engine::SceneObject* obj) {
    return obj ? obj->GetComponent<engine::SkeletonAnimation>() : nullptr;
}

void PlayButtonSound() {
    if (GameAudioManager* audio = GameAudioManager::instance.get()) audio->PlaySFX(AudioConstant::Button);
}

}  // namespace

void FoodField::Awake() {
    animationObj = sceneObject()->Find("Animation");
    clockObj = sceneObject()->Find("ClockAnimation");
    if (engine::SceneObject* child = sceneObject()->Find("Button"))
        if (auto* button = child->GetComponent<engine::Button>()) {
            engine::Ref<FoodField> self(this);
            button->onClick.AddListener([self] {
                if (FoodField* field = self.get()) field->OnClick();
            });
        }
    if (EventCenter* hub = EventCenter::instance.get()) gameChefManager = hub->gameChefManager;
    // Productions with a clock picture end through the animation's own callback, so this tick
    // steps aside for them. The timer is a member of the field, hence the plain this.
    productionTimer_.tick.Add([this] {
        if (clockDriven_ || !isStart) return;
        isStart = false;
        GenerateFoodMaterial();
    });
}

void FoodField::Update() { productionTimer_.UpdateDeltaTime(); }

GameChefManager* FoodField::Chefs() {
    if (!gameChefManager)
        if (EventCenter* hub = EventCenter::instance.get()) gameChefManager = hub->gameChefManager;
    return gameChefManager.get();
}

float FoodField::ProductionTime(float cd, int reduction) {
    return AnimationUtils::CalReduceCD(cd, static_cast<float>(reduction));
}

float FoodField::GetProductionTime() const {
    return foodFieldData ? ProductionTime(foodFieldData->CD, reduceMaterialCD) : 0;
}

void FoodField::InitData(FoodFieldDataPtr field, int position, int reduction) {
    CommonField::InitData(std::move(field), position);
    foodMaterialPosition = position;
    reduceMaterialCD = reduction;
    // Read after the record and the reduction are stored, because both go into it.
    const float t = GetProductionTime();
    if (engine::SkeletonAnimation* clock = SkeletonOf(clockObj.get())) {
        // The clock's round lasts the production time.
        if (clock->HasAnimation(Clock_Animation) && t > 0)
            AnimationUtils::ReduceTimeByName(clockObj.get(), Clock_Animation, foodFieldData->CD,
                                             static_cast<float>(reduceMaterialCD));
        clock->rendererEnabled = false;
    }
    productionTimer_.ResetTriggerTime(t, false);
    if (animationObj)
        LayerUtils::SetupObjectOrder(animationObj.get(), LayerUtils::CalOrderInLayer(transform().position().y));
    if (engine::SkeletonAnimation* art = SkeletonOf(animationObj.get())) {
        // Skins are named after the field id, so field 4 wears skin "4"; an id without a skin
        // keeps the present one.
        const std::string skin = std::to_string(GetFieldId());
        if (art->HasSkin(skin)) art->SetSkin(skin);
    }
}

bool FoodField::IsNeedFoodMaterial() const {
    // A const method, so a manager found through the hub is used but not stored.
    const GameChefManager* chefs = gameChefManager.get();
    if (!chefs) {
        if (EventCenter* hub = EventCenter::instance.get()) chefs = hub->gameChefManager.get();
    }
    return chefs && !chefs->NeedFoodMaterialChefs(GetFieldId()).empty();
}

void FoodField::OnClick() {
    if (EventCenter* hub = EventCenter::instance.get())
        if (GameAimManager* aims = hub->gameAimManager.get())
            if (aims->IsReadyToGameOver()) return;
    if (!IsNeedFoodMaterial()) {
        // Every chef holds it: the field only wiggles.
        PlayField();
        PlayButtonSound();
        return;
    }
    // A chef gets the piece only when it lands, so during production and flight it still lacks it,
    // and a second tap would send it another.
    if (isStart || flyCount != 0) return;
    isStart = true;
    engine::SkeletonAnimation* clock = SkeletonOf(clockObj.get());
    clockDriven_ = clock && clock->HasAnimation(Clock_Animation);
    if (clockDriven_) {
        clock->rendererEnabled = true;
        if (engine::TrackEntryPtr entry = clock->SetAnimation(0, Clock_Animation, false)) {
            engine::Ref<FoodField> self(this);
            entry->onComplete += [self](engine::TrackEntry&) {
                FoodField* field = self.get();
                // Checking and clearing isStart lets one tap yield one delivery, even if the
                // callback comes again.
                if (!field || !field->isStart) return;
                field->isStart = false;
                if (engine::SkeletonAnimation* face = SkeletonOf(field->clockObj.get())) face->rendererEnabled = false;
                field->GenerateFoodMaterial();
            };
        }
    } else {
        productionTimer_.Restart();
    }
    PlayButtonSound();
}

void FoodField::GenerateFoodMaterial() {
    const engine::Vec3 at = transform().position();
    // The chefs are asked for again now, at the end of production: one that came to need the
    // ingredient since the tap is served too, and one that no longer does gets none.
    SendToNeedingChefs({at.x, at.y + Material_Offset_Y, at.z});
    PlayField();
}

void FoodField::PlayField() {
    if (engine::SkeletonAnimation* art = SkeletonOf(animationObj.get()))
        if (art->HasAnimation(Field_Animation)) {
            // Track 0 plays the wiggle once and, where the art has it, a looping Idle queued
            // behind it.
            art->SetAnimation(0, Field_Animation, false);
            if (art->HasAnimation("Idle")) art->AddAnimation(0, "Idle", true);
        }
}

}  // namespace bistro
