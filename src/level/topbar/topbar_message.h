// The names of the messages the top bar takes through TopbarController::HandleMessage.
#pragma once

#include <string>

namespace bistro {

struct TopbarMessage {
    static inline const std::string NewWave = "NewWave";
    static inline const std::string GetZappzLetter = "GetZappzLetter";
    static inline const std::string ShowZappzLetter = "ShowZappzLetter";
    static inline const std::string StartFever = "StartFever";
    static inline const std::string EndFever = "EndFever";
    static inline const std::string GetGold = "GetGold";
};

}  // namespace bistro
