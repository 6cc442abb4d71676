/*
 * Builds the window's record from the player's account and routes the window's messages. Opening
 * copies the account's values and at once asks the server for fresh ones; the answers come back as
 * messages that copy the account's values into the record again. Claims and codes go out through
 * the account, behind one shared check for an unanswered post.
 */
#include "menus/collection/cdk_models.h"

#include <algorithm>

#include "engine/core/log.h"
#include "menus/collection/cdk_data.h"
#include "platform/web/web_manager.h"
#include "shell/game_manager.h"
#include "shell/save/player_user_data.h"

namespace bistro {

namespace {

// Indexed by friend count, so it needs an entry for 0 and for each count up to the maximum: 2
// friends fill the bar to 0.55, 7 fill it whole.
constexpr float Bar_Fill[CDKOutputData::Max_Shown_Progress + 1] = {0, 0.4f, 0.55f, 0.7f, 0.8f, 0.86f, 0.92f, 1};

// Keeps the count a valid index into Bar_Fill: 12 becomes 7 and -1 becomes 0.
int ShownProgress(int progress) { return std::clamp(progress, 0, CDKOutputData::Max_Shown_Progress); }

}  // namespace

PlayerUserData* CDKModels::Account() {
    GameManager* core = GameManager::instance.get();
    return core ? core->GetPlayerUserData() : nullptr;
}

float CDKModels::BarFill(int progress) { return Bar_Fill[ShownProgress(progress)]; }

bool CDKModels::RequestPending() {
    WebManager* web = WebManager::instance.get();
    return web && web->pendingPosts() > 0;
}

std::unique_ptr<MVCOutputData> CDKModels::ProcessInputData(const MVCInputData*) {
    auto out = std::make_unique<CDKOutputData>();
    out->page = showExchangePage ? CDKOutputData::Exchange_Page : CDKOutputData::Share_Page;
    // The request holds for one opening; left set, later openings would start on the exchange page
    // too.
    showExchangePage = false;
    PlayerUserData* account = Account();
    if (!account) {
        engine::Log::Error("CDKModels: no account record; the window shows an unregistered account");
        return out;
    }
    out->userid = account->GetUserID();
    out->inviteCode = account->GetInviteCode();
    out->inviteProgress = ShownProgress(account->GetInviteProgress());
    out->hasGotReward = {account->HasGotReward1(), account->HasGotReward2(), account->HasGotReward3()};
    out->hasGotInvitedReward = account->HasGotInvitedReward();
    // An account without an id has no progress to load, so it registers first.
    if (out->userid == PlayerUserData::No_User_Id) account->Register();
    else account->LoadInviteProgress();
    return out;
}

void CDKModels::ProcessMessage(const std::string& message, const std::string& parameter) {
    CDKOutputData* out = Output();
    PlayerUserData* account = Account();
    if (message == CDKMessage::ShowExchangePage) {
        // Needs no record, so it works before the window has first been shown.
        showExchangePage = true;
    } else if (message == CDKMessage::ChangePage) {
        if (!out) return;
        // Only the text "2" selects the exchange page; anything else, an empty parameter included,
        // falls back to the share page.
        out->page = parameter == std::to_string(CDKOutputData::Exchange_Page) ? CDKOutputData::Exchange_Page
                                                                             : CDKOutputData::Share_Page;
    } else if (message == CDKMessage::LoadInviteProgress) {
        if (!out || !account) return;
        out->inviteProgress = ShownProgress(account->GetInviteProgress());
        // The same answer brought the tiers taken: the window shows them as the server has them.
        out->hasGotReward = {account->HasGotReward1(), account->HasGotReward2(), account->HasGotReward3()};
    } else if (message == CDKMessage::GetRewardDone) {
        if (!out || !account) return;
        out->hasGotReward = {account->HasGotReward1(), account->HasGotReward2(), account->HasGotReward3()};
    } else if (message == CDKMessage::GetReward || message == CDKMessage::PostCDK ||
               message == CDKMessage::PostInvitationCode) {
        if (!account) return;
        if (RequestPending()) {
            engine::Log::Debug("CDKModels: {} while the server has not answered yet; ignored", message);
            return;
        }
        if (message == CDKMessage::GetReward) account->GetReward();
        else if (message == CDKMessage::PostCDK) account->PostCDK(parameter);
        else account->PostInvitationCode(parameter);
    }
}

}  // namespace bistro
