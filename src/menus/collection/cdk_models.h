// The model of the gift-code and invitation window: builds the window's state from the account
// record, has the record register the account or load its invitation progress, and passes the
// player's claims, gift codes and friend's codes to the record. One request at a time: while a
// post to the game's server is unanswered, a claim or a code sent meanwhile is ignored.
#pragma once

#include <memory>
#include <string>

#include "framework/mvc/mvc_model.h"
#include "menus/collection/cdk_data.h"

namespace bistro {

class PlayerUserData;

class CDKModels : public MVCModel {
public:
    // The next opening shows the exchange page (the outfit menu's redeem button).
    bool showExchangePage = false;

    std::unique_ptr<MVCOutputData> ProcessInputData(const MVCInputData* input) override;
    void ProcessMessage(const std::string& message, const std::string& parameter) override;

    CDKOutputData* Output() const { return MVCModel::Output<CDKOutputData>(); }
    // The bar's fill for a progress of 0 to 7 (held into that range).
    static float BarFill(int progress);
    // A request of the window is waiting for the server's answer.
    static bool RequestPending();

private:
    static PlayerUserData* Account();
};

}  // namespace bistro
