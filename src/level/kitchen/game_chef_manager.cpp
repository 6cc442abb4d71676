#include "level/kitchen/game_chef_manager.h"

#include "level/hub/event_center.h"
#include "shell/game_manager.h"
#include "shell/save/player_chef_data.h"

namespace bistro {

namespace {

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

int GameChefManager::GetAllChefReduceCD() const { return SumWorkingChefs(&ChefData::reduceCD); }
int GameChefManager::GetAllChefReduceFoodMaterialCD() const { return SumWorkingChefs(&ChefData::reduceFoodMaterialCD); }
int GameChefManager::GetAllChefWheelSuccessProbability() const { return SumWorkingChefs(&ChefData::wheelProbability); }

void GameChefManager::InitChefData() {
    chefsHidden = false;
    chefsPaused = false;
}

void GameChefManager::PauseChefWhenGetItem() {
    chefsPaused = true;
    if (EventCenter* hub = EventCenter::instance.get()) hub->GamePauseAffectAnimation(EventCenter::Chef_Type, true);
}

void GameChefManager::ResumeChefWhenGetItem() {
    chefsPaused = false;
    if (EventCenter* hub = EventCenter::instance.get()) hub->GamePauseAffectAnimation(EventCenter::Chef_Type, false);
}

void GameChefManager::HideAllChefWhenGameEnd() {
    chefsHidden = true;
    for (const auto& ref : chefObjList)
        if (engine::SceneObject* chef = ref.get()) chef->SetActive(false);
}

void GameChefManager::CancelCrtChefInfoObj() {
    if (engine::SceneObject* info = crtChefInfoObj.get()) info->SetActive(false);
    crtChefInfoObj.Reset();
}

void GameChefManager::OnStartFever() { inFever = true; }
void GameChefManager::OnEndFever() { inFever = false; }

engine::SceneObject* GameChefManager::NeedFoodMaterialChef(int materialPosition) const {
    (void)materialPosition;
    // No chef button waits for an ingredient before the kitchen makes chef buttons.
    return nullptr;
}

}  // namespace bistro
