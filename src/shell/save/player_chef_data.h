// Player-data kind 2: the chefs the player owns, which of them work in the kitchen and where, and
// the dishes unlocked with their levels. Kept under three keys, each written as soon as it changes.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/utils/json.h"
#include "shell/config/chef_data.h"
#include "shell/config/food_menu_data.h"
#include "shell/save/ordered_dict.h"
#include "shell/save/player_data.h"
#include "shell/save/player_prefs_keys.h"

namespace bistro {

enum class ChefState : int { Idle = 0, Work = 1 };

// An unlocked dish at its level.
struct FoodMenuInfo {
    std::string foodRefId;
    int crtLevel = 1;
    FoodMenuDataPtr foodMenuData;

    // One level up, reported; false (logged) at the top level. Writes nothing: the caller writes
    // the dish list.
    bool UpgradeLevel();
    // The dish table has no row for the next level.
    bool IsFullLevel() const;
    // The row of the current level, or null.
    FoodMenuLevelDataPtr GetCrtFoodMenuLevelData() const;
    // Dish number + "_" + level ("7_2"): the skin that shows the dish at its level.
    std::string GetSkin() const;
    int GetFoodId() const { return foodMenuData ? foodMenuData->foodMenuId : 0; }
};

// An owned chef; a working chef stands at kitchen place 1, 2 or 3, an idle one at 0.
struct PlayerChefInfo {
    ChefState chefState = ChefState::Idle;
    ChefDataPtr chefData;
    int posIndex = 0;

    bool IsChefState(ChefState state) const { return chefState == state; }
    void SetupChefState(ChefState state) { chefState = state; }
    int GetChefStateNumber() const { return static_cast<int>(chefState); }
};

using FoodMenuInfoPtr = std::shared_ptr<FoodMenuInfo>;
using PlayerChefInfoPtr = std::shared_ptr<PlayerChefInfo>;

class ChefLoader;

// Orderings of owned chefs, as three-way comparisons (negative: a first; positive: b first).
// Working chefs before idle ones, then by chef id compared as text; two entries never compare
// equal (equal ids give 1); a missing entry sorts first.
int PlayerChefInfoJobCompare(const PlayerChefInfoPtr& a, const PlayerChefInfoPtr& b);
// A missing entry sorts first; any two present entries compare as greater (1), so it keeps no
// order of its own: never a sort predicate.
int PlayerChefInfoChooseCompare(const PlayerChefInfoPtr& a, const PlayerChefInfoPtr& b);

class PlayerChefData : public PlayerData {
public:
    // The dishes of a first run, unlocked at level 1 in this order, and the chef who works first.
    static inline const std::vector<int> First_Run_Food_Menu_Ids = {1, 2, 3, 10, 11, 12, 13, 14, 15,
                                                                    16, 17, 18, 19, 20};
    static constexpr const char* First_Chef_RefId = "chef_1";
    // The indexes of chefFlag: the first chef, and the chefs given after the first two levels.
    static constexpr int Chef_Flag_Count = 3;

    OrderedDict<std::string, FoodMenuInfoPtr> unlockFoodMenuDict;           // in unlock order
    std::map<int, std::vector<FoodMenuInfoPtr>> cookWay2UnlockFoodMenuDict;  // by cook-way number
    OrderedDict<std::string, PlayerChefInfoPtr> allPlayerChefInfo;          // in the order gained
    std::array<int, Chef_Flag_Count> chefFlag{};                            // 1: that chef was given

    // The family treats the kind as present when this key is stored.
    std::string GetPlayerDataKey() const override { return PlayerPrefsKeys::Player_Prefs_Key_ChefInfo; }
    std::vector<std::string> GetStoredKeys() const override;
    // Fourteen dishes at level 1 and chef_1 working at place 1 (each step writes its key).
    void FirstInitData() override;
    // The dish list, the flags, then the chefs.
    void ToWrite() override;
    // An absent key leaves its part empty. A stored dish or chef that its table no longer has is
    // kept as it was stored (logged) and written back, but not used in play.
    void ToRead() override;

    // ---- Dishes ----
    // A dish not in the dish table changes nothing (logged).
    void unLockOrUpgradeFoodMenu(const std::string& foodMenuRefId);
    // Unlocks at level 1 (reported) or raises an unlocked dish a level; writes the dish list.
    void unLockOrUpgradeFoodMenu(const FoodMenuDataPtr& dish);
    FoodMenuInfoPtr GetFoodMenuInfo(const std::string& foodRefId) const;
    FoodMenuInfoPtr GetFoodMenuInfo(int foodId) const;
    bool IsExistFoodMenu(const std::string& foodMenuRefId) const { return unlockFoodMenuDict.Contains(foodMenuRefId); }
    const OrderedDict<std::string, FoodMenuInfoPtr>& GetUnlockFoodMenuDict() const { return unlockFoodMenuDict; }
    const std::map<int, std::vector<FoodMenuInfoPtr>>& GetCcookWay2UnlockFoodMenuDict() const {
        return cookWay2UnlockFoodMenuDict;
    }
    // The unlocked dishes of a cook way, or null.
    const std::vector<FoodMenuInfoPtr>* GetFoodMenuInfoList(int cookWayId) const;
    void WriteUnlockFoodMenu();
    // Unlocks or raises the dishes 10 to 15, and 16 to 20, in increasing order.
    void UnlockActivityFood();
    void UnlockScenndActivityFood();

    // ---- Chefs ----
    // A chef not in the chef table changes nothing (logged as an error).
    void UnlockChef(const std::string& chefRefId, int posIndex);
    // Owned already: nothing. Otherwise owned, working when posIndex > 0; all keys written, reported.
    void UnlockChef(const ChefDataPtr& chef, int posIndex);
    // The one-time gift of a chef at index 0 to 2: it works at place index + 1.
    void UnlockChefByFirst(const std::string& chefRefId, int chefIndex);
    void WriteChefFlag();
    bool IsUnlockChef(const std::string& chefRefId) const { return allPlayerChefInfo.Contains(chefRefId); }
    // "chef_" + chefId, or null.
    PlayerChefInfoPtr GetPlayerChefInfo(int chefId) const;
    // The owned chef of that id, or null.
    PlayerChefInfoPtr GetPlayerChefInfo(const std::string& chefRefId) const;
    const OrderedDict<std::string, PlayerChefInfoPtr>& GetAllPlayerChefInfo() const { return allPlayerChefInfo; }
    bool IsOnlyOneChef() const { return allPlayerChefInfo.size() == 1; }
    // A new list of the chefs in that state; working chefs by place.
    std::vector<PlayerChefInfoPtr> GetPlayerChefInfo(ChefState state) const;
    std::vector<PlayerChefInfoPtr> GetWorkChef(int /*levelType*/) const { return GetPlayerChefInfo(ChefState::Work); }
    int GetChefStateCount(ChefState state) const;
    bool IsExistChefState(ChefState state) const { return GetChefStateCount(state) > 0; }
    // Puts the chef to work while at most two chefs work (nothing is written).
    void CheckNewChefState(const PlayerChefInfoPtr& chef) const;
    // The activity's kitchen: chef_9, chef_10 and chef_11 working at places 1, 2 and 3, made from
    // the chef table and not owned; a chef the table lacks is left out (logged).
    static std::vector<PlayerChefInfoPtr> GetActivityChefInfo();
    // One working entry of the chef at that place, not owned, or null (logged) when the table
    // lacks the chef.
    static PlayerChefInfoPtr CreatActivityChefInfo(const ChefLoader* loader, const std::string& chefRefId,
                                                   int posIndex);

private:
    void EnsureAWorkingChef();
    void FileFoodMenu(const FoodMenuInfoPtr& info);

    // Stored entries whose dish or chef the tables do not know, kept to be written back.
    std::vector<Json> keptFoodMenuEntries;
    std::vector<Json> keptChefEntries;
};

}  // namespace bistro
