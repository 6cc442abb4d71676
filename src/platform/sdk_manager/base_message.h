// The payloads of the event bus: platform results raised by the SDK facade and the achievement
// notice. Handlers receive them as engine::BusMessage and cast to the record of their kind.
#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "engine/bus/event_bus.h"
#include "platform/sdk_manager/sdk_types.h"

namespace bistro {

// Base of every payload; carries nothing.
struct BaseMessage : engine::BusMessage {};

// Login 2: who logged in. The token is the platform's secret for this session: never log it.
struct LoginMessage : BaseMessage {
    std::string userId;
    bool loginState = false;
    std::string token;
    int32_t totalGold = 0;  // the server's gold total on channels that keep one; 0 elsewhere
};

// PayProduct 3: a purchase's result.
struct PayProductyMessage : BaseMessage {
    std::string productId;
    bool isSuccess = false;
    PayProductyMessage(std::string id, bool success) : productId(std::move(id)), isSuccess(success) {}
};

// Ads 5.
struct AdsMessage : BaseMessage {
    AdsType type = AdsType::DoubleGold;
    bool isSuccess = false;
};

// Share 6.
struct ShareMessage : BaseMessage {
    ShareType type = ShareType::Share_1;
    bool isSuccess = false;
};

// FBAuthorize 7; nothing sends it.
struct FBAuthorizeMessage : BaseMessage {
    bool isSuccess = false;
    std::string userId;
    std::string token;
    int32_t expires = 0;
};

// RealName 8: the identity form's result.
struct RealNameMessage : BaseMessage {
    bool isSuccess = false;
};

// Achievement_Unlock 100: an achievement reached for the first time.
struct AchievementUnlockMessage : BaseMessage {
    std::string refId;
    AchievementUnlockMessage() = default;
    explicit AchievementUnlockMessage(std::string id) : refId(std::move(id)) {}
};

}  // namespace bistro
