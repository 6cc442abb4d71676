/*
 * Holds the player's web account record and runs its requests to the server: registration, invite
 * progress, invite rewards, redeem codes and invitation codes. A load without a stored record
 * registers the player; the answer is stored and read back through ToRead, which sets userid, and
 * until then LoadInviteProgress and GetReward return at once. JSON answers are checked in full
 * before a field changes, then the record is written and the gift window is told. Every callback
 * first asks Gone whether the data it belongs to is still alive.
 */
#include "shell/save/player_user_data.h"

#include <algorithm>
#include <exception>
#include <optional>
#include <utility>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/text/utf8.h"
#include "framework/mvc/mvc_controller.h"
#include "framework/popup/pop_up_window.h"
#include "framework/utils/common_utils.h"
#include "framework/utils/my_json_utils.h"
#include "platform/web/web_manager.h"
#include "shell/loading/loading.h"
#include "shell/save/player_prefs_keys.h"

namespace bistro {

namespace {

// The account record as the server sends it and the kind stores it.
struct UserRecord {
    int userid = PlayerUserData::No_User_Id;
    std::string inviteCode;
    int inviteProgress = 0;
    int hasGotReward_1 = 0;
    int hasGotReward_2 = 0;
    int hasGotReward_3 = 0;
    int hasGotInvitedReward = 0;
    int hasShowRateTip = 0;
};

// Strict: every member but "hasShowRateTip" is required.
UserRecord ReadRecord(const Json& json) {
    // Filled as a local and returned whole, so a throw on a required member leaves the caller's
    // data as it was. Register also calls this purely as a check and drops the result.
    UserRecord r;
    r.userid = MyJsonUtils::readInt(json, "userid");
    r.inviteCode = MyJsonUtils::readString(json, "inviteCode");
    r.inviteProgress = MyJsonUtils::readInt(json, "inviteProgress");
    r.hasGotReward_1 = MyJsonUtils::readInt(json, "hasGotReward_1");
    r.hasGotReward_2 = MyJsonUtils::readInt(json, "hasGotReward_2");
    r.hasGotReward_3 = MyJsonUtils::readInt(json, "hasGotReward_3");
    r.hasGotInvitedReward = MyJsonUtils::readInt(json, "hasGotInvitedReward");
    r.hasShowRateTip = MyJsonUtils::readData<int>(json, "hasShowRateTip");
    return r;
}

// The three reward flags on their own, for the inviteProgress and getReward answers, which are not
// read as a full account record.
struct TierFlags {
    int r1 = 0, r2 = 0, r3 = 0;
};

TierFlags ReadTiers(const Json& json) {
    TierFlags t;
    t.r1 = MyJsonUtils::readInt(json, "hasGotReward_1");
    t.r2 = MyJsonUtils::readInt(json, "hasGotReward_2");
    t.r3 = MyJsonUtils::readInt(json, "hasGotReward_3");
    return t;
}

// The answer as a JSON object; none (logged, naming the request) when it is not one.
std::optional<Json> AnswerObject(const std::string& answer, const char* request) {
    // With exceptions switched off, malformed text gives a discarded value instead of a throw.
    // Text such as "abc" and valid JSON such as [1] therefore end in the same branch, and the log
    // names only the length of the answer.
    Json json = Json::parse(answer, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        engine::Log::Error(
            "PlayerUserData: the web server's answer to {} is not a JSON object ({} characters); "
            "nothing is changed",
            request, answer.size());
        return std::nullopt;
    }
    return json;
}

void LogBadField(const char* request, const std::exception& e) {
    engine::Log::Error("PlayerUserData: the web server's answer to {} cannot be used ({}); nothing is changed", request,
                       e.what());
}

void Tell(const char* message, const std::string& parameter) {
    // The window is looked up for each message, because an answer can arrive when none is open or
    // none was wired. The message is then dropped with a debug line; fields already changed and
    // written stay so.
    MVCController* controller = PlayerUserData::giftCodeController ? PlayerUserData::giftCodeController() : nullptr;
    if (!controller) {
        engine::Log::Debug("PlayerUserData: no gift window to tell {}", message);
        return;
    }
    controller->HandleMessage(message, parameter);
}

void Show(const char* textId) {
    if (PopUpWindow* box = PopUpWindow::GetInstance())
        box->ShowConfirmWindow(textId);
    else
        engine::Log::Warning("PlayerUserData: no message box to show {}", textId);
}

void ShowBusy() {
    if (Loading* overlay = Loading::GetInstance()) overlay->ShowLoading();
}

bool Gone(const std::weak_ptr<char>& life, const char* request) {
    // The callbacks hold a weak reference next to a plain this pointer. Once the reference has
    // expired, this must not be used, so the test has to come before any access to a member.
    if (!life.expired()) return false;
    engine::Log::Debug("PlayerUserData: the answer to {} came after the player data was reloaded; dropped", request);
    return true;
}

}  // namespace

std::string PlayerUserData::GetPlayerDataKey() const { return PlayerPrefsKeys::Player_Prefs_Key_User; }

// There are no local defaults to save: the first record comes from the server.
void PlayerUserData::FirstInitData() { Register(); }

Json PlayerUserData::ToJson() const {
    Json json = Json::object();
    json["userid"] = userid;
    json["inviteCode"] = inviteCode;
    json["inviteProgress"] = inviteProgress;
    json["hasGotReward_1"] = hasGotReward_1;
    json["hasGotReward_2"] = hasGotReward_2;
    json["hasGotReward_3"] = hasGotReward_3;
    json["hasGotInvitedReward"] = hasGotInvitedReward;
    json["hasShowRateTip"] = hasShowRateTip;
    return json;
}

void PlayerUserData::ToWrite() {
    // Without an account nothing is stored, so the record stays absent and the next ToRead finds
    // none and registers again.
    if (userid == No_User_Id) return;
    SaveStoredRecord(PlayerPrefsKeys::Player_Prefs_Key_User, ToJson());
}

void PlayerUserData::MarkRateTipShown() {
    hasShowRateTip = 1;
    // Saved under its own key because ToWrite stores nothing while there is no account.
    CommonUtils::SavePlayerDataInt(PlayerPrefsKeys::Player_Prefs_Key_RateTip, 1);
    ToWrite();
}

void PlayerUserData::ToRead() {
    const std::string key = PlayerPrefsKeys::Player_Prefs_Key_User;
    // The device's copy of the rate flag holds without an account too.
    const bool rateTipOnDevice = CommonUtils::GetPlayerDataInt(PlayerPrefsKeys::Player_Prefs_Key_RateTip) == 1;
    // Set before the record is looked up, so the flag also holds on the path that returns early to
    // register.
    if (rateTipOnDevice) hasShowRateTip = 1;
    std::optional<Json> json = ReadStoredJson(key);
    if (!json) {
        Register();
        return;
    }
    if (!json->is_object())
        throw PlayerDataTextError(key, fmt::format("the text stored under \"{}\" is not a JSON object", key));
    // Read into a local first: if a required member is missing, the throw comes before any account
    // field has changed.
    UserRecord r = ReadRecord(*json);
    userid = r.userid;
    inviteCode = std::move(r.inviteCode);
    inviteProgress = r.inviteProgress;
    hasGotReward_1 = r.hasGotReward_1;
    hasGotReward_2 = r.hasGotReward_2;
    hasGotReward_3 = r.hasGotReward_3;
    hasGotInvitedReward = r.hasGotInvitedReward;
    // The device's flag wins over the record: 1 on the device and 0 in the record gives 1. Without
    // a flag on the device the record decides.
    hasShowRateTip = rateTipOnDevice ? 1 : r.hasShowRateTip;
}

// ---- Requests ----

void PlayerUserData::Register() {
    // FirstInitData and ToRead can both ask for a registration; while one is under way, further
    // calls do nothing. Both callbacks clear the mark, so a failed attempt can be repeated.
    if (doingRegister) return;
    doingRegister = true;
    WebManager::GetInstance()->Post(
        Cmd_Friend, Sub_Register, {{"none", "none"}},
        [this, life = Life()](const std::string& answer) {
            if (Gone(life, "register")) return;
            // Cleared before the answer is judged, so that a refused or unusable answer does not
            // block a later attempt.
            doingRegister = false;
            if (answer == Answer_False) return;
            std::optional<Json> json = AnswerObject(answer, "register");
            if (!json) return;
            try {
                (void)ReadRecord(*json);
            } catch (const std::exception& e) {
                LogBadField("register", e);
                return;
            }
            if (userid != No_User_Id) {
                // An account is already known: a second one must not replace its progress.
                engine::Log::Warning("PlayerUserData: a registration answer came for a registered account; ignored");
                return;
            }
            // The record is checked above before it is stored, so a bad answer never becomes the
            // saved text. Reading it back through ToRead fills the fields the same way as a normal
            // load and keeps the device's rate flag.
            CommonUtils::SavePlayerData(PlayerPrefsKeys::Player_Prefs_Key_User, ToStoredText(*json));
            ToRead();
        },
        [this, life = Life()] {
            if (Gone(life, "register")) return;
            doingRegister = false;
        });
}

void PlayerUserData::LoadInviteProgress() {
    if (userid == No_User_Id) return;
    WebManager::GetInstance()->Post(Cmd_Friend, Sub_InviteProgress, {{"id", std::to_string(userid)}},
                                    [this, life = Life()](const std::string& answer) {
                                        // The lifetime test stands first, and a plain refusal ends
                                        // quietly. No failure callback is passed either, so this
                                        // refresh shows no message of its own.
                                        if (Gone(life, "inviteProgress") || answer == Answer_False) return;
                                        std::optional<Json> json = AnswerObject(answer, "inviteProgress");
                                        if (!json) return;
                                        int progress = 0;
                                        TierFlags tiers;
                                        try {
                                            progress = MyJsonUtils::readInt(*json, "inviteProgress");
                                            tiers = ReadTiers(*json);
                                        } catch (const std::exception& e) {
                                            LogBadField("inviteProgress", e);
                                            return;
                                        }
                                        // Progress and flags change together, after all four
                                        // values were read; the gift window is told last, when the
                                        // fields and the stored record are up to date.
                                        inviteProgress = progress;
                                        hasGotReward_1 = tiers.r1;
                                        hasGotReward_2 = tiers.r2;
                                        hasGotReward_3 = tiers.r3;
                                        ToWrite();
                                        Tell(Msg_LoadInviteProgress, "");
                                    });
}

// Picks the reward index for the highest tier the progress has reached, depending on which tiers
// were already taken; 0 means nothing to collect. The tiers are tested from the top down, because
// a progress that reaches the third also passes the lower two limits.
int PlayerUserData::GetRewardIndex(int progress, bool got1, bool got2, bool got3) {
    if (progress >= Tier_3_Invites) {
        if (got3) return 0;
        // At the third tier, got2 gives 3 whatever got1 says; only got1 gives 5; neither gives 6.
        return got2 ? 3 : (got1 ? 5 : 6);
    }
    if (progress >= Tier_2_Invites) {
        if (got2) return 0;
        // At the second tier, 2 is for a player who already took the first reward and 4 for one
        // who took neither.
        return got1 ? 2 : 4;
    }
    if (progress >= Tier_1_Invites) return got1 ? 0 : 1;
    return 0;
}

void PlayerUserData::GetReward() {
    if (userid == No_User_Id) return;
    const int index = GetRewardIndex(inviteProgress, HasGotReward1(), HasGotReward2(), HasGotReward3());
    if (index == 0) {
        Show(Text_No_Reward);
        return;
    }
    // The callback captures the local index as well, since it sets this member back to 0 before
    // the index is passed on to the gift window.
    rewardIndex = index;
    ShowBusy();
    WebManager::GetInstance()->Post(
        Cmd_Friend, Sub_GetReward, {{"id", std::to_string(userid)}, {"index", std::to_string(index)}},
        [this, life = Life(), index](const std::string& answer) {
            if (Gone(life, "getReward")) return;
            rewardIndex = 0;
            if (answer == Answer_False) return;
            std::optional<Json> json = AnswerObject(answer, "getReward");
            TierFlags tiers;
            try {
                // A missing object is turned into an exception so that it shares the handler with
                // a bad field: both show the network message and change nothing.
                if (!json) throw PlayerDataTextError("getReward", "not a JSON object");
                tiers = ReadTiers(*json);
            } catch (const std::exception& e) {
                // Logged only when there was an object, because AnswerObject has already logged
                // the other case.
                if (json) LogBadField("getReward", e);
                Show(Text_Network_Error);
                return;
            }
            // The flags are taken from the server's answer, not worked out from the index, so one
            // answer can mark several tiers.
            hasGotReward_1 = tiers.r1;
            hasGotReward_2 = tiers.r2;
            hasGotReward_3 = tiers.r3;
            ToWrite();
            Tell(Msg_GetRewardDone, std::to_string(index));
        },
        [life = Life()] {
            if (!Gone(life, "getReward")) Show(Text_Network_Error);
        });
}

bool PlayerUserData::IsCdkForm(std::string_view cdk) {
    // Plain ASCII ranges, independent of the locale. The length is in bytes, and a byte of a
    // multi-byte UTF-8 character fails the range test, so such text is refused before any request.
    return cdk.size() == Cdk_Length && std::all_of(cdk.begin(), cdk.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
           });
}

bool PlayerUserData::IsRewardCode(std::string_view answer) {
    // The empty test must come first, since front() on an empty view is undefined. Only the first
    // character is looked at: "1" and "7" pass, "0" and "8" do not.
    return !answer.empty() && answer.front() >= '1' && answer.front() <= '7';
}

void PlayerUserData::PostCDK(const std::string& cdk) {
    if (cdk.empty()) {
        Show(Text_Redeem_Code_Empty);
        return;
    }
    // Checked locally, so a code of the wrong form costs no request; the gift window gets the same
    // Answer_False text that the server uses for a refusal.
    if (!IsCdkForm(cdk)) {
        Show(Text_Cdk_Error);
        Tell(Msg_PostCDKDone, Answer_False);
        return;
    }
    ShowBusy();
    WebManager::GetInstance()->Post(
        Cmd_Cdk, "", {{"cdk", cdk}},
        [life = Life()](const std::string& answer) {
            // This callback captures only the lifetime mark and not this: it changes no field, and
            // the reward code goes on to the gift window.
            if (Gone(life, "cdk")) return;
            if (answer == Answer_False) {
                Show(Text_Cdk_Invalid);
                return;
            }
            if (!IsRewardCode(answer)) {
                // Nothing could be granted for it; the player may try the code again.
                engine::Log::Error(
                    "PlayerUserData: the web server's answer to cdk is not a reward code ({} characters)",
                    answer.size());
                Show(Text_Network_Error);
                return;
            }
            Tell(Msg_PostCDKDone, answer);
        },
        [life = Life()] {
            if (!Gone(life, "cdk")) Show(Text_Network_Error);
        });
}

void PlayerUserData::PostInvitationCode(const std::string& invitationCode) {
    if (invitationCode.empty()) {
        Show(Text_Invitation_Code_Empty);
        Tell(Msg_PostInvitationCodeDone, Answer_False);
        return;
    }
    // Counted in characters: a code of two Chinese characters is six bytes but still too short.
    if (invitationCode == inviteCode || engine::Utf16Length(invitationCode) <= Min_Invitation_Code_Length) {
        Show(Text_Invitation_Code_Invalid);
        Tell(Msg_PostInvitationCodeDone, Answer_False);
        return;
    }
    // Tested after the form checks, so a malformed code gets the "invalid" message even when the
    // reward was already taken.
    if (HasGotInvitedReward()) {
        Show(Text_Has_Got_Invite_Reward);
        return;
    }
    ShowBusy();
    WebManager::GetInstance()->Post(
        Cmd_Friend, Sub_Invited, {{"id", std::to_string(userid)}, {"inviteCode", invitationCode}},
        [this, life = Life()](const std::string& answer) {
            if (Gone(life, "invited")) return;
            if (answer == Answer_False) {
                Show(Text_Invitation_Code_Invalid);
            } else if (answer == Answer_True) {
                // Marked and written before the gift window is told, so the window finds
                // HasGotInvitedReward already true, and a later attempt stops before the request.
                hasGotInvitedReward = 1;
                ToWrite();
            } else {
                engine::Log::Error(
                    "PlayerUserData: the web server's answer to invited is neither {} nor {} ({} "
                    "characters); nothing is changed",
                    Answer_True, Answer_False, answer.size());
                Show(Text_Network_Error);
                return;
            }
            // Reached for both Answer_True and Answer_False, so the window learns of acceptance
            // and refusal alike; an answer that is neither has returned above.
            Tell(Msg_PostInvitationCodeDone, answer);
        },
        [life = Life()] {
            if (!Gone(life, "invited")) Show(Text_Network_Error);
        });
}

}  // namespace bistro
