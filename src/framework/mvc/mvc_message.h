// The two messages of the window framework itself: a reporting view sends them when its opening or
// closing animation has ended. They stop at the controller; every other message goes on to the model.
#pragma once

#include <string>

namespace bistro {

class MVCMessage {
public:
    inline static const std::string ShowedView = "MVCMessage_ShowedView";
    inline static const std::string HiddenView = "MVCMessage_HiddenView";
};

}  // namespace bistro
