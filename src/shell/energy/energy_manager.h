// The energy (stamina, shown as hearts) that levels would cost to start. In this game energy is
// unlimited: IsInfiniteY holds, the bar shows "∞", a level costs nothing and the refill window
// stays closed. The counted model (at most 5 units, one more every 1800 s of the device's local
// clock, kept under two raw keys) stays behind it, idle; it runs only while infiniteEnergy is
// switched off (tests).
#pragma once

#include <cstdint>
#include <string>

#include "framework/base/base_singleton.h"

namespace bistro {

enum class EnergyAutoRestoreEnum : int {
    Normal = 0,  // the refill clock runs
    Stop = 1,    // the refill clock is stopped (full)
};

class EnergyManager : public BaseSingleton<EnergyManager> {
public:
    static constexpr int MAX_ENERGY = 5;
    static constexpr int64_t RESTORE_TIME = 1800;
    static constexpr int ENERGY_PerUnit = 1;
    // Raw keys, shared by every account on the device.
    static constexpr const char* SAVE_KEY_ENERGY_NUM = "SAVE_KEY_ENERGY_NUM";
    static constexpr const char* SAVE_KEY_ENERGY_TIME = "SAVE_KEY_ENERGY_TIME";
    // What the bar shows for the count while energy is unlimited.
    static constexpr const char* Infinite_Text = "∞";

    // The one manager, made and initialised (stored values read) on first use.
    static EnergyManager* Instance();

    // Energy is unlimited: always true in this game. False runs the counted model.
    bool infiniteEnergy = true;

    int curEnergy = MAX_ENERGY;
    // Clock value (local seconds since 1970) at which the current refill unit started.
    int64_t lastRestoreTime = 0;
    bool isInit = false;
    EnergyAutoRestoreEnum energyStateEnum = EnergyAutoRestoreEnum::Normal;
    // Units a refill pass found due and that are not yet added.
    int restoreItemNum = 0;

    // Reads the count and the refill clock from the store, then sets the refill state.
    void Init();
    bool IsInit() const { return isInit; }
    bool IsInfiniteY() const { return infiniteEnergy; }

    // -1 while unlimited.
    int GetEnergyNowNum() const;
    int GetEnergyMaxNum() const { return MAX_ENERGY; }
    // Count ± n, not below 0 (no cap), stored, refill state updated; nothing while unlimited.
    void AddEnergyNum(int n);
    void SubEnergyNum(int n);
    // Seconds until the next unit; 0 while unlimited or full.
    int64_t GetEnergyLeftTime() const;
    // The left time's whole minutes and remaining seconds, two digits each ("07"), and both joined
    // by ":".
    std::string GetEnergyRestoreMin() const;
    std::string GetTicketRestoreSec() const;
    std::string GetTicketLeftTimeDescribe() const;
    // "count/5" ("-1/5" while unlimited).
    std::string GetEnergyNumStr() const;

    // A refill pass: one unit due for every full RESTORE_TIME since lastRestoreTime while the state
    // stays Normal, the clock moving on by RESTORE_TIME each time. Nothing in the game runs it.
    void UpdateData();
    // Share of the current unit's refill time gone: min(now - last, 1800) / 1800; 0 when stopped.
    float GetEnergyTimePercent() const;
    // min(count / 5, 1); 1 while unlimited.
    float GetEnergyNumPercent() const;
    // The count with the due units reaches the cap.
    bool CheckEnergyComplete() const;
    int GetItemAmount() const { return curEnergy + restoreItemNum; }
    int GetRestoreItemDicItemAmount() const { return restoreItemNum; }

    // The energy clock: whole local seconds since 1970-01-01 00:00 on the device.
    static int64_t Now();

private:
    friend class BaseSingleton<EnergyManager>;
    EnergyManager() = default;

    // Normal while count + due units is below the cap (a change from Stop restarts the clock at
    // now, stored); Stop otherwise.
    void CheckState();
    void SaveRestoreTime() const;
};

}  // namespace bistro
