// The small enumerations that travel in platform requests and answers.
#pragma once

namespace bistro {

// Rewarded offers the platform's own ads can pay for.
enum class AdsType : int {
    DoubleGold = 1,
    ItemAgain = 2,
};

enum class ShareType : int {
    Share_1 = 1,  // the invitation window's share
    Share_2 = 2,  // the reward notices' and the furniture editor's share
};

enum class LoginType : int {
    Login_1 = 1,
    Login_2 = 2,
};

// Region the platform names in its init answer; 0 until then.
enum class RegionType : int {
    ChineseMainland = 1,
    Others = 2,
};

}  // namespace bistro
