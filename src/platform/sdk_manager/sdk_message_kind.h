// The kinds under which platform results and game-wide notices travel on the event bus.
#pragma once

namespace bistro {

// Platform results raised by the SDK facade (4 is not used).
enum class SDKMessageKind : int {
    Init = 1,
    Login = 2,
    PayProduct = 3,
    Ads = 5,
    Share = 6,
    FBAuthorize = 7,
    RealName = 8,
};

// The game's other notices.
enum class GameMessageKind : int {
    Achievement_Unlock = 100,
};

}  // namespace bistro
