// Player-data kind 5: how far the player got through the scripted tutorials, and two one-time
// hints (the first fever stage, the rabbit tip). Which tutorials start at all depends on it.
#pragma once

#include <string>

#include "framework/utils/json.h"
#include "shell/save/player_data.h"

namespace bistro {

class PlayerTutorialData : public PlayerData {
public:
    // 0 none, 1 first level done, 2 second level done, 3 wheel cooking done, 4 all done.
    int tutorialProgress = 0;
    // 1 once the first fever stage has ended.
    int hasEnterTheFever = 0;
    // 1 once the rabbit tip has been dismissed.
    int hasShowRabbitTip = 0;

    PlayerTutorialData() = default;

    std::string GetPlayerDataKey() const override;
    // Nothing: the three values stay 0.
    void FirstInitData() override {}
    // {"tutorialProgress", "hasEnterTheFever", "hasShowRabbitTip"}, integers.
    void ToWrite() override;
    // A missing or empty text leaves the values as they are; a missing member reads 0, a present
    // one must hold a whole number.
    void ToRead() override;

    Json ToJson() const;

    // The steps' writes. Progress only moves forward: a value at or below the saved one changes
    // nothing (replaying level 1-1 never lowers a later progress). Each answers whether it changed
    // the data, which is then written at once.
    bool RaiseProgress(int progress);
    // Moves progress to `progress` only when it is exactly `from` (the wheel-cooking step moves it
    // from the second level's end only).
    bool RaiseProgressFrom(int from, int progress);
    // The two one-time hints: 0 to 1, never back.
    bool MarkFeverEntered();
    bool MarkRabbitTipShown();
};

}  // namespace bistro
