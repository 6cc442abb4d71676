/*
 * Keeps an energy count and a refill clock in the preference store and works out the countdown
 * texts and bar shares from them. Instance runs Init once, which repairs unreadable values and
 * ends in CheckState. CheckState alone decides whether the clock runs, from the count plus the due
 * units, and follows each change of either. While infiniteEnergy is set, changes to the count are
 * ignored.
 */
#include "shell/energy/energy_manager.h"

#include <algorithm>
#include <charconv>

#include <fmt/format.h>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/store/pref_store.h"
#include "framework/utils/date_time.h"
#include "shell/save/player_data.h"

namespace bistro {

namespace {

engine::PrefStore& Store() { return engine::Application::Current().prefs(); }

std::string TwoDigits(int64_t n) { return fmt::format("{:02}", n); }

}  // namespace

EnergyManager* EnergyManager::Instance() {
    EnergyManager* manager = GetInstance();
    if (!manager->isInit) manager->Init();
    return manager;
}

int64_t EnergyManager::Now() { return DateTime::Now().ReadingMilliseconds() / 1000; }

void EnergyManager::Init() {
    engine::PrefStore& store = Store();
    curEnergy = store.GetInt(SAVE_KEY_ENERGY_NUM, MAX_ENERGY);
    if (curEnergy < 0) {
        // The game never stores less than none: the count is damaged. It is kept aside and the
        // energy starts full, as on a first run.
        const std::string backup = fmt::format("{}{}{}", SAVE_KEY_ENERGY_NUM, PlayerData::Damaged_Key_Infix, Now());
        store.SetInt(backup, curEnergy);
        PlayerData::ReportDamage(
            {SAVE_KEY_ENERGY_NUM, fmt::format("the stored energy {} is below 0", curEnergy), {backup}});
        engine::Log::Error("EnergyManager: the stored energy {} is below 0; kept under {} and started full", curEnergy,
                           backup);
        curEnergy = MAX_ENERGY;
        store.SetInt(SAVE_KEY_ENERGY_NUM, curEnergy);
    }
    const std::string time = store.GetString(SAVE_KEY_ENERGY_TIME, "0");
    int64_t value = 0;
    // The whole text must be a number: an empty text fails, and so does "12x", where parsing stops
    // before the end.
    auto [end, ec] = std::from_chars(time.data(), time.data() + time.size(), value);
    if (ec != std::errc() || end != time.data() + time.size()) {
        engine::Log::Warning("EnergyManager: \"{}\" holds no clock value (\"{}\"); the refill clock starts at 0",
                             SAVE_KEY_ENERGY_TIME, time);
        // For "12x" the parser has already put 12 into value, so it is cleared.
        value = 0;
    }
    lastRestoreTime = value;
    isInit = true;
    // The state starts as Normal, so a stored count below the cap keeps the stored clock and the
    // time spent away counts.
    CheckState();
}

void EnergyManager::CheckState() {
    if (curEnergy + restoreItemNum < MAX_ENERGY) {
        // Only a change from Stop restarts the clock. Going from 5 to 4 starts a full 1800 s;
        // going on from 4 to 3 keeps the seconds already waited.
        if (energyStateEnum == EnergyAutoRestoreEnum::Stop) {
            lastRestoreTime = Now();
            SaveRestoreTime();
        }
        energyStateEnum = EnergyAutoRestoreEnum::Normal;
    } else {
        energyStateEnum = EnergyAutoRestoreEnum::Stop;
    }
}

void EnergyManager::SaveRestoreTime() const {
    Store().SetString(SAVE_KEY_ENERGY_TIME, std::to_string(lastRestoreTime));
}

int EnergyManager::GetEnergyNowNum() const { return infiniteEnergy ? -1 : curEnergy; }

void EnergyManager::AddEnergyNum(int n) {
    if (infiniteEnergy) return;
    // With 2 units, adding -3 leaves 0; with 3 units, adding 4 gives 7.
    curEnergy = std::max(curEnergy + n, 0);
    Store().SetInt(SAVE_KEY_ENERGY_NUM, curEnergy);
    CheckState();
}

void EnergyManager::SubEnergyNum(int n) { AddEnergyNum(-n); }

int64_t EnergyManager::GetEnergyLeftTime() const {
    if (infiniteEnergy || energyStateEnum != EnergyAutoRestoreEnum::Normal) return 0;
    // A unit that is overdue but not yet counted by UpdateData gives 0, not a negative time.
    return std::max<int64_t>(lastRestoreTime + RESTORE_TIME - Now(), 0);
}

std::string EnergyManager::GetEnergyRestoreMin() const { return TwoDigits(GetEnergyLeftTime() / 60); }

std::string EnergyManager::GetTicketRestoreSec() const { return TwoDigits(GetEnergyLeftTime() % 60); }

std::string EnergyManager::GetTicketLeftTimeDescribe() const {
    return GetEnergyRestoreMin() + ":" + GetTicketRestoreSec();
}

std::string EnergyManager::GetEnergyNumStr() const {
    return fmt::format("{}/{}", GetEnergyNowNum(), GetEnergyMaxNum());
}

void EnergyManager::UpdateData() {
    const int64_t now = Now();
    // With 3 units and 3700 s gone, two units fall due, 3 + 2 reaches 5 and CheckState stops the
    // loop. Longer absences give no more.
    while (energyStateEnum == EnergyAutoRestoreEnum::Normal && now - lastRestoreTime >= RESTORE_TIME) {
        restoreItemNum += ENERGY_PerUnit;
        // Not stored: the due units live in memory only, so the next start counts them again from
        // the stored clock instead of losing them.
        lastRestoreTime += RESTORE_TIME;
        CheckState();
    }
}

float EnergyManager::GetEnergyTimePercent() const {
    if (energyStateEnum != EnergyAutoRestoreEnum::Normal) return 0;
    // A clock set back before lastRestoreTime counts as 0 s gone.
    const int64_t gone = std::clamp<int64_t>(Now() - lastRestoreTime, 0, RESTORE_TIME);
    return static_cast<float>(gone) / static_cast<float>(RESTORE_TIME);
}

float EnergyManager::GetEnergyNumPercent() const {
    if (infiniteEnergy) return 1;
    return std::min(static_cast<float>(curEnergy) / static_cast<float>(MAX_ENERGY), 1.0f);
}

bool EnergyManager::CheckEnergyComplete() const { return GetItemAmount() >= MAX_ENERGY; }

}  // namespace bistro
