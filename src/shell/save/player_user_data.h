// Player-data kind 8: the player's account on the game's own web server, which runs the friend
// invitations and the gift codes. It registers the account when there is none, sends the gift
// window's requests through the web client and tells that window's controller the outcome by
// string messages; refusals and failures are shown in the message box.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "framework/utils/json.h"
#include "shell/save/player_data.h"

namespace bistro {

class MVCController;

class PlayerUserData : public PlayerData {
public:
    static constexpr int No_User_Id = -1;
    // Invited friends at which tiers 1, 2 and 3 are reached.
    static constexpr int Tier_1_Invites = 1;
    static constexpr int Tier_2_Invites = 3;
    static constexpr int Tier_3_Invites = 7;
    // A gift code: exactly this many ASCII letters and digits.
    static constexpr std::size_t Cdk_Length = 32;
    // A friend's invitation code must be longer than this many characters.
    static constexpr std::size_t Min_Invitation_Code_Length = 3;

    // Server commands and answers.
    static constexpr const char* Cmd_Friend = "friend";
    static constexpr const char* Cmd_Cdk = "cdk";
    static constexpr const char* Sub_Register = "register";
    static constexpr const char* Sub_InviteProgress = "inviteProgress";
    static constexpr const char* Sub_GetReward = "getReward";
    static constexpr const char* Sub_Invited = "invited";
    static constexpr const char* Answer_False = "FALSE";
    static constexpr const char* Answer_True = "TRUE";

    // Messages to the gift window's controller.
    static constexpr const char* Msg_LoadInviteProgress = "LoadInviteProgress";
    static constexpr const char* Msg_GetRewardDone = "GetRewardDone";
    static constexpr const char* Msg_PostCDKDone = "PostCDKDone";
    static constexpr const char* Msg_PostInvitationCodeDone = "PostInvitationCodeDone";

    // Message-box text ids.
    static constexpr const char* Text_No_Reward = "NO_REWARD";
    static constexpr const char* Text_Network_Error = "Network_Error";
    static constexpr const char* Text_Redeem_Code_Empty = "REDEEM_CODE_EMPTY";
    static constexpr const char* Text_Cdk_Error = "CDK_ERROR";
    static constexpr const char* Text_Cdk_Invalid = "CDK_INVALID";
    static constexpr const char* Text_Invitation_Code_Empty = "INVITATION_CODE_EMPTY";
    static constexpr const char* Text_Invitation_Code_Invalid = "INVITATION_CODE_INVALID";
    static constexpr const char* Text_Has_Got_Invite_Reward = "HAS_GOT_INVITE_REWARD";

    // The gift window's controller (the hub root's cdkController) while the hub is loaded, else
    // null; wired by the hub. Unwired or null: the messages are dropped (logged), as when no hub
    // is loaded.
    static inline std::function<MVCController*()> giftCodeController;

    // The web-server account number; -1: not registered.
    int userid = No_User_Id;
    // The player's own invitation code.
    std::string inviteCode;
    // Friends who entered the player's code.
    int inviteProgress = 0;
    // Invitation reward tiers taken (1) or not (0).
    int hasGotReward_1 = 0;
    int hasGotReward_2 = 0;
    int hasGotReward_3 = 0;
    // The reward for entering a friend's code was taken (1).
    int hasGotInvitedReward = 0;
    // 1 once the rate prompt's reward was paid. Stored with the account record and, account or
    // not, under its own key on the device (MarkRateTipShown); either copy counts when read.
    int hasShowRateTip = 0;
    // In memory: the claim index of the last reward request sent, 0 when none waits.
    int rewardIndex = 0;
    // In memory: a registration request is in flight.
    bool doingRegister = false;

    PlayerUserData() = default;

    std::string GetPlayerDataKey() const override;
    // Registers an account.
    void FirstInitData() override;
    // Nothing while not registered; otherwise the account record.
    void ToWrite() override;
    // No stored record: registers. Otherwise every member is required but "hasShowRateTip".
    void ToRead() override;

    int GetUserID() const { return userid; }
    const std::string& GetInviteCode() const { return inviteCode; }
    int GetInviteProgress() const { return inviteProgress; }
    bool HasGotReward1() const { return hasGotReward_1 == 1; }
    bool HasGotReward2() const { return hasGotReward_2 == 1; }
    bool HasGotReward3() const { return hasGotReward_3 == 1; }
    bool HasGotInvitedReward() const { return hasGotInvitedReward == 1; }
    bool HasShownRateTip() const { return hasShowRateTip == 1; }
    // Records that the rate prompt's reward was paid: on the device at once, and in the account
    // record when there is an account.
    void MarkRateTipShown();

    // ---- Requests ----
    // Asks the server for an account, unless a registration is in flight. An answer that is a
    // complete account record is stored and read; anything else stores nothing (logged). Silent
    // on failure.
    void Register();
    // Registered only: asks for the invitation progress and the tiers taken; a complete answer is
    // stored and the gift window told "LoadInviteProgress". Silent on failure.
    void LoadInviteProgress();
    // Registered only: claims the due tiers (GetRewardIndex) with the busy overlay, or shows
    // "NO_REWARD" when none is due. A complete answer stores the three tier flags and tells the
    // window "GetRewardDone" with the claim index.
    void GetReward();
    // Redeems a gift code: exactly 32 ASCII letters and digits are posted with the busy overlay;
    // an empty code shows "REDEEM_CODE_EMPTY"; any other code shows "CDK_ERROR" and tells the
    // window "PostCDKDone" with "FALSE". The answer "FALSE" shows "CDK_INVALID"; a reward code
    // goes to the window as "PostCDKDone".
    void PostCDK(const std::string& cdk);
    // Enters a friend's invitation code. An empty code shows "INVITATION_CODE_EMPTY", the player's
    // own code or one of 3 characters or fewer "INVITATION_CODE_INVALID" (both tell the window
    // "PostInvitationCodeDone" with "FALSE"); a reward already taken shows
    // "HAS_GOT_INVITE_REWARD". Otherwise it is posted with the busy overlay: "TRUE" marks the reward
    // taken and stores it, "FALSE" shows "INVITATION_CODE_INVALID", and both go on to the window.
    void PostInvitationCode(const std::string& invitationCode);

    // The claim index for progress p and the tiers taken: 1 tier 1, 2 tier 2, 3 tier 3, 4 tiers 1
    // and 2, 5 tiers 2 and 3, 6 all three; 0 when no claim is due.
    static int GetRewardIndex(int progress, bool got1, bool got2, bool got3);
    // A gift code that may be sent: exactly Cdk_Length ASCII letters and digits.
    static bool IsCdkForm(std::string_view cdk);
    // A reward answer to a gift code: its first character is a digit 1 to 7.
    static bool IsRewardCode(std::string_view answer);

    Json ToJson() const;

private:
    // Answers that arrive after this kind was replaced (the core remakes the kinds at every load)
    // find it gone and are dropped.
    std::weak_ptr<char> Life() const { return life_; }
    std::shared_ptr<char> life_ = std::make_shared<char>();
};

}  // namespace bistro
