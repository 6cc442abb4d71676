// The records of the gift-code and invitation window: the names of its messages and its state,
// made anew each time the window opens from the player's account record.
#pragma once

#include <array>
#include <string>

#include "framework/mvc/mvc_output_data.h"

namespace bistro {

class CDKMessage {
public:
    inline static const std::string LoadInviteProgress = "LoadInviteProgress";
    inline static const std::string GetReward = "GetReward";
    inline static const std::string GetRewardDone = "GetRewardDone";
    inline static const std::string ChangePage = "ChangePage";
    inline static const std::string PostCDK = "PostCDK";
    inline static const std::string PostCDKDone = "PostCDKDone";
    inline static const std::string PostInvitationCode = "PostInvitationCode";
    inline static const std::string PostInvitationCodeDone = "PostInvitationCodeDone";
    inline static const std::string ShowExchangePage = "ShowExchangePage";
    inline static const std::string UpdateShareBtn = "UpdateShareBtn";
};

class CDKOutputData : public MVCOutputData {
public:
    static constexpr int Share_Page = 1;
    static constexpr int Exchange_Page = 2;
    // The progress the window shows at most: the last tier's count.
    static constexpr int Max_Shown_Progress = 7;

    int page = Share_Page;
    int userid = -1;           // -1 while the account is not registered
    std::string inviteCode;    // the player's own code; empty while not registered
    int inviteProgress = 0;    // friends who entered the code, 0 to Max_Shown_Progress
    std::array<bool, 3> hasGotReward{};  // tiers 1, 2, 3 taken
    bool hasGotInvitedReward = false;    // the reward for entering a friend's code was taken
};

}  // namespace bistro
