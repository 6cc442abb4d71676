// Player-data kind 4: the level progress. Which levels are open (in opening order), how often each
// was played to its end and which of its aims were ever finished (its stars), the kitchen devices'
// levels, which hub buttons are open, and the level the player has chosen to play.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "shell/config/generation_data.h"
#include "shell/config/pass_data.h"
#include "shell/config/pass_level_data.h"
#include "shell/save/ordered_dict.h"
#include "shell/save/player_data.h"
#include "shell/save/player_prefs_keys.h"

namespace bistro {

// The hub buttons, by bit index in passButtonsState.
enum class ButtonsIndex : int { Scene = 1, Collection = 2, Shop = 3, Cook = 4, Start = 5 };

// One open level.
struct PlayerPassInfo {
    std::string levelDataRefId;
    int times = 0;                           // plays to the end
    std::vector<uint8_t> finishAimTypeList;  // each aim type at most once, in the order finished
    PassLevelDataPtr passLevelData;          // null when the catalogue does not have the level

    int GetFinishAimTypeCount() const { return static_cast<int>(finishAimTypeList.size()); }
    bool IsFinished(uint8_t aimType) const;
    // Adds an aim type not yet there; writes nothing (the end of a level saves everything).
    void AddFinishAimType(uint8_t aimType);
    // The level's month has that type; false for a level the catalogue does not have.
    bool IsLevelType(LevelType type) const;
    bool IsActivityPass() const { return IsLevelType(LevelType::Activity); }
    void AddTimes() { ++times; }
};

using PlayerPassInfoPtr = std::shared_ptr<PlayerPassInfo>;

class PlayerPassData : public PlayerData {
public:
    static constexpr const char* Pass_1_1 = "pass_1_1";
    static constexpr const char* Pass_1_15 = "pass_1_15";
    static constexpr const char* Activity_1_1 = "activity_1_1";
    // A first run opens only the Start button.
    static constexpr int First_Run_Buttons_State = 1 << static_cast<int>(ButtonsIndex::Start);

    // ---- The chosen level (memory only) ----
    LevelType levelType = LevelType::Basic;
    int month = 1;          // of the basic levels
    int activityMonth = 1;  // of the activity levels
    int passLevel = 1;      // the day

    OrderedDict<std::string, PlayerPassInfoPtr> openPassLevelDict;  // in opening order
    int passButtonsState = 0;
    OrderedDict<std::string, int> deviceLevel;  // device refId -> level; 0 locked
    // Memory only: index 0 basic, 1 activity: a star-gate animation is due on the level map.
    std::array<bool, 2> lockStarAnimationArray{false, false};
    // Memory only: the opening of the activity levels is due to be shown.
    bool lockActivityAnimation = false;

    std::string GetPlayerDataKey() const override { return PlayerPrefsKeys::Player_Prefs_Key_Pass; }
    // Opens "pass_1_1" (not saved at once), only the Start button, every device of the scene table
    // at level 0.
    void FirstInitData() override;
    void ToWrite() override;
    // An absent text changes nothing. "openPassLevel" is required; "passButtonsState" and
    // "deviceLevel", which older saves may lack, read as 0 and none. A level the catalogue no
    // longer has is kept (written back, counted for no type).
    void ToRead() override;

    // ---- Chosen level ----
    void SetSelectPassData(LevelType type, int month, int passLevel);
    void SetupCrtMonth(LevelType type, int month);
    int GetCrtMonth() const { return levelType == LevelType::Activity ? activityMonth : month; }
    // The catalogue month, and its level of day passLevel; null when the catalogue has none.
    PassDataPtr GetSelectPassData() const;
    PassLevelDataPtr GetSelectPassLevelData() const;

    // ---- Levels ----
    // Opens a level (at the end of the order). Every level but the two starting levels saves all
    // player data at once. Reported as an unlock.
    void AddPassLevelRefId(const std::string& passLevelRefId);
    // One more play to the end of an open level; saves all player data.
    void UpdatePassLevelRefId(const std::string& passLevelRefId);
    bool IsOpenPassLevel(const std::string& passLevelRefId) const { return openPassLevelDict.Contains(passLevelRefId); }
    PlayerPassInfoPtr GetPlayerPassInfo(const std::string& passLevelRefId) const;
    bool IsPlayedPass(const std::string& passLevelRefId) const;
    // The last-opened level of the type, or null.
    PlayerPassInfoPtr GetLastestPassInfo(LevelType type) const;
    // The stars of a type: finished aim types summed over its open levels.
    int GetTotalFinishAimTypeCount(LevelType type) const;

    // ---- Hub buttons ----
    bool IsButtonOpened(ButtonsIndex index) const;
    // Sets the bit and writes the kind.
    void OpenButton(ButtonsIndex index);

    // ---- Kitchen devices ----
    // A locked device goes to level 1: written, badges "Restaurant" and the device, the hub's
    // notice, reported.
    void UnlockDevice(const std::string& refId);
    // An unlocked device goes one level up (written, reported); a locked device, or one at the
    // scene table's top level, does nothing.
    void UpgradeDevice(const std::string& refId);
    bool IsDeviceUnlocked(const std::string& refId) const { return GetDeviceLevel(refId) > 0; }
    int GetDeviceLevel(const std::string& refId) const;

    // ---- One-time animations ----
    bool IsNeedLockStarAnimation(LevelType type) const { return lockStarAnimationArray[StarIndex(type)]; }
    void SetLockStarAnimation(LevelType type, bool isShow) { lockStarAnimationArray[StarIndex(type)] = isShow; }
    bool IsNeedLockActiveAnimation() const { return lockActivityAnimation; }
    void SetLockActivityAnimation(bool isShow) { lockActivityAnimation = isShow; }

private:
    static std::size_t StarIndex(LevelType type) { return type == LevelType::Activity ? 1 : 0; }
};

}  // namespace bistro
