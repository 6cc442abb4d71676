/*
 * Builds the playfield from a level record and keeps what it placed in lists that other code looks
 * up by id. InitSceneObject stores the record and makes the picture; CreatSceneObject then reads
 * that record for the seats and asks the hub's waves which machines are needed. Fields arrive
 * separately, one CreatCommonField call per dish. The lengths of the machine and field lists
 * double as the index of the next free place, so an entry is added only once its object exists.
 * Solid pieces from pictures, machines, fields and other objects collect in one shared list.
 */
#include "level/hub/game_scene_manager.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/log.h"
#include "engine/resources/resources.h"
#include "framework/utils/animation_utils.h"
#include "level/hub/event_center.h"
#include "level/hub/game_scene_constant.h"
#include "level/hub/level_links.h"
#include "level/hub/scene_object_show.h"
#include "level/dish/food_field.h"
#include "level/machine/food_device.h"
#include "levelplay/events/event_rabbit_manager.h"
#include "levelplay/events/rabbit_field.h"
#include "shell/config/game_data_manager.h"
#include "shell/config/scene_loader.h"
#include "shell/game_manager.h"
#include "shell/save/player_pass_data.h"

namespace bistro {

namespace {

constexpr engine::Vec3 Scene_Effect_Position{15.93f, -12.6f, 0};
constexpr engine::Vec3 Scene_Effect_Scale{3.12f, 3.12f, 1};

struct KindEntry {
    int kind;
    const char* name;
};
// Source of kind2Name, which AddPrefabs fills. Layout kinds are looked up there, so a kind without
// a row is logged and its entry places nothing.
constexpr KindEntry Kind_Table[] = {
    {GameSceneConstant::EatPosition_1_Left, GameSceneConstant::EatPosition_1_Left_Name},
    {GameSceneConstant::EatPosition_1_Right, GameSceneConstant::EatPosition_1_Right_Name},
    {GameSceneConstant::EatPosition_2, GameSceneConstant::EatPosition_2_Name},
    {GameSceneConstant::Coffin, GameSceneConstant::Coffin_Name},
    {GameSceneConstant::FoodFiled, GameSceneConstant::FoodFiled_Name},
    {GameSceneConstant::Pool, GameSceneConstant::Pool_Name},
    {GameSceneConstant::FoodDevice, GameSceneConstant::FoodDevice_Name},
};

// Null when there is no game manager; CreatDeviceObejct then treats each machine as locked.
PlayerPassData* PassProgress() {
    GameManager* core = GameManager::instance.get();
    return core ? core->GetPlayerPassData() : nullptr;
}

}  // namespace

// ---- Pool ----

void GameSceneManager::AddPrefabs() {
    AddPrefabList(kGameSceneManagerTemplates);
    for (const KindEntry& entry : Kind_Table) kind2Name[entry.kind] = entry.name;
}

// Callers test the result for empty and skip the whole layout entry, so an unknown kind costs its
// own objects but not the rest of the level.
std::string GameSceneManager::GetPrefabName(int kind) const {
    auto it = kind2Name.find(kind);
    if (it != kind2Name.end()) return it->second;
    engine::Log::Debug("GameSceneManager: no template for layout kind {}", kind);
    return {};
}

// ---- First frame and season effect ----

const PassLevelData* GameSceneManager::Level() const { return passLevelData.get(); }

void GameSceneManager::Start() {
    // InitSceneObject may already have stored the record; the waves' record is only the fallback,
    // for when no record was given before the first frame.
    if (!passLevelData)
        if (EventCenter* hub = EventCenter::instance.get())
            if (GenerateEventManager* waves = hub->generateEventManager.get()) passLevelData = waves->GetPassLevelData();
    SetupSceneEffect();
}

void GameSceneManager::SetupSceneEffect() {
    // Clearing first keeps a single handler however often this method runs; two handlers would
    // restart the animation twice per tick.
    sceneEffectTimer.tick.Clear();
    sceneEffectTimer.tick.Add([this] { RestartSeceneEffect(); });
    const PassLevelData* level = Level();
    // An existing effect also ends the call here, so a repeated call cannot put a second one over
    // the scene.
    if (!level || !level->sceneEffectData || sceneEffectObj) return;
    engine::SceneObject* effect =
        engine::Resources::Current().Instantiate(GameSceneConstant::Scene_Effect_Path, sceneObject());
    if (!effect) return;
    sceneEffectObj = effect;
    effect->transform().SetLocalPosition(Scene_Effect_Position);
    effect->transform().SetLocalScale(Scene_Effect_Scale);
    // Joins the hub's floor list, so PauseFloorAnimation and ResumeFloorAnimation reach the effect
    // together with the other floor objects.
    if (EventCenter* hub = EventCenter::instance.get()) hub->AddIgnoreTimeObj(EventCenter::Default_Type, effect);
    const SceneEffectData& data = *level->sceneEffectData;
    AnimationUtils::ChangeSkin(effect, std::to_string(data.season));
    // Autumn plays once and the timer starts it again after its 20 second interval, giving
    // separate falls of leaves. The other seasons simply loop and leave the timer alone.
    if (data.season == SceneEffectConstant::Autumn_Season) {
        AnimationUtils::PlayAnimation(effect, data.animation, false);
        sceneEffectTimer.Restart();
    } else {
        AnimationUtils::PlayAnimation(effect, data.animation, true);
    }
}

void GameSceneManager::Update() {
    // On the pause-proof step: the autumn leaves keep falling while the game is paused.
    sceneEffectTimer.UpdateFixedDeltaTime();
}

void GameSceneManager::PauseSceneEffet() {
    if (engine::SceneObject* effect = sceneEffectObj.get()) AnimationUtils::GamePauseAffectAnimation(effect, true);
}

void GameSceneManager::ResumeSceneEffect() {
    if (engine::SceneObject* effect = sceneEffectObj.get()) AnimationUtils::GamePauseAffectAnimation(effect, false);
}

// The timer's tick handler. It starts the timer again itself, which keeps the cycle going: play
// once, wait for the interval, play again. Without an effect or its data it returns before the
// restart, and the cycle ends.
void GameSceneManager::RestartSeceneEffect() {
    engine::SceneObject* effect = sceneEffectObj.get();
    const PassLevelData* level = Level();
    if (!effect || !level || !level->sceneEffectData) return;
    AnimationUtils::PlayAnimation(effect, level->sceneEffectData->animation, false);
    sceneEffectTimer.Restart();
}

// ---- The scene picture ----

void GameSceneManager::InitSceneObject(const PassLevelDataPtr& level, engine::SceneObject* viewRoot) {
    // A null level leaves an earlier record in place; the call then logs and builds no picture.
    if (level) passLevelData = level;
    if (!level) {
        engine::Log::Error("GameSceneManager: no level to build");
        return;
    }
    const std::string path = std::string(GameSceneConstant::Scene_Path) + level->scenePrefabName;
    engine::SceneObject* picture = engine::Resources::Current().Instantiate(path, viewRoot);
    if (!picture) {
        engine::Log::Error("GameSceneManager: scene picture \"{}\" of level {} is missing", path, level->refId);
        return;
    }
    picture->SetName("Scene");
    sceneObjectShowManager = picture->GetComponent<SceneObjectShowManager>();
    // Must come before the centre object is tested below: the decoration level decides what the
    // picture shows, and a centre object that is switched off must not add its blocking pieces.
    if (SceneObjectShowManager* show = sceneObjectShowManager.get()) show->InitData(level->adornmentType);
    CheckBlockObj(picture);
    if (engine::SceneObject* center = picture->Find("Above/CenterObject"); center && center->activeSelf())
        CheckBlockObj(center);
}

// Machines do not depend on the layout: they come from the waves' orders, so they are placed even
// when the level has no layout data.
void GameSceneManager::CreatSceneObject() {
    if (const PassLevelData* level = Level(); level && level->layoutData) CreatAllSeatArea(*level->layoutData);
    CreatDeviceObejct();
}

// ---- Tables and seats ----

void GameSceneManager::CreatAllSeatArea(const LayoutData& layout) {
    std::vector<engine::SceneObject*> placed;
    for (const SceneObjectData& entry : layout.seatDataList) {
        std::vector<engine::SceneObject*> objects = CreatSeatArea(entry);
        placed.insert(placed.end(), objects.begin(), objects.end());
    }
    // Runs after the loop because the SeatManager sits on the common parent and should find every
    // table already under it. The areas likewise receive the complete list in one call.
    if (engine::SceneObject* seats = seatListObj.get())
        if (SeatManager* manager = seats->GetComponent<SeatManager>()) manager->InitSeat();
    if (AreaManager* areas = AreaManager::instance.get()) areas->AddSeatArea(placed);
}

// Returns the objects it placed, one for each position whose spawn succeeded. The position is set
// after the parent, so the layout's coordinates are the final word on where the table stands.
std::vector<engine::SceneObject*> GameSceneManager::CreatSeatArea(const SceneObjectData& entry) {
    std::vector<engine::SceneObject*> placed;
    const std::string name = GetPrefabName(entry.objectType);
    if (name.empty()) return placed;
    for (const engine::Vec2& at : entry.positionList) {
        engine::SceneObject* obj = SpawnPrefabObj(name);
        if (!obj) continue;
        if (engine::SceneObject* parent = seatListObj.get()) obj->SetParent(parent, true);
        obj->transform().SetPosition({at.x, at.y, 0});
        placed.push_back(obj);
    }
    return placed;
}

// Unlike tables, these objects get no parent and are not handed back; only their blocking pieces
// are remembered.
void GameSceneManager::CreatOtherObject(const SceneObjectData& entry) {
    const std::string name = GetPrefabName(entry.objectType);
    if (name.empty()) return;
    for (const engine::Vec2& at : entry.positionList) {
        engine::SceneObject* obj = SpawnPrefabObj(name);
        if (!obj) continue;
        obj->SetParent(nullptr, true);
        obj->transform().SetPosition({at.x, at.y, 0});
        CheckBlockObj(obj);
    }
}

// ---- Machines ----

std::vector<int> GameSceneManager::GetDeviceCookPositionIdList() const {
    std::vector<int> list;
    EventCenter* hub = EventCenter::instance.get();
    GenerateEventManager* waves = hub ? hub->generateEventManager.get() : nullptr;
    if (!waves) return list;
    for (const CommonGenerationDataPtr& wave : waves->GetEventDataQueue()) {
        if (!wave) continue;
        for (const CustomerGroupData& member : wave->customerGroup)
            for (int position : member.orderFoodPosition)
                if (position > 10 && std::find(list.begin(), list.end(), position) == list.end())
                    list.push_back(position);
    }
    return list;
}

void GameSceneManager::CreatDeviceObejct() {
    const std::vector<int> positions = GetDeviceCookPositionIdList();
    if (positions.empty()) return;
    auto loader = GameDataManager::GetInstance().GetLoader<SceneLoader>(SceneLoader::File_Name);
    PlayerPassData* progress = PassProgress();
    for (int position : positions) {
        DeviceDataPtr device = loader ? loader->GetDeviceData(position) : nullptr;
        if (!device) {
            engine::Log::Error("没有这个设备，cookPosition = {}", position);
            continue;
        }
        if (!progress || !progress->IsDeviceUnlocked(device->refId)) {
            engine::Log::Error("设备未解锁，deviceDataRefId = {}", device->refId);
            continue;
        }
        // The level has places for two machines; more would stand on top of each other.
        if (static_cast<int>(allDeviceDict.size()) >= Max_Device_Count) {
            engine::Log::Error("GameSceneManager: no place left for machine {} of level {}", device->refId,
                                           Level() ? Level()->refId : std::string());
            continue;
        }
        engine::SceneObject* obj = SpawnPrefabObj(GameSceneConstant::FoodDevice_Name);
        if (!obj) continue;
        // The count of machines placed so far picks the place, so a skipped one leaves no gap.
        // With positions 12, 11, 13 and the machine of 11 locked, 12 stands at (16.5, 30) and 13
        // at (29.5, 26).
        obj->transform().SetPosition(devicePosition[allDeviceDict.size()]);
        // The spawned object may already carry the component; it is added only when absent, so one
        // object never gets two.
        FoodDevice* machine = obj->GetComponent<FoodDevice>();
        if (!machine) machine = obj->AddComponent<FoodDevice>();
        machine->InitData(device, progress->GetDeviceLevel(device->refId));
        // Stored under the dish the machine makes, not its cook position or its own id, because
        // GetDevice searches by food id.
        allDeviceDict.emplace_back(device->foodMenuId, engine::Ref<FoodDevice>(machine));
        CheckBlockObj(obj);
    }
}

FoodDevice* GameSceneManager::GetDevice(int foodId) const {
    for (const auto& [id, device] : allDeviceDict)
        if (id == foodId) return device.get();
    return nullptr;
}

// ---- Ingredient fields ----

void GameSceneManager::CreatCommonField(const FoodMenuInfo& dish, int materialPosition, int reduceMaterialCD) {
    FoodFieldDataPtr field = dish.foodMenuData ? dish.foodMenuData->foodFieldData : nullptr;
    if (!field) {
        engine::Log::Error("GameSceneManager: dish {} has no ingredient field", dish.foodRefId);
        return;
    }
    const int fieldId = field->refId;
    if (GetFoodField(fieldId)) return;  // one field serves every dish of its ingredient
    CommonField* placed = nullptr;
    if (fieldId == CommonField::Rabbit_Field_Id) {
        // The rabbit stands for this field.
        if (EventCenter* hub = EventCenter::instance.get())
            if (GameEventManager* events = hub->gameEventManager.get())
                if (EventRabbitManager* rabbit = events->GetSmallManager<EventRabbitManager>())
                    placed = rabbit->GetRabbitField();
        if (!placed) {
            engine::Log::Error("GameSceneManager: the rabbit's field is wanted but the level has no rabbit");
            return;
        }
        placed->InitData(field, materialPosition);
    } else {
        if (static_cast<int>(allFoodField.size()) >= Max_Field_Count) {
            engine::Log::Error("GameSceneManager: no place left for ingredient field {}", fieldId);
            return;
        }
        engine::SceneObject* obj = SpawnPrefabObj(GameSceneConstant::FoodFiled_Name);
        if (!obj) return;
        // The rabbit's entry counts here too. If it was registered first, the size is 1 and the
        // next field goes to the second place, (2.5, 4), leaving the first one empty.
        obj->transform().SetPosition(foodFieldPosition[allFoodField.size()]);
        FoodField* food = obj->GetComponent<FoodField>();
        if (!food) food = obj->AddComponent<FoodField>();
        food->InitData(field, materialPosition, reduceMaterialCD);
        CheckBlockObj(obj);
        placed = food;
    }
    allFoodField.emplace_back(fieldId, engine::Ref<CommonField>(placed));
}

CommonField* GameSceneManager::GetFoodField(int fieldId) const {
    for (const auto& [id, field] : allFoodField)
        if (id == fieldId) return field.get();
    return nullptr;
}

// ---- Blocking pieces ----

void GameSceneManager::CheckBlockObj(engine::SceneObject* obj) {
    if (!obj) return;
    if (BlockManager* blocks = obj->GetComponent<BlockManager>())
        for (engine::SceneObject* piece : blocks->GetBlockList()) otherObjectBlockList.emplace_back(piece);
}

// The stored references can outlive their objects; those that no longer resolve are left out, so
// callers get no null pointers.
std::vector<engine::SceneObject*> GameSceneManager::GetOtherObjectBlockList() const {
    std::vector<engine::SceneObject*> list;
    for (const auto& ref : otherObjectBlockList)
        if (engine::SceneObject* obj = ref.get()) list.push_back(obj);
    return list;
}

}  // namespace bistro
