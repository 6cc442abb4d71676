// The model of the outfit menu: the outfits of the character shown (those nothing unlocks are every
// player's and are unlocked as the list is built), the selected outfit and the preview's animation;
// an unlock, a wear and a take-off change the player's outfit record and save it at once.
#pragma once

#include <string>
#include <vector>

#include "framework/mvc/mvc_model.h"

namespace bistro {

class SuiteMenuOutputData;
class PlayerSuiteData;

class SuiteMenuModel : public MVCModel {
public:
    // The waiters' animations the preview picks from.
    std::vector<std::string> animationList = {"Order", "Sleep", "Idle2", "Walk", "Welcome"};

    std::unique_ptr<MVCOutputData> ProcessInputData(const MVCInputData* input) override;
    void ProcessMessage(const std::string& message, const std::string& parameter) override;

    // The list of the character shown, from the outfit table and the player's record.
    void UpdateData(SuiteMenuOutputData& output) const;
    // The index of the outfit in the list, -1 when it is not there.
    static int FindSuitInList(const SuiteMenuOutputData& output, const std::string& refId);

private:
    void OnTurn(int character);
    void OnClickSuite(const std::string& cell);
    void OnUnlock(const std::string& refId);
    void OnEquip();
    void OnUnequip();
    void Wear(SuiteMenuOutputData& output, const std::string& refId) const;
    std::string RandomAnimation() const;
    static PlayerSuiteData* Suites();
};

}  // namespace bistro
