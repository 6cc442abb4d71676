// Player-data kind 6: the waiters' outfits the player owns and the one each of the two waiters
// wears. The outfit menu sets the worn ids directly and then writes the kind; the level dresses the
// waiters from them and adds up the owned outfits' bonuses.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "framework/utils/json.h"
#include "shell/save/player_data.h"

namespace bistro {

class PlayerSuiteData : public PlayerData {
public:
    // Owning exactly this many outfits is the condition of "achievement_31".
    static constexpr int Pudding_Skin_Count = 8;

    // The hub's all-outfits check (PassCenter::CheckPuddingSkinAchieve), run after every new
    // outfit; wired by its owner. Left empty, a new outfit only writes a debug line about it.
    static inline std::function<void()> checkPuddingSkinAchieve;

    // Owned outfit ids ("skinSuite_3"), in the order gained.
    std::vector<std::string> unlockedSuiteList;
    // The outfit the first and the second waiter wear; "" for none.
    std::string equippedSuite_1;
    std::string equippedSuite_2;

    PlayerSuiteData() = default;

    std::string GetPlayerDataKey() const override;
    // Nothing owned or worn; written at once.
    void FirstInitData() override;
    // {"equippedSuite_1", "equippedSuite_2", "list"}.
    void ToWrite() override;
    // An absent text leaves the kind as it is; all three members are required.
    void ToRead() override;

    // A new outfit is appended and written, then the all-outfits check runs; an owned one changes
    // nothing.
    void UnlockSuite(const std::string& suiteRefId);
    bool isUnlockSuite(const std::string& suiteRefId) const;
    const std::vector<std::string>& GetUnlockedSuiteList() const { return unlockedSuiteList; }
    // Exactly Pudding_Skin_Count outfits are owned.
    bool isUnlockPuddingSkin() const;
    // The sum of addRate over the owned outfits whose row has a bonus of that kind (single
    // precision); outfits without a row or a bonus add nothing.
    float GetSuiteBuff(int buffKind) const;

    Json ToJson() const;
};

}  // namespace bistro
