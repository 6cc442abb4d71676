// The news tip of a level's special wave: a news item with a 10-second countdown slides in before
// the special wave; a tap opens a panel telling what the special guests are and holds the game
// until the player closes it; left unopened, the item slides away when its countdown runs out.
// Reached as the hub's eventTipController; the window is made by the level when its waves hold a
// special one (template "prefabs/OperationPrefab/Event/EventTip/EventTipWindow").
#pragma once

#include <memory>
#include <string>

#include "framework/mvc/mvc_controller.h"
#include "framework/mvc/mvc_input_data.h"
#include "framework/mvc/mvc_model.h"
#include "framework/mvc/mvc_output_data.h"

namespace bistro {

struct EventTipMessage {
    static constexpr const char* ShowContent = "ShowContent";
    static constexpr const char* HideContent = "HideContent";
};

class EventTipInputData : public MVCInputData {};

class EventTipOutputData : public MVCOutputData {
public:
    std::string describetion;  // the special wave's description, in the player's language
};

class EventTipController : public MVCController {
public:
    void OnShowedView() override {}
    void OnHiddenView() override {}
};

class EventTipModel : public MVCModel {
public:
    std::unique_ptr<MVCOutputData> ProcessInputData(const MVCInputData* input) override;
    // "ShowContent" fills the description from the level's special wave.
    void ProcessMessage(const std::string& message, const std::string& parameter) override;
};

}  // namespace bistro
