/*
 * Sets up a dish button and passes its taps to the chef. Awake wires the press shade and the click
 * listener, while InitData stores the chef and cook position and fills in the pictures and texts.
 * Either may run first, so both begin with FindParts and both hide the shade. A tap ends in
 * OnClick, which hands the stored position to the chef.
 */
#include "level/chef/food_menu_button.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/resources/resources.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/sprite_renderer.h"
#include "engine/ui/text.h"
#include "framework/cache/sub_sprite_manager.h"
#include "framework/cache/sub_sprite_manager_constant.h"
#include "framework/ui/common_gray_button.h"
#include "framework/utils/animation_utils.h"
#include "level/chef/chef_role_button.h"
#include "level/hub/event_center.h"
#include "level/hub/scene_object_manager.h"
#include "shell/config/language_type.h"
#include "shell/game_manager.h"

namespace bistro {

// Looks up just the references that are still empty, so repeated calls are cheap and a part
// assigned beforehand is kept.
void FoodMenuButton::FindParts() {
    engine::SceneObject* self = sceneObject();
    if (!blackObj) blackObj = self->Find("Black");
    if (!numObj) numObj = self->Find("Num");
    if (!animator) animator = self->Find("Animation");
}

void FoodMenuButton::Awake() {
    engine::SceneObject* self = sceneObject();
    FindParts();
    if (engine::SceneObject* black = blackObj.get()) black->SetActive(false);
    if (engine::SceneObject* tap = self->Find("Button")) {
        // The shade shows while the button is pressed.
        auto* gray = tap->GetComponent<CommonGrayButton>();
        if (!gray) gray = tap->AddComponent<CommonGrayButton>();
        gray->InitData(blackObj.get());
        if (auto* button = tap->GetComponent<engine::Button>()) {
            // The listener holds a Ref instead of this and tests it at each tap, since the button
            // object may be gone by then.
            engine::Ref<FoodMenuButton> ref(this);
            button->onClick.AddListener([ref] {
                if (FoodMenuButton* me = ref.get()) me->OnClick();
            });
        }
    }
}

std::string FoodMenuButton::FormatCookTime(float seconds) {
    // Tenths only: the cook times are cut to tenths already.
    const long tenths = std::lround(static_cast<double>(seconds) * 10.0);
    if (tenths % 10 == 0) return fmt::format("{}", tenths / 10);
    return fmt::format("{}.{}", tenths / 10, std::labs(tenths % 10));
}

void FoodMenuButton::InitData(int buttonId, ChefRoleButton* chef, ChefCookPositionPtr position) {
    // A menu built while hidden sets its buttons up before they wake.
    FindParts();
    id = buttonId;
    chefRoleButton = chef;
    chefCookPosition = std::move(position);
    // With no position the id and chef are stored but the pictures and texts stay as they were.
    if (!chefCookPosition) return;
    if (engine::SceneObject* art = animator.get())
        if (chefCookPosition->foodMenuInfo) AnimationUtils::ChangeSkin(art, chefCookPosition->foodMenuInfo->GetSkin());
    if (engine::SceneObject* time = sceneObject()->Find("TimeText"))
        if (auto* text = time->GetComponentInChildren<engine::Text>(true))
            text->text = FormatCookTime(chefCookPosition->CD);
    if (engine::SceneObject* second = sceneObject()->Find("SecondText")) {
        engine::SpritePtr word = SecondWordSprite();
        // The word may be drawn by a sprite renderer or by a UI image; the renderer wins when both
        // exist.
        if (auto* art = second->GetComponent<engine::SpriteRenderer>())
            art->sprite = word;
        else if (auto* image = second->GetComponentInChildren<engine::Image>(true))
            image->sprite = word;
        if (GameManager::CurrentLanguage() == LanguageType::en_US)
            second->transform().SetLocalPosition(English_Second_Position);
    }
    if (engine::SceneObject* black = blackObj.get()) black->SetActive(false);
    if (engine::SceneObject* num = numObj.get())
        if (auto* art = num->GetComponent<engine::SpriteRenderer>()) {
            EventCenter* hub = EventCenter::instance.get();
            // Ids start at 1 and the number sprites at 0, so position 1 takes sprite 0.
            if (hub && hub->sceneObjectManager) art->sprite = hub->sceneObjectManager->GetFoodNumSprite(id - 1);
        }
}

// Tries the sprite cache first, then the font pack whose path ends in the current language's
// number. The result is null when neither has the word.
engine::SpritePtr FoodMenuButton::SecondWordSprite() {
    engine::SpritePtr word;
    if (SubSpriteManager* sprites = SubSpriteManager::GetInstance())
        word = sprites->GetSubSprite(SubSpriteManagerConstant::PACK_FONT, Second_Word);
    // A scene whose cache holds no font pack: the pack of the language in force.
    if (!word)
        word = engine::Resources::Current().FindSprite(
            SubSpriteManagerConstant::PACK_FONT_PATH + std::to_string(static_cast<int>(GameManager::CurrentLanguage())),
            Second_Word);
    if (!word) engine::Log::Debug("FoodMenuButton: no sprite {}", Second_Word);
    return word;
}

void FoodMenuButton::OnClick() {
    if (ChefRoleButton* chef = chefRoleButton.get()) chef->CookFoodMenu(chefCookPosition);
}

}  // namespace bistro
