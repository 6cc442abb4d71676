// The level's serving streak: customers whose order was completed while their patience was in its
// second stage (or special customers at any stage) in a row. It plays the combo sounds, reports a
// new best streak to the aims and lends the digit pictures of the combo word.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/sprite.h"
#include "framework/base/timer_manager.h"

namespace bistro {

class CustomerID;

class GameComboManager : public engine::Component {
public:
    static constexpr const char* Combo_Word_Pack = "Level/Serve/ComboWord";

    int comboCount = 0;
    // Every step of every streak in the level.
    int totalComboCount = 0;
    // The best streak that has ended so far in the level.
    int maxComboCount = 0;
    // The level rule's number of waves, taken on the first frame.
    int allComboCount = 0;
    int audioCount = 0;
    // Digit pictures 0 to 9 of the combo word (set in the template).
    std::vector<engine::SpritePtr> comboWordSprite;
    TimerManager timeManager;

    // The combo rule, when a customer's last order was served or it was served the failed dish.
    void CheckCombo(CustomerID* customer);
    // "Combo" on even plays, "Yeah" on odd ones.
    void PlayeComboMusic();
    engine::SpritePtr GetComboWordSprite(int digit) const;
    void AddComboCount() {
        ++comboCount;
        ++totalComboCount;
    }
    void ResetComboCount();
    int GetComboCount() const { return comboCount; }
    int GetTotalComboCount() const { return totalComboCount; }
    int GetAllComboCount() const { return allComboCount; }
    int GetMaxComboCount() const { return comboCount > maxComboCount ? comboCount : maxComboCount; }
    // The best streak that ended (kept for the level's results).
    int GetBestComboCount() const { return GetMaxComboCount(); }
    bool IsFinish() const;
    bool IsNeedShowCombo() const { return comboCount > 0; }

protected:
    void Start() override;
    void Update() override;
};

}  // namespace bistro
