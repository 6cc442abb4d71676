/*
 * Fills one chef slot and leads its tap back to the ready menu. Bind looks up the children and the
 * window once, from Awake or from the first InitData, and InitData can then be called again with
 * another chef or with none. The tap calls the menu's OnClickCancel with true, which closes the
 * menu before the upgrade window opens. FreezeChef needs no slot and works on the object it is
 * given.
 */
#include "menus/ready/choose_chef_button.h"

#include <string>

#include "engine/anim/skeleton_graphic.h"
#include "engine/core/log.h"
#include "engine/resources/resources.h"
#include "engine/ui/button.h"
#include "framework/audio/audio_constant.h"
#include "framework/audio/game_audio_manager.h"
#include "framework/cache/skeleton_data_asset_manager.h"
#include "framework/cache/sub_sprite_manager_constant.h"
#include "framework/utils/animation_utils.h"
#include "framework/utils/common_utils.h"
#include "menus/hub/pass_center.h"
#include "menus/ready/game_ready_menu_manager.h"
#include "menus/ready/ready_menu_window.h"
#include "shell/config/generation_data.h"

namespace bistro {

namespace {

// Where the level keeps the chefs' skeletons; the hub's cache may lack a chef's data.
constexpr const char* Chef_Skeleton_Folder = "Level/Chef/";

}  // namespace

// From the scene's skeleton cache, or from the chefs' folder when the cache has no data of that
// name or no such skin.
void ChooseChefButton::FreezeChef(engine::SceneObject* obj, const std::string& skeleton, const std::string& skin,
                                  const std::string& animation) {
    if (!obj) return;
    engine::SkeletonDataPtr cached;
    if (SkeletonDataAssetManager* cache = engine::FindFirst<SkeletonDataAssetManager>())
        cached = cache->GetSkeletonDataAsset(skeleton);
    if (cached && cached->FindSkin(skin)) {
        AnimationUtils::ChangeAndFreezeAnimation(obj, skeleton, skin, animation);
        return;
    }
    auto* graphic = obj ? obj->GetComponent<engine::SkeletonGraphic>() : nullptr;
    engine::SkeletonDataPtr data = engine::Resources::Current().LoadSkeletonData(Chef_Skeleton_Folder + skeleton);
    if (!graphic || !data) {
        engine::Log::Error("ChooseChefButton: no skeleton \"{}\" to show on {}", skeleton, obj->name());
        return;
    }
    graphic->SetSkeletonData(data);
    // Skin and animation are set before Initialize, which builds the skeleton from them. The
    // graphic is unfrozen meanwhile so that Update(0) can pose it at time zero, and freezing it
    // again holds that pose.
    graphic->initialSkinName = skin;
    graphic->startingAnimation = animation;
    graphic->freeze = false;
    graphic->Initialize(true);
    graphic->Update(0);
    graphic->freeze = true;
}

// Level 4 gives the "S" mark; 0 or 7 gives an empty string, so the result is never null.
const char* ChooseChefButton::RankMark(int chefLevel) {
    switch (chefLevel) {
        case 1: return "ChooseDishes_Mark_C";
        case 2: return "ChooseDishes_Mark_B";
        case 3: return "ChooseDishes_Mark_A";
        case 4: return "ChooseDishes_Mark_S";
        case 5: return "ChooseDishes_Mark_SS";
        case 6: return "ChooseDishes_Mark_EX";
        default: return "";
    }
}

void ChooseChefButton::Awake() { Bind(); }

// The flag is set before the lookups, so a slot without a "Button" is not searched again, and a
// later InitData cannot add a second listener that would run each tap twice.
void ChooseChefButton::Bind() {
    if (bound_) return;
    bound_ = true;
    // A window already assigned is kept; otherwise the live hub's menu supplies it, and the parent
    // chain is the last resort.
    if (!readyMenuWindow)
        if (PassCenter* hub = PassCenter::Live())
            if (GameReadyMenuManager* menu = hub->gameReadyMenuManager.get()) readyMenuWindow = menu->readyMenuWindow;
    if (!readyMenuWindow) readyMenuWindow = GetComponentInParent<ReadyMenuWindow>();
    chefAnimator = sceneObject()->Find("ChiChef");
    grassAnimator = sceneObject()->Find("Grass");
    engine::SceneObject* hit = sceneObject()->Find("Button");
    auto* button = hit ? hit->GetComponent<engine::Button>() : nullptr;
    if (!button) {
        engine::Log::Debug("ChooseChefButton {}: no Button", sceneObject()->name());
        return;
    }
    button->onClick.AddListener([this] {
        if (GameAudioManager* audio = GameAudioManager::instance.get()) audio->PlaySFX(AudioConstant::Button);
        ReadyMenuWindow* window = readyMenuWindow.get();
        if (GameReadyMenuManager* menu = window ? window->gameReadyMenuManager.get() : nullptr) menu->OnClickCancel(true);
    });
}

void ChooseChefButton::InitData(PlayerChefInfoPtr chef, int levelType) {
    Bind();
    playerChefInfo = std::move(chef);
    engine::SceneObject* rank = sceneObject()->Find("Rank");
    // A null chef, or one without chefData, empties the slot: art, grass and rank mark are all
    // hidden, and the data is not read.
    const bool shown = playerChefInfo && playerChefInfo->chefData;
    if (engine::SceneObject* art = chefAnimator.get()) art->SetActive(shown);
    if (engine::SceneObject* grass = grassAnimator.get()) grass->SetActive(shown);
    if (rank) rank->SetActive(shown);
    if (shown) {
        const ChefData& data = *playerChefInfo->chefData;
        // The config holds the skin as a number while the skeleton names its skins, so skin 2 is
        // looked up as "2".
        if (engine::SceneObject* art = chefAnimator.get())
            FreezeChef(art, data.skeleton, std::to_string(data.skin), Idle_Animation);
        if (rank) CommonUtils::ChangeSprite(rank, SubSpriteManagerConstant::SIGN_PACK, RankMark(data.level));
    }
    // From the activity tab the slots do not lead to the upgrade window.
    if (engine::SceneObject* hit = sceneObject()->Find("Button"))
        hit->SetActive(levelType != static_cast<int>(LevelType::Activity));
}

}  // namespace bistro
