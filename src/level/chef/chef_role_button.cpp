/*
 * Runs one chef from entering the level to letting its dishes go. A tap opens the menu, the chosen
 * dish passes through CookFoodMenu to Cook, and a timed bar or a timing wheel decides the result,
 * which ShowFoodDishObj puts in the chef's hand. OnDishLeft then frees the chef. The shared state
 * is count (dishes in work or in hand), isCanUseChef, crtChefCookPosition (the dish being cooked)
 * and heldDish. Awake has to come before InitData, which uses the panels it finds. During fever,
 * Update hands out finished dishes without cooking.
 */
#include "level/chef/chef_role_button.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "engine/anim/animator.h"
#include "engine/anim/skeleton_animation.h"
#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/resources/resources.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/sprite_renderer.h"
#include "engine/ui/ui_tweens.h"
#include "framework/audio/game_audio_manager.h"
#include "framework/cache/skeleton_data_asset_manager.h"
#include "framework/utils/animation_utils.h"
#include "level/chef/chef_constant.h"
#include "level/dish/food_material.h"
#include "level/hub/event_center.h"
#include "level/hub/game_scene_manager.h"
#include "level/hub/scene_object_manager.h"
#include "level/kitchen/game_chef_manager.h"
#include "level/kitchen/game_food_manager.h"
#include "level/serve/cook_constant.h"
#include "level/serve/dishes.h"
#include "level/topbar/topbar_controller.h"
#include "level/wallet/game_other_object_manager.h"
#include "level/wheel/timing_wheel.h"
#include "levelplay/aims/game_aim_tip_manager.h"
#include "levelplay/tutorial/game_tutorial_manager.h"
#include "levelplay/tutorial/tutorial_constant.h"
#include "level/waiter/game_waiter_manager.h"
#include "level/wave/generate_event_manager.h"
#include "shell/config/game_constant_data.h"
#include "shell/game_manager.h"

namespace bistro {

namespace {

// Animations of the ingredient tip: Appear plays once, Idle then loops, and Disappear plays once
// before the panel is switched off.
constexpr const char* Tip_Appear = "Appear";
constexpr const char* Tip_Idle = "Idle";
constexpr const char* Tip_Disappear = "Disappear";

void PlaySound(const char* name) {
    if (GameAudioManager* audio = GameAudioManager::instance.get()) audio->PlaySFX(name);
}

EventCenter* Hub() { return EventCenter::instance.get(); }

PlayerChefData* PlayerChefs() {
    GameManager* core = GameManager::instance.get();
    return core ? core->GetPlayerChefData() : nullptr;
}

// Without an event center or its constants the base chance is 0, so only a dish's level bonus can
// bring a big success.
int InitBigSuccess() {
    EventCenter* hub = Hub();
    std::shared_ptr<const GameConstantData> constants = hub ? hub->GetGameConstantData() : nullptr;
    return constants ? constants->initBigSuccessProbability : 0;
}

// Accepts a null dish, so crtChefCookPosition can be passed while nothing is cooking.
bool IsCookKind(const ChefCookPositionPtr& dish, CookKind kind) {
    return dish && dish->cookWayData && dish->cookWayData->IsCookKind(kind);
}

}  // namespace

void ChefRoleButton::Awake() {
    engine::SceneObject* self = sceneObject();
    // Only references still unset are looked up by name; those already assigned are kept.
    auto find = [self](engine::Ref<engine::SceneObject>& ref, const char* name) {
        if (!ref) ref = self->Find(name);
    };
    find(animatorObj, "Animation");
    find(leafEffectObj, "LeafEffect");
    find(foodMenuPanel, "FoodMenuPanel");
    find(loadingBG, "LoadingBG");
    find(wheelPanel, "WheelPanel");
    find(foodMeterialPanel, "FoodMeterialPanel");
    find(foodFieldTipPanel, "FoodFieldTipPanel");
    find(button, "Button");
    // IsCookFood takes an active bar for a running cook, so a bar left visible would send the
    // first tap down the wrong branch of OnClick.
    if (engine::SceneObject* bar = loadingBG.get()) bar->SetActive(false);
    if (engine::SceneObject* wheel = wheelPanel.get()) {
        if (!wheel->GetComponent<TimingWheel>()) wheel->AddComponent<TimingWheel>();
        wheel->SetActive(false);
    }
    if (engine::SceneObject* panel = foodMeterialPanel.get()) panel->SetActive(false);
    if (engine::SceneObject* tip = foodFieldTipPanel.get()) {
        tip->SetActive(false);
        // The ingredient shows once the tip has appeared.
        if (engine::SceneObject* picture = tip->Find("FoodFieldAnimation")) picture->SetActive(false);
    }
}

// The chef's info and the food manager are stored before the two Init calls at the end, which
// return early without them. The chef and leaves stay hidden until SetupCanUse brings them in.
void ChefRoleButton::InitData(int chefId, PlayerChefInfoPtr chef) {
    id = chefId;
    chefInfo = std::move(chef);
    EventCenter* hub = Hub();
    if (hub) gameFoodManager = hub->gameFoodManager;
    if (!gameChefManager && hub) gameChefManager = hub->gameChefManager;
    ShowMenu(false);
    if (engine::SceneObject* art = animatorObj.get()) art->SetActive(false);
    if (engine::SceneObject* leaf = leafEffectObj.get()) leaf->SetActive(false);
    bool firstLevel = false;
    if (hub && hub->generateEventManager) firstLevel = hub->generateEventManager->IsFirstPassLevel();
    // The first level's chef waits for its tutorial to bring it in, when that tutorial can run;
    // with tutorials switched off or its steps not installed it comes in as on any other day.
    const GameTutorialManager* tutorial = hub ? hub->gameTutorialManager.get() : nullptr;
    const bool tutorialBringsChef =
        firstLevel && tutorial && tutorial->CanRunTutorial(TutorialType::FirstLevel, TutorialConstant::TUTORIAL_WLECOME);
    // The handle is kept so that HideChef can stop an entrance that has not happened yet.
    if (!tutorialBringsChef) delayInit_ = engine::DelayedCall(this, 3.0f, [this] { SetupCanUse(); }, true);
    InitSkillRoleAnimator();
    InitFoodMenuButtonArray();
}

// A chef drawn as a still picture has no skeleton component and only changes its skin. Otherwise
// the chef's own skeleton is fetched, and the template's remains when none is found.
void ChefRoleButton::InitSkillRoleAnimator() {
    engine::SceneObject* art = animatorObj.get();
    if (!art || !chefInfo || !chefInfo->chefData) return;
    const ChefData& data = *chefInfo->chefData;
    const std::string skin = std::to_string(data.skin);
    auto* skeleton = art->GetComponent<engine::SkeletonAnimation>();
    if (!skeleton) {
        AnimationUtils::ChangeSkin(art, skin);
        return;
    }
    engine::SkeletonDataPtr asset;
    if (!data.skeleton.empty()) {
        // The scene's skeleton cache when one is up; the chef does not make it (a cache made here
        // would load the whole scene set just for this look-up).
        if (auto* cache = engine::FindFirst<SkeletonDataAssetManager>())
            asset = cache->GetSkeletonDataAsset(data.skeleton);
        // A cached skeleton that lacks the wanted skin counts as not found, and the one in the
        // resource folder is loaded instead.
        if (!asset || !asset->FindSkin(skin))
            asset = engine::Resources::Current().LoadSkeletonData(Chef_Skeleton_Folder + data.skeleton);
    }
    if (asset) {
        skeleton->SetSkeletonData(asset);
    } else {
        engine::Log::Warning("ChefRoleButton: no skeleton \"{}\" for chef {}; the template's is kept", data.skeleton,
                             chefInfo->chefData->refId);
    }
    if (!skeleton->HasSkin(skin)) engine::Log::Warning("ChefRoleButton: the chef skeleton has no skin {}", skin);
    // The skin name is set before Initialize so that the rebuilt skeleton starts with it.
    skeleton->initialSkinName = skin;
    skeleton->Initialize(true);
}

void ChefRoleButton::InitFoodMenuButtonArray() {
    engine::SceneObject* panel = foodMenuPanel.get();
    engine::SceneObject* list = panel ? panel->Find("FoodList") : nullptr;
    GameFoodManager* food = gameFoodManager.get();
    if (!list || !food) return;
    // Backwards, because each destroyed child shifts the indexes of those after it.
    for (int i = list->childCount() - 1; i >= 0; --i) engine::DestroyImmediate(list->GetChild(i));
    const auto& dishes = food->GetAllChefCookPositionInfoList();
    int k = 0;
    for (const auto& [position, dish] : dishes) {
        (void)position;
        engine::SceneObject* item =
            engine::Resources::Current().Instantiate(GameChefManager::FoodMenuButton_Path, list);
        if (!item) break;
        item->transform().SetLocalScale({1, 1, 1});
        item->transform().SetLocalPosition({static_cast<float>(k) * 1.6f, 0, 0});
        if (GameChefManager* chefs = gameChefManager.get()) chefs->SetupFoodMenuButton(item, this, dish);
        ++k;
    }
    // Four buttons at a spacing of 1.6 stand at 0, 1.6, 3.2 and 4.8; moving the list to -2.4, half
    // of 4.8, centres the row.
    if (dishes.size() == 4) {
        if (engine::SceneObject* bg = panel->Find("InfoBG"))
            if (GameChefManager* chefs = gameChefManager.get()) chefs->UseFourDishBackground(bg);
        list->transform().SetLocalPosition({-2.4f, list->transform().localPosition().y, 0});
    }
}

// The first call plays the entrance with leaves and sound. Later calls, made after a dish has left
// or a cook was cancelled, only make the chef usable again.
void ChefRoleButton::SetupCanUse() {
    if (isFirst) {
        isFirst = false;
        if (engine::SceneObject* art = animatorObj.get()) art->SetActive(true);
        if (engine::SceneObject* leaf = leafEffectObj.get()) {
            leaf->SetActive(true);
            auto* skeleton = leaf->GetComponent<engine::SkeletonAnimation>();
            engine::TrackEntryPtr up =
                skeleton ? skeleton->SetAnimation(0, ChefConstant::Animation_Leaf_Up, false) : nullptr;
            if (up) {
                // The leaves have done their part once the chef is up.
                engine::Ref<engine::SceneObject> ref(leaf);
                up->onComplete.Add([ref](engine::TrackEntry&) {
                    if (engine::SceneObject* l = ref.get()) engine::Destroy(l);
                });
            } else {
                // A still picture has no end of "Up" to wait for: it goes after the chef came up.
                engine::Ref<engine::SceneObject> ref(leaf);
                engine::DelayedCall(this, 1.0f, [ref] {
                    if (engine::SceneObject* l = ref.get()) l->SetActive(false);
                }, true);
            }
        }
        PlayChefAnimation(ChefConstant::Chef_Up);
        engine::DelayedCall(this, 0.1f, [] { PlaySound("Grass"); });
        EventCenter* hub = Hub();
        if (hub && hub->gameSceneManager && hub->gameSceneManager->IsExistFoodField())
            engine::DelayedCall(this, 0.6f, [this] {
                if (engine::SceneObject* panel = foodMeterialPanel.get()) panel->SetActive(true);
            });
    }
    isCanUseChef = true;
}

// The tween is tested besides the bar because a chef without a bar object still cooks on the timer
// alone.
bool ChefRoleButton::IsCookFood() const {
    const engine::SceneObject* bar = loadingBG.get();
    return (bar && bar->activeSelf()) || IsWheelIng() || static_cast<bool>(cookCDTweener);
}

// The flag and the count are both needed: a dish from CreateFood raises count without clearing
// isCanUseChef.
bool ChefRoleButton::IsCanOnClick() const {
    EventCenter* hub = Hub();
    return chefInfo && isCanUseChef && count <= 0 && !(hub && hub->IsGameOver());
}

void ChefRoleButton::OnClick() {
    EventCenter* hub = Hub();
    if (hub && hub->gameTutorialManager && !hub->gameTutorialManager->IsCookEnabledInTutorial()) return;
    PlaySound("Button");
    GameChefManager* chefs = gameChefManager.get();
    // The wheel is tested before IsCookFood, which is true for a turning wheel as well. Here a tap
    // stops the wheel, while on a running bar it reopens the menu.
    if (IsWheelIng()) {
        OnClickWheel();
    } else if (IsCookFood()) {
        // While the bar runs the menu may be reopened: a new choice restarts cooking.
        if (chefs) chefs->CancelCrtChefInfoObj();
        ShowMenu(true);
        if (chefs) chefs->SetupCrtSkillButton(this);
    } else if (isSelect) {
        if (chefs) chefs->OnClickCancelInfoObj();
    } else if (IsCanOnClick()) {
        if (chefs) {
            chefs->CancelCrtChefInfoObj();
            chefs->SetupCrtSkillButton(this);
        }
        ShowMenu(true);
        isSelect = true;
        PlayChefAnimation(ChefConstant::Chef_Chosen);
    }
}

void ChefRoleButton::CookFoodMenu(const ChefCookPositionPtr& dish) {
    if (!dish) return;
    if (IsCookKind(dish, CookKind::FoodMaterial))
        CheckAndReduceFoodMaterial(dish);
    else
        Cook(dish);
}

// Returns whether the ingredient was there and got used. When it is missing, the tip shows its
// picture, chosen by the material id as skin name, and nothing is cooked.
bool ChefRoleButton::CheckAndReduceFoodMaterial(const ChefCookPositionPtr& dish) {
    // Another dish of the Common kind still on the bar is given up first, even if the ingredient
    // then turns out to be missing. Cancelling also frees the chef, so Cook below starts a new
    // order instead of swapping the running one.
    if (crtChefCookPosition && crtChefCookPosition != dish && IsCookKind(crtChefCookPosition, CookKind::Common)) {
        CancelCookFood();
        PlayChefAnimation(ChefConstant::Chef_Chosen);
    }
    // The tip counts as shown until its Disappear has finished, so a choice made in that time is
    // ignored.
    if (IsFoodFieldTipShown()) return false;
    const FoodFieldDataPtr field =
        dish->foodMenuInfo && dish->foodMenuInfo->foodMenuData ? dish->foodMenuInfo->foodMenuData->foodFieldData : nullptr;
    const int materialId = field ? field->refId : 0;
    if (!IsHasFoodMaterial(materialId)) {
        if (engine::SceneObject* tip = foodFieldTipPanel.get())
            if (engine::SceneObject* art = tip->Find("FoodFieldAnimation"))
                AnimationUtils::ChangeSkin(art, std::to_string(materialId));
        ShowFoodFieldTipPanel(true);
        return false;
    }
    // The piece flies into the pan and goes back to its pool there; a bare object is just put away.
    if (engine::SceneObject* piece = GetFoodMaterial(materialId)) {
        if (FoodMaterial* material = piece->GetComponent<FoodMaterial>())
            material->MoeveToCook(sceneObject());
        else
            piece->SetActive(false);
    }
    RemoveFoodMaterial(materialId);
    Cook(dish);
    ShowFoodFieldTipPanel(false);
    return true;
}

// Choosing a dish while one is cooking swaps it within the same order: count was raised by the
// first call and stays at 1. An idle chef is claimed instead, by clearing isCanUseChef and raising
// count.
void ChefRoleButton::Cook(const ChefCookPositionPtr& dish) {
    if (!dish) return;
    GameChefManager* chefs = gameChefManager.get();
    if (IsCookFood()) {
        ShowMenu(false);
        // The old timer has to go before the new dish starts, or it would finish the new dish at
        // the old dish's time.
        KillCookTweens();
        if (engine::SceneObject* bar = loadingBG.get()) bar->SetActive(false);
        if (chefs) chefs->SetBackdrop(false);
        if (EventCenter* hub = Hub())
            if (hub->gameAimTipManager) hub->gameAimTipManager->AddPlayerAimTimes(21);
        PlaySound("ChefClick");
        StrartFoodObj(dish);
        return;
    }
    if (!IsCanOnClick()) return;
    isCanUseChef = false;
    ++count;
    isSelect = false;
    ShowMenu(false);
    if (chefs) chefs->SetBackdrop(false);
    StrartFoodObj(dish);
    PlaySound("ChefClick");
}

void ChefRoleButton::StrartFoodObj(const ChefCookPositionPtr& dish) {
    // Set before anything starts, since the end of the bar or wheel reads from it which dish and
    // position to serve.
    crtChefCookPosition = dish;
    PlayChefAnimation(ChefConstant::Chef_Cook);
    if (IsCookKind(dish, CookKind::Wheel))
        ShowWheel(dish, dish->CD);
    else
        ShowLoading(dish, dish->CD);
}

// Two tweens of equal length run side by side: cookCDTweener ends the cook, and loadingTweener
// only draws the bar. Without a bar object the dish still gets done.
void ChefRoleButton::ShowLoading(const ChefCookPositionPtr& dish, float time) {
    KillCookTweens();
    cookCDTweener = engine::Timer(sceneObject(), time);
    cookCDTweener.OnComplete([this] {
        // Emptied first, so that IsCookFood no longer sees a running cook while the dish is handed
        // over.
        cookCDTweener = engine::Tween();
        CompleteBarDish();
    });
    engine::SceneObject* bar = loadingBG.get();
    if (!bar) return;
    bar->SetActive(true);
    if (engine::SceneObject* icon = bar->Find("FoodIcon"))
        if (dish->foodMenuInfo) AnimationUtils::ChangeSkin(icon, dish->foodMenuInfo->GetSkin());
    if (engine::SceneObject* num = bar->Find("Num"))
        if (auto* art = num->GetComponent<engine::SpriteRenderer>()) {
            EventCenter* hub = Hub();
            // Positions count from 1 and the number sprites from 0, so position 3 uses sprite 2.
            if (hub && hub->sceneObjectManager) art->sprite = hub->sceneObjectManager->GetFoodNumSprite(dish->position - 1);
        }
    engine::SceneObject* fill = bar->Find("Loading");
    if (fill && !fill->GetComponent<engine::Image>()) {
        // A world-space bar: the fill is a sprite whose width grows from its left pivot.
        const engine::Vec3 full = fill->transform().localScale();
        fill->transform().SetLocalScale({0, full.y, full.z});
        loadingTweener = engine::ScaleXTo(fill->transform(), 1, time);
        loadingTweener.SetEase(engine::Ease::Linear);
        engine::Ref<engine::SceneObject> ref(bar);
        loadingTweener.OnComplete([ref] {
            if (engine::SceneObject* b = ref.get()) b->SetActive(false);
        });
        return;
    }
    if (fill)
        if (auto* image = fill->GetComponent<engine::Image>()) {
            image->fillAmount = 0;
            loadingTweener = engine::FillAmountTo(*image, 1, time);
            loadingTweener.SetEase(engine::Ease::Linear);
            engine::Ref<engine::SceneObject> ref(bar);
            loadingTweener.OnComplete([ref] {
                if (engine::SceneObject* b = ref.get()) b->SetActive(false);
            });
        }
}

void ChefRoleButton::CompleteBarDish() {
    if (engine::SceneObject* bar = loadingBG.get()) bar->SetActive(false);
    PlayChefAnimation(ChefConstant::Chef_Hold);
    ChefCookPositionPtr dish = crtChefCookPosition;
    FoodMenuInfoPtr info = dish ? dish->foodMenuInfo : nullptr;
    if (dish) {
        // The player's current record of the dish is preferred to the one stored with the cook
        // position; that one serves when no record is found.
        if (PlayerChefData* data = PlayerChefs())
            if (FoodMenuInfoPtr current = data->GetFoodMenuInfo(dish->foodId)) info = current;
        GeneratFoodMenu(info, dish);
    }
    // OnClick allows the menu to be reopened while the bar runs, so it may still be open when the
    // dish is done.
    if (IsMenuShown()) {
        ShowMenu(false);
        if (GameChefManager* chefs = gameChefManager.get()) chefs->SetBackdrop(false);
    }
    crtChefCookPosition = nullptr;
}

// The total must be above the draw: a total of 10 is a big success on a draw of 9 but not on 10.
// As draws start at 1, a total of 0 or 1 never gives one.
int ChefRoleButton::BarFoodState(float total, int draw) {
    return total > static_cast<float>(draw) ? CookConstant::FoodState_Big_Succeed : CookConstant::FoodState_Succeed;
}

// A base of 5 and a level bonus of 10 make 15. A dish without a level row adds nothing to the
// base.
int ChefRoleButton::GetCookFoodState(const FoodMenuInfoPtr& dish) const {
    FoodMenuLevelDataPtr row = dish ? dish->GetCrtFoodMenuLevelData() : nullptr;
    const float total = static_cast<float>(InitBigSuccess()) + static_cast<float>(row ? row->upBigSuccessProbability : 0);
    return BarFoodState(total, engine::Random::Range(1, 101));
}

// Settles quality, food and price of a dish from the bar. At the tutorial's cooking steps the
// drawn quality and chosen food are replaced by fixed ones, so the guided order gets the dish it
// expects, and the next step is started.
void ChefRoleButton::GeneratFoodMenu(const FoodMenuInfoPtr& dish, const ChefCookPositionPtr& position) {
    int state = GetCookFoodState(dish);
    int foodId = position->foodId;
    if (dish && dish->foodMenuData) foodId = dish->foodMenuData->foodMenuId;
    if (EventCenter* hub = Hub())
        if (GameTutorialManager* tutorial = hub->gameTutorialManager.get()) {
            const int step = tutorial->tutorialID;
            if (step == TutorialConstant::TUTORIAL_MAKE_FOOD) {
                tutorial->RunTutorial(1, TutorialConstant::TUTORIAL_FIRST_POST_FOOD);
                state = CookConstant::FoodState_Succeed;
                foodId = 1;
            } else if (step == TutorialConstant::TUTORIAL_SECOND_ORDER_COMPLETED) {
                tutorial->RunTutorial(1, TutorialConstant::TUTORIAL_SECOND_POST_FOOD);
                state = CookConstant::FoodState_Succeed;
                foodId = 1;
            } else if (step == TutorialConstant::TUTORIAL_MAKE_SECOND_FOOD) {
                tutorial->RunTutorial(1, TutorialConstant::TUTORIAL_POST_SECOND_FOOD);
                state = CookConstant::FoodState_Big_Succeed;
                foodId = 2;
            }
        }
    // The position's price is only the fallback; a level row replaces it with its own, raised by
    // the waiters' buff rate.
    int gold = position->gold;
    if (dish)
        if (FoodMenuLevelDataPtr row = dish->GetCrtFoodMenuLevelData()) {
            float buff = 0;
            if (EventCenter* hub = Hub())
                if (hub->gameWaiterManager) buff = hub->gameWaiterManager->GetWaiterSuiteBuff(1);
            gold = row->GetGoldByRate(buff);
        }
    ShowFoodDishObj(foodId, state, position->position, gold);
    // A bar started before fever runs on into it, since HidePanelWhenFever cancels only the wheel,
    // so the tip has to be held back here.
    if (!IsFeverState() && state == CookConstant::FoodState_Big_Succeed)
        if (EventCenter* hub = Hub())
            if (hub->gameAimTipManager) hub->gameAimTipManager->ShowStartAimTip(6);
}

// The dish is written to heldDish before an object is asked for, so the chef holds it on record
// even when the pool gives none. The record keeps the result of CalGold, while Dishes receives the
// unprocessed price.
void ChefRoleButton::ShowFoodDishObj(int foodId, int state, int position, int gold) {
    heldDish = {foodId, state, position, Dishes::CalGold(state, gold)};
    foodObj.Reset();
    GameOtherObjectManager* pool = GameOtherObjectManager::instance.get();
    engine::SceneObject* dish = pool ? pool->SpawnPrefabObj("DishesPrefab") : nullptr;
    if (dish) {
        const engine::Vec3 at = sceneObject()->transform().position();
        dish->transform().SetPosition({at.x, at.y + 4, at.z});
        if (auto* dishes = dish->GetComponent<Dishes>()) {
            dishes->SetupInitPosition({at.x, at.y + 4});
            dishes->InitData(foodId, id, state, position, gold);
        }
        foodObj = dish;
    } else {
        engine::Log::Warning("ChefRoleButton: no dish object for chef {} (no level pool)", id);
    }
    PlaySound("Ding");
}

// ReduceCount and SetupCanUse together undo the claim made by Cook; with only one of them
// IsCanOnClick would still refuse the chef.
void ChefRoleButton::OnDishLeft() {
    ReduceCount();
    PlayChefAnimation(ChefConstant::Chef_Back);
    SetupCanUse();
}

void ChefRoleButton::ReduceCount() {
    foodObj.Reset();
    heldDish = HeldDish{};
    // A dish reported gone twice (served and then binned, a stale callback) must not let the
    // chef take two orders at once.
    if (count <= 0) {
        engine::Log::Warning("ChefRoleButton: chef {} has no dish to let go", id);
        count = 0;
        return;
    }
    --count;
}

void ChefRoleButton::PlayChefAnimation(int state) {
    // Remembered even when there is no animator to switch, because HideChef reads it to see
    // whether the chef holds a dish.
    animationState = state;
    if (engine::SceneObject* art = animatorObj.get())
        if (art->GetComponent<engine::Animator>()) AnimationUtils::SwitchAnimation(art, state);
}

// Puts a finished dish in hand without cooking, for fever and for RestoreFood. It raises count
// itself, as Cook is not involved, and the chef takes no order until that dish is gone.
void ChefRoleButton::CreateFood(const CookPositionPtr& position, int state) {
    if (!position) {
        engine::Log::Warning("ChefRoleButton: chef {} was asked for a dish the level lacks", id);
        return;
    }
    ++count;
    ShowFoodDishObj(position->foodId, state, position->position, position->gold);
    PlayChefAnimation(ChefConstant::Chef_Hold);
}

void ChefRoleButton::ClearFood() {
    if (engine::SceneObject* dish = foodObj.get()) {
        if (auto* dishes = dish->GetComponent<Dishes>())
            dishes->BackToPool();
        else
            dish->SetActive(false);
    }
    // Read before the resets below, which wipe what it tests. Only a dish in hand lowers count, so
    // a dish still cooking keeps its claim on the chef.
    const bool held = heldDish.foodId >= 0 || foodObj;
    foodObj.Reset();
    heldDish = HeldDish{};
    if (held && count > 0) --count;
    PlayChefAnimation(ChefConstant::Chef_Back);
    SetupCanUse();
}

// Gives back the claim Cook made. The early return matters: a chef holding a finished dish also
// has count 1, and lowering it would let the chef take an order with its hands full.
void ChefRoleButton::CancelCookFood() {
    if (!IsCookFood()) return;
    foodObj.Reset();
    if (count > 0) --count;
    if (engine::SceneObject* bar = loadingBG.get()) bar->SetActive(false);
    KillCookTweens();
    crtChefCookPosition = nullptr;
    PlayChefAnimation(ChefConstant::Chef_Idle);
    SetupCanUse();
    isSelect = false;
}

// The handles are replaced by empty ones because IsCookFood takes a set cookCDTweener for a
// running cook.
void ChefRoleButton::KillCookTweens() {
    loadingTweener.Kill();
    cookCDTweener.Kill();
    loadingTweener = engine::Tween();
    cookCDTweener = engine::Tween();
}

bool ChefRoleButton::IsFeverState() const {
    EventCenter* hub = Hub();
    return hub && hub->topbarController && hub->topbarController->IsInFever();
}

// The tip is switched off at once, without its Disappear animation.
void ChefRoleButton::HidePanelWhenFever() {
    if (IsMenuShown()) ShowMenu(false);
    if (IsWheelIng()) CancelWheel();
    if (engine::SceneObject* tip = foodFieldTipPanel.get()) tip->SetActive(false);
}

// Called on each frame, so panels opened during fever close again on the next one. CreateFood
// raises count, which limits the chef to one dish at a time; when that dish leaves and count falls
// to 0, the next frame brings another.
void ChefRoleButton::CheckFeverFood() {
    if (!IsFeverState()) return;
    HidePanelWhenFever();
    if (count <= 0)
        if (GameFoodManager* food = gameFoodManager.get()) CreateFood(food->GetRandomEquipFood(), CookConstant::FoodState_Succeed);
}

void ChefRoleButton::Update() { CheckFeverFood(); }

// Notes the finished dish in hand so that RestoreFood can bring it back. Failed dishes are not
// kept, and heldDish.foodId below 0 means empty hands.
void ChefRoleButton::RecordFood() {
    if (heldDish.foodId < 0 || heldDish.state == CookConstant::FoodState_Failed) return;
    GameFoodManager* food = gameFoodManager.get();
    cookPosition = food ? food->GetCookPosition(heldDish.position) : nullptr;
    if (!cookPosition) return;
    foodState = heldDish.state;
    engine::Log::Warning("记录 chefId = {},{}={}", id, foodState, cookPosition->foodId);
}

// The record is cleared after use, so a second call does not produce the dish twice.
void ChefRoleButton::RestoreFood() {
    if (!cookPosition || foodState < 0) return;
    CreateFood(cookPosition, foodState);
    engine::Log::Warning("chefId = {},{}={}", id, foodState, cookPosition->foodId);
    cookPosition = nullptr;
    foodState = -1;
}

TimingWheel* ChefRoleButton::GetWheel() const {
    engine::SceneObject* wheel = wheelPanel.get();
    return wheel ? wheel->GetComponent<TimingWheel>() : nullptr;
}

bool ChefRoleButton::IsWheelIng() const {
    TimingWheel* wheel = GetWheel();
    return wheel && wheel->IsShown();
}

// Without a wheel or a dish the order ends at once as a failed default dish, so the chef is not
// left waiting. The callback given to Begin ends the order the same way; a real dish comes only
// through OnClickWheel.
void ChefRoleButton::ShowWheel(const CookPositionPtr& dish, float /*cookTime*/) {
    TimingWheel* wheel = GetWheel();
    if (!wheel || !dish) {
        engine::Log::Warning("ChefRoleButton: chef {} has no timing wheel", id);
        ShowFoodByWheel(CookConstant::Default_Food, CookConstant::FoodState_Failed, 0);
        return;
    }
    const WheelProbability* zone = gameFoodManager ? gameFoodManager->GetWheelProbability(dish->foodId) : nullptr;
    wheel->Begin(zone ? zone->probability : 10, [this] {
        ShowFoodByWheel(CookConstant::Default_Food, CookConstant::FoodState_Failed, 0);
    });
}

// The angle at which the wheel stops decides: inside the dish's zone the ordered food is served at
// its own price, outside it a failed default dish worth 0.
void ChefRoleButton::OnClickWheel() {
    if (GameChefManager* chefs = gameChefManager.get()) chefs->OnClickCancelInfoObj();
    TimingWheel* wheel = GetWheel();
    const float angle = wheel ? wheel->Stop() : 0.0f;
    const int foodId = crtChefCookPosition ? crtChefCookPosition->foodId : CookConstant::Default_Food;
    const WheelProbability* zone = gameFoodManager ? gameFoodManager->GetWheelProbability(foodId) : nullptr;
    if (zone && TimingWheel::IsInZone(angle, *zone))
        ShowFoodByWheel(foodId, GetWheelFoodState(), crtChefCookPosition->gold);
    else
        ShowFoodByWheel(CookConstant::Default_Food, CookConstant::FoodState_Failed, 0);
}

// Uses the base chance alone; the level bonus that GetCookFoodState adds has no part here.
int ChefRoleButton::GetWheelFoodState() const {
    return TimingWheel::GetWheelFoodState(InitBigSuccess(), engine::Random::Range(1, 101));
}

void ChefRoleButton::ShowFoodByWheel(int foodId, int state, int gold) {
    PlayChefAnimation(ChefConstant::Chef_Hold);
    int position = 1;
    if (crtChefCookPosition)
        position = crtChefCookPosition->position;
    else
        engine::Log::Error("this.crtChefCookPosition is Null !");
    ShowFoodDishObj(foodId, state, position, gold);
    if (IsMenuShown()) {
        ShowMenu(false);
        if (GameChefManager* chefs = gameChefManager.get()) chefs->SetBackdrop(false);
    }
    // Comes last because it clears crtChefCookPosition, from which the position above is read.
    HideWheelPanel();
}

void ChefRoleButton::HideWheelPanel() {
    if (engine::SceneObject* wheel = wheelPanel.get()) wheel->SetActive(false);
    crtChefCookPosition = nullptr;
}

void ChefRoleButton::CancelWheel() {
    TimingWheel* wheel = GetWheel();
    if (!wheel || !wheel->IsShown()) return;
    wheel->Cancel();
    HideWheelPanel();
}

// The chef keeps one piece of each ingredient. A second one is not stored, and its object is left
// as it is.
void ChefRoleButton::AddFoodMaterial(int materialId, engine::SceneObject* piece) {
    if (IsHasFoodMaterial(materialId)) return;
    foodMaterialDict[materialId] = piece;
}

engine::SceneObject* ChefRoleButton::GetFoodMaterial(int materialId) const {
    auto it = foodMaterialDict.find(materialId);
    return it == foodMaterialDict.end() ? nullptr : it->second.get();
}

// Slot 2 is the child "Slot_2" of the ingredient panel; without that child the chef's own position
// is used.
engine::Vec3 ChefRoleButton::GetFoodMaterailPosition(int slot) const {
    if (const engine::SceneObject* panel = foodMeterialPanel.get())
        if (const engine::SceneObject* at = panel->Find("Slot_" + std::to_string(slot))) return at->transform().position();
    return sceneObject()->transform().position();
}

void ChefRoleButton::ShowFoodFieldTipPanel(bool show) {
    if (!foodFieldTipPanel) return;
    if (show) {
        ShowMenu(false);
        PlayFoodFieldTip(Tip_Appear);
    } else {
        PlayFoodFieldTip(Tip_Disappear);
    }
}

bool ChefRoleButton::IsFoodFieldTipShown() const {
    const engine::SceneObject* tip = foodFieldTipPanel.get();
    return tip && tip->activeSelf();
}

void ChefRoleButton::PlayFoodFieldTip(const char* animation) {
    engine::SceneObject* tip = foodFieldTipPanel.get();
    if (!tip) return;
    engine::SceneObject* picture = tip->Find("FoodFieldAnimation");
    engine::SceneObject* art = tip->Find("DeviceAnimation");
    auto* skeleton = art ? art->GetComponent<engine::SkeletonAnimation>() : nullptr;
    // Compared as text, since comparing the two pointers would not compare the names.
    const bool appear = std::string_view(animation) == Tip_Appear;
    // Tells a late callback that its animation was replaced. If Appear started as 1 and Disappear
    // as 2 before it ended, the callback carrying 1 no longer matches and is dropped.
    const uint32_t serial = ++tipSerial_;
    if (appear)
        tip->SetActive(true);
    else if (picture)
        picture->SetActive(false);
    if (!skeleton || !skeleton->HasAnimation(animation)) {
        // A tip without its animations shows or goes at once.
        if (!appear)
            tip->SetActive(false);
        else if (picture)
            picture->SetActive(true);
        return;
    }
    engine::TrackEntryPtr entry = skeleton->SetAnimation(0, animation, false);
    if (!entry) return;
    engine::Ref<ChefRoleButton> self(this);
    entry->onComplete.Add([self, serial](engine::TrackEntry&) {
        if (ChefRoleButton* me = self.get()) me->OnFoodFieldTipPlayed(serial);
    });
}

// Continues the tip after an animation has ended: after Appear the ingredient picture shows and
// Idle follows shortly, after Disappear the panel is switched off, which lets ingredient dishes be
// chosen again.
void ChefRoleButton::OnFoodFieldTipPlayed(uint32_t serial) {
    engine::SceneObject* tip = foodFieldTipPanel.get();
    engine::SceneObject* art = tip ? tip->Find("DeviceAnimation") : nullptr;
    auto* skeleton = art ? art->GetComponent<engine::SkeletonAnimation>() : nullptr;
    if (!skeleton || serial != tipSerial_) return;
    const std::string current = skeleton->CurrentAnimationName(0);
    if (current == Tip_Appear) {
        if (engine::SceneObject* picture = tip->Find("FoodFieldAnimation")) picture->SetActive(true);
        // Only a tip still up settles into its loop: a Disappear begun meanwhile must run to its end,
        // or the panel would stay up and block every ingredient dish of this chef.
        engine::Ref<ChefRoleButton> self(this);
        engine::DelayedCall(this, 0.1f, [self, serial] {
            ChefRoleButton* me = self.get();
            if (!me || serial != me->tipSerial_ || !me->IsFoodFieldTipShown()) return;
            engine::SceneObject* t = me->foodFieldTipPanel.get();
            engine::SceneObject* a = t ? t->Find("DeviceAnimation") : nullptr;
            if (auto* s = a ? a->GetComponent<engine::SkeletonAnimation>() : nullptr)
                s->SetAnimation(0, Tip_Idle, true);
        });
    } else if (current == Tip_Disappear) {
        tip->SetActive(false);
    }
}

void ChefRoleButton::ShowMenu(bool show) {
    if (engine::SceneObject* panel = foodMenuPanel.get()) panel->SetActive(show);
}

bool ChefRoleButton::IsMenuShown() const {
    const engine::SceneObject* panel = foodMenuPanel.get();
    return panel && panel->activeSelf();
}

// Both tweens are switched together here and in OnResume, so the drawn bar keeps in step with the
// timer that ends the cook.
void ChefRoleButton::OnPause() {
    loadingTweener.SetUpdate(false);
    cookCDTweener.SetUpdate(false);
}

void ChefRoleButton::OnResume() {
    loadingTweener.SetUpdate(true);
    cookCDTweener.SetUpdate(true);
}

void ChefRoleButton::HideChef() {
    if (GameChefManager* chefs = gameChefManager.get()) chefs->OnClickCancelInfoObj();
    CancelWheel();
    CancelCookFood();
    if (engine::SceneObject* dish = foodObj.get()) dish->SetActive(false);
    // CancelCookFood has already set a cooking chef to Idle, so only one holding a finished dish
    // plays Back.
    if (animationState == ChefConstant::Chef_Hold) PlayChefAnimation(ChefConstant::Chef_Back);
    ShowMenu(false);
    if (engine::SceneObject* tip = foodFieldTipPanel.get()) tip->SetActive(false);
    if (engine::SceneObject* tap = button.get()) tap->SetActive(false);
    engine::StopRoutine(delayInit_);
    // Must follow CancelCookFood, which goes through SetupCanUse and would make the chef usable
    // again.
    isCanUseChef = false;
    // The chef goes down after 1 second, and the ingredients are cleared 0.5 seconds later, 1.5
    // seconds after the call, so they do not vanish before the chef starts to leave.
    engine::DelayedCall(this, 1.0f, [this] {
        PlayChefAnimation(ChefConstant::Chef_Down);
        engine::DelayedCall(this, 0.5f, [this] {
            if (engine::SceneObject* panel = foodMeterialPanel.get()) panel->SetActive(false);
            DeSpwanFoodMaterial();
        });
    });
}

}  // namespace bistro
