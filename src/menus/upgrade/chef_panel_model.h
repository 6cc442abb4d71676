// The model of the chef tab: builds the tab's record from the chef table and the player's chefs,
// unlocks a bought chef, chooses the working slot to exchange and exchanges a working chef for an
// owned idle one.
#pragma once

#include "framework/mvc/mvc_model.h"

namespace bistro {

class ChefPanelOutputData;
class PlayerChefData;

class ChefPanelModel : public MVCModel {
public:
    std::unique_ptr<MVCOutputData> ProcessInputData(const MVCInputData* input) override;
    void ProcessMessage(const std::string& message, const std::string& parameter) override;

    // The working chefs into their slots again, then the grid's chefs: every chef not at work
    // (with inlcudeNotGetChef) or only the owned idle ones (without).
    void UpdateData(ChefPanelOutputData& output, bool inlcudeNotGetChef) const;

private:
    void OnBuyChef(const std::string& chefRefId);
    void OnEquippedChefClicked(const std::string& slot);
    void OnExchangeChef(const std::string& parameter);
    static PlayerChefData* Chefs();
};

}  // namespace bistro
