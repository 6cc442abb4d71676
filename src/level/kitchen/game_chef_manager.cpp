/*
 * Runs the level's row of at most three chefs. InitChefData prepares backdrop, row, leave hook and
 * menu offsets, then builds one button per working chef; the buttons are kept by index, and that
 * index is the id used to find a chef later. Selection, item pauses, fever and level end all work
 * by walking those buttons. The backdrop is shown while a chef is selected, and the bonus getters
 * read the saved chef data directly, so they do not depend on the row.
 */
#include "level/kitchen/game_chef_manager.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/physics/collider_2d.h"
#include "engine/resources/resources.h"
#include "level/chef/chef_constant.h"
#include "level/chef/chef_role_button.h"
#include "level/chef/chef_tap.h"
#include "level/chef/food_menu_button.h"
#include "level/hub/event_center.h"
#include "level/kitchen/game_food_manager.h"
#include "level/serve/dishes.h"
#include "level/wave/generate_event_manager.h"
#include "shell/game_manager.h"
#include "shell/save/player_chef_data.h"

namespace bistro {

namespace {

// Field is a pointer to a ChefData member, so one loop serves all three bonuses. Chefs giving 5,
// 10 and 5 sum to 20; without a game manager or chef data the sum is 0.
template <class Field>
int SumWorkingChefs(Field field) {
    GameManager* core = GameManager::instance.get();
    PlayerChefData* chefs = core ? core->GetPlayerChefData() : nullptr;
    if (!chefs) return 0;
    int sum = 0;
    for (const PlayerChefInfoPtr& chef : chefs->GetWorkChef(0))
        if (chef && chef->chefData) sum += (*chef->chefData).*field;
    return sum;
}

}  // namespace

// The cap applies to the sum of the working chefs, not to each chef's share.
int GameChefManager::GetAllChefReduceCD() const {
    return std::min(SumWorkingChefs(&ChefData::reduceCD), ChefConstant::Max_Reduce_CD);
}
int GameChefManager::GetAllChefReduceFoodMaterialCD() const {
    return std::min(SumWorkingChefs(&ChefData::reduceFoodMaterialCD), ChefConstant::Max_Reduce_Food_Material_CD);
}
int GameChefManager::GetAllChefWheelSuccessProbability() const {
    return std::min(SumWorkingChefs(&ChefData::wheelProbability), ChefConstant::Max_Wheel_Probability);
}

void GameChefManager::InitFoodMenuArrowPostion() {
    EventCenter* hub = EventCenter::instance.get();
    GameFoodManager* food = hub ? hub->gameFoodManager.get() : nullptr;
    // With any count but four, the arrays keep their initial offsets.
    if (!food || food->GetAllChefCookPositionInfoList().size() != 4) return;
    // Chef 0's panel moves 4 one way and its arrow 1.2 the other way inside the panel; chef 2
    // mirrors this and chef 1 stays centred.
    foodMenu[0] = 4;
    foodMenu[1] = 0;
    foodMenu[2] = -4;
    arrowMenu[0] = -1.2f;
    arrowMenu[1] = 0;
    arrowMenu[2] = 1.2f;
}

void GameChefManager::InitChefData() {
    chefsHidden = false;
    chefsPaused = false;
    // A backdrop already set wins, then a child of that name, and only then is the template
    // instantiated.
    if (!blackBG) blackBG = sceneObject()->Find("BlackBG");
    if (!blackBG) blackBG = engine::Resources::Current().Instantiate(BlackBG_Path, sceneObject());
    // Each tap catcher needs its way back to this manager before the backdrop can be tapped.
    if (engine::SceneObject* bg = blackBG.get())
        for (BlackBGTap* tap : bg->GetComponentsInChildren<BlackBGTap>(true)) tap->gameChefManager = this;
    if (!chefListTransform) chefListTransform = sceneObject()->Find("ChefList");
    if (!chefListTransform) {
        // A scene without its own chef row: the row stands at the kitchen pass.
        engine::SceneObject* row = engine::SceneObject::Create("ChefList", sceneObject());
        row->transform().SetPosition({Chef_List_X, Chef_List_Y, 0});
        chefListTransform = row;
    }
    // This has to follow the backdrop lookup, because SetBackdrop does nothing while blackBG is
    // null.
    SetBackdrop(false);
    // The dish that leaves a chef (served, binned, given away) frees the chef of its id.
    engine::Ref<GameChefManager> self(this);
    // Marks whose hook is installed, which OnDestroy compares before clearing it.
    leaveHookOwner_ = this;
    // There is a single hook slot, so this assignment replaces an earlier row's hook. The Ref
    // keeps a late call from reaching a destroyed manager.
    Dishes::onLeaveChef = [self](int chefId) {
        if (GameChefManager* manager = self.get())
            if (ChefRoleButton* chef = manager->GetSkillRoleButton(chefId)) chef->OnDishLeft();
    };
    // The offsets must be final before the loop below, as CreatChefButton reads them while placing
    // each menu.
    InitFoodMenuArrowPostion();

    GameManager* core = GameManager::instance.get();
    PlayerChefData* data = core ? core->GetPlayerChefData() : nullptr;
    if (!data) return;
    // A copy is sorted, so the order of the saved list does not change.
    std::vector<PlayerChefInfoPtr> working = data->GetPlayerChefInfo(ChefState::Work);
    // Chefs with equal posIndex keep their saved order, and a null record sorts as 0.
    std::stable_sort(working.begin(), working.end(), [](const PlayerChefInfoPtr& a, const PlayerChefInfoPtr& b) {
        return (a ? a->posIndex : 0) < (b ? b->posIndex : 0);
    });
    if (working.size() > 3) engine::Log::Warning("list 不能大于 3");
    EventCenter* hub = EventCenter::instance.get();
    const bool firstLevel = hub && hub->generateEventManager && hub->generateEventManager->IsFirstPassLevel();
    // The place in the sorted list, not posIndex, becomes the chef's index: chefs at posIndex 0
    // and 2 get buttons 0 and 1. A fourth chef only causes the warning above.
    for (std::size_t index = 0; index < working.size() && index < 3; ++index) {
        // The first level gets a single chef, however many are working.
        if (firstLevel && index >= 1) break;
        ChefRoleButton* chef = CreatChefButton(static_cast<int>(index), working[index]);
        // One missing template would fail for the remaining chefs too, so the loop ends.
        if (!chef) break;
        if (hub) {
            if (engine::SceneObject* art = chef->animatorObj.get()) {
                // The chef's art is registered for both fever and chef pauses, the leaf effect for
                // the chef type only.
                hub->AddIgnoreTimeObj(EventCenter::Fever_Type, art);
                hub->AddIgnoreTimeObj(EventCenter::Chef_Type, art);
            }
            if (engine::SceneObject* leaf = chef->leafEffectObj.get()) hub->AddIgnoreTimeObj(EventCenter::Chef_Type, leaf);
        }
    }
}

ChefRoleButton* GameChefManager::CreatChefButton(int index, const PlayerChefInfoPtr& chef) {
    // The index goes straight into the three-place offset arrays below, so it must be 0 to 2.
    if (index < 0 || index > 2) return nullptr;
    engine::SceneObject* parent = chefListTransform ? chefListTransform.get() : sceneObject();
    engine::SceneObject* obj = engine::Resources::Current().Instantiate(ChefRoleButton_Path, parent);
    if (!obj) {
        engine::Log::Warning("GameChefManager: no chef template at {}", ChefRoleButton_Path);
        return nullptr;
    }
    // The template may come without the component; it is then added here.
    ChefRoleButton* button = obj->GetComponent<ChefRoleButton>();
    if (!button) button = obj->AddComponent<ChefRoleButton>();
    button->gameChefManager = this;
    obj->transform().SetLocalPosition({chefPosition[index], 0, 0});
    if (engine::SceneObject* panel = obj->Find("FoodMenuPanel")) {
        const engine::Vec3 at = panel->transform().localPosition();
        // Only x is replaced; the template's height and depth stay.
        panel->transform().SetLocalPosition({foodMenu[index], at.y, at.z});
        if (engine::SceneObject* arrow = panel->Find("InfoBG/MealMenuArrow")) {
            const engine::Vec3 a = arrow->transform().localPosition();
            arrow->transform().SetLocalPosition({arrowMenu[index], a.y, a.z});
        }
    }
    // The button gets its manager and its place before InitData runs.
    button->InitData(index, chef);
    allChefButtonDict[index] = button;
    chefObjList.emplace_back(obj);
    return button;
}

ChefRoleButton* GameChefManager::GetSkillRoleButton(int id) const {
    auto it = allChefButtonDict.find(id);
    return it == allChefButtonDict.end() ? nullptr : it->second.get();
}

void GameChefManager::SetupCrtSkillButton(ChefRoleButton* chef) {
    crtChefButton = chef;
    SetBackdrop(true);
}

void GameChefManager::SetBackdrop(bool on) {
    if (engine::SceneObject* bg = blackBG.get()) bg->SetActive(on);
}

bool GameChefManager::IsBackdropShown() const {
    const engine::SceneObject* bg = blackBG.get();
    return bg && bg->activeSelf();
}

// Switches only the backdrop's colliders: the picture stays visible but stops or resumes catching
// taps. SetBackdrop is the call that shows or hides it.
void GameChefManager::IsEnableForBlackBG(bool on) {
    engine::SceneObject* bg = blackBG.get();
    if (!bg) return;
    for (engine::Collider2D* catcher : bg->GetComponentsInChildren<engine::Collider2D>(true)) catcher->SetEnabled(on);
}

// Leaves the backdrop on and crtChefButton set; OnClickCancelInfoObj adds the backdrop, and
// CancelAllChef forgets the chef.
void GameChefManager::CancelCrtChefInfoObj() {
    if (engine::SceneObject* info = crtChefInfoObj.get()) info->SetActive(false);
    crtChefInfoObj.Reset();
    ChefRoleButton* chef = crtChefButton.get();
    if (!chef) return;
    chef->isSelect = false;
    chef->ShowMenu(false);
    chef->ShowFoodFieldTipPanel(false);
    // A chef at work keeps its present animation; only one that is not cooking returns to idle.
    if (!chef->IsCookFood()) chef->PlayChefAnimation(ChefConstant::Chef_Idle);
}

void GameChefManager::OnClickCancelInfoObj() {
    CancelCrtChefInfoObj();
    SetBackdrop(false);
}

void GameChefManager::CancelAllChef() {
    crtChefButton.Reset();
    SetBackdrop(false);
    // Each button is reset, not just the selected one, so no menu stays open.
    for (const auto& [index, ref] : allChefButtonDict) {
        (void)index;
        if (ChefRoleButton* chef = ref.get()) {
            chef->ShowMenu(false);
            chef->SetupCanUse();
            chef->isSelect = false;
        }
    }
}

void GameChefManager::SetupFoodMenuButton(engine::SceneObject* item, ChefRoleButton* chef,
                                          const ChefCookPositionPtr& dish) {
    if (!item) return;
    // A null dish is passed on with position 0, and an item without the button component is
    // skipped.
    if (FoodMenuButton* button = item->GetComponent<FoodMenuButton>()) button->InitData(dish ? dish->position : 0, chef, dish);
}

void GameChefManager::UseFourDishBackground(engine::SceneObject* infoBG) {
    if (!infoBG) return;
    if (engine::SceneObject* four = infoBG->Find("Frame4")) four->SetActive(true);
    if (engine::SceneObject* three = infoBG->Find("Frame3")) three->SetActive(false);
}

void GameChefManager::PauseChefWhenGetItem() {
    // The flag, the hub's animations of the chef type and the buttons change together;
    // ResumeChefWhenGetItem undoes the same three.
    chefsPaused = true;
    if (EventCenter* hub = EventCenter::instance.get()) hub->GamePauseAffectAnimation(EventCenter::Chef_Type, true);
    for (const auto& [index, ref] : allChefButtonDict) {
        (void)index;
        if (ChefRoleButton* chef = ref.get()) chef->OnPause();
    }
}

void GameChefManager::ResumeChefWhenGetItem() {
    chefsPaused = false;
    if (EventCenter* hub = EventCenter::instance.get()) hub->GamePauseAffectAnimation(EventCenter::Chef_Type, false);
    for (const auto& [index, ref] : allChefButtonDict) {
        (void)index;
        if (ChefRoleButton* chef = ref.get()) chef->OnResume();
    }
}

void GameChefManager::HideAllChefWhenGameEnd() {
    chefsHidden = true;
    for (const auto& ref : chefObjList) {
        engine::SceneObject* obj = ref.get();
        if (!obj) continue;
        // A chef hides itself through its own component; an object without one is simply
        // deactivated.
        if (ChefRoleButton* chef = obj->GetComponent<ChefRoleButton>())
            chef->HideChef();
        else
            obj->SetActive(false);
    }
}

void GameChefManager::OnStartFever() {
    inFever = true;
    for (const auto& [index, ref] : allChefButtonDict) {
        (void)index;
        if (ChefRoleButton* chef = ref.get()) {
            // Recording comes first, so that it sees the chef's food before the two cancel calls
            // act on it.
            chef->RecordFood();
            chef->CancelCookFood();
            chef->CancelWheel();
        }
    }
}

void GameChefManager::OnEndFever() {
    inFever = false;
    for (const auto& [index, ref] : allChefButtonDict) {
        (void)index;
        if (ChefRoleButton* chef = ref.get()) {
            // Whatever the fever left is cleared before the recorded food returns; the other way
            // round, the clearing would hit the restored food.
            chef->ClearFood();
            chef->RestoreFood();
        }
    }
}

std::vector<ChefRoleButton*> GameChefManager::NeedFoodMaterialChefs(int materialId) const {
    std::vector<ChefRoleButton*> list;
    for (const auto& [index, ref] : allChefButtonDict) {
        (void)index;
        // A chef is listed when it does not have the ingredient yet.
        if (ChefRoleButton* chef = ref.get())
            if (!chef->IsHasFoodMaterial(materialId)) list.push_back(chef);
    }
    return list;
}

engine::SceneObject* GameChefManager::NeedFoodMaterialChef(int materialId) const {
    const auto list = NeedFoodMaterialChefs(materialId);
    // Null means that no chef lacks the ingredient, or that there are no chefs.
    return list.empty() ? nullptr : list.front()->sceneObject();
}

void GameChefManager::OnDestroy() {
    // Only this row's own hook goes: the next level's row may have put its own in place already.
    if (leaveHookOwner_ != this) return;
    leaveHookOwner_ = nullptr;
    Dishes::onLeaveChef = nullptr;
}

}  // namespace bistro
