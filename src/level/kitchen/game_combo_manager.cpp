/*
 * Keeps the running serving streak and the best one that has ended, and measures them against the
 * level's wave count. CheckCombo is the way in: a customer served well lengthens the streak, with
 * its sound and aim tip, and any other customer ends it through ResetComboCount. Start reads the
 * target that IsFinish compares with, so the answer depends on it having run.
 */
#include "level/kitchen/game_combo_manager.h"

#include <string>

#include "engine/resources/resources.h"
#include "framework/audio/game_audio_manager.h"
#include "level/customer/customer_id.h"
#include "level/customer/patient_manager.h"
#include "level/hub/event_center.h"
#include "level/order/customer_food_manager.h"
#include "level/wave/generate_event_manager.h"
#include "levelplay/aims/game_aim_tip_manager.h"
#include "shell/config/pass_level_data.h"

namespace bistro {

namespace {

constexpr int First_Level_Code = 10101;

}  // namespace

void GameComboManager::Start() {
    // The scene may set the digits; otherwise they are the level's combo word pack.
    if (comboWordSprite.empty())
        for (int d = 0; d < 10; ++d)
            comboWordSprite.push_back(engine::Resources::Current().FindSprite(Combo_Word_Pack, "Combo_" + std::to_string(d)));
    if (EventCenter* hub = EventCenter::instance.get())
        if (GenerateEventManager* waves = hub->generateEventManager.get())
            if (const PassLevelDataPtr& level = waves->GetPassLevelData())
                if (level->ruleData) allComboCount = level->ruleData->GetTotalWaveNumer();
}

void GameComboManager::Update() { timeManager.UpdateAllTimerDeltaTime(); }

// A failed dish breaks the streak even for a special customer, while the patience stage matters
// only for the others. A missing patience part counts as out of time, a missing food part as not
// failed.
void GameComboManager::CheckCombo(CustomerID* customer) {
    if (!customer) return;
    CustomerFoodManager* food = customer->GetCustomerFoodManager();
    PatientManager* patience = customer->GetPatientManager();
    const bool failed = food && food->IsFailedFoodState();
    const bool inTime = customer->IsSpeicalCustomer() || (patience && patience->IsImpatientTime());
    if (!failed && inTime) {
        if (patience) patience->SetupComboFlag(true);
        AddComboCount();
        PlayeComboMusic();
        // maxComboCount moves only when a streak ends, so with a best of 3 the tip is asked for at
        // 4 and again at 5.
        if (comboCount > maxComboCount)
            if (EventCenter* hub = EventCenter::instance.get())
                if (hub->gameAimTipManager) hub->gameAimTipManager->ShowStartAimTip(1);
        return;
    }
    ResetComboCount();
}

void GameComboManager::ResetComboCount() {
    if (comboCount > maxComboCount) maxComboCount = comboCount;
    comboCount = 0;
}

void GameComboManager::PlayeComboMusic() {
    if (GameAudioManager* audio = GameAudioManager::instance.get()) audio->PlaySFX(audioCount % 2 == 0 ? "Combo" : "Yeah");
    ++audioCount;
}

engine::SpritePtr GameComboManager::GetComboWordSprite(int digit) const {
    if (digit < 0 || digit >= static_cast<int>(comboWordSprite.size())) return nullptr;
    return comboWordSprite[static_cast<std::size_t>(digit)];
}

// The running streak counts too. Without a level rule allComboCount stays 0 and the test passes at
// once.
bool GameComboManager::IsFinish() const {
    if (EventCenter* hub = EventCenter::instance.get())
        if (GenerateEventManager* waves = hub->generateEventManager.get())
            if (waves->GetCrtPassLevel() == First_Level_Code) return true;
    return GetMaxComboCount() >= allComboCount;
}

}  // namespace bistro
