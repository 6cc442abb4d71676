// The controller of the fever stage (the template "prefabs/OperationPrefab/Fever/FeverHeaven").
// The hub shows it at closing when a fever is owed; the stage's view tells the top bar
// "StartFever" once its backdrop has opened, and the top bar hides it again when the 15 s are
// over. It takes "PauseFever" / "ResumeFever" from the player's pause and "AteDone" (the fed
// angel's object name) from serving; they go on to the model and the view.
#pragma once

#include <string>

#include "framework/mvc/mvc_controller.h"
#include "levelplay/fever/fever_message.h"

namespace bistro {

class FeverController : public MVCController {
public:
    static constexpr const char* Start_Fever_Message = "StartFever";
    static constexpr const char* Ate_Done_Message = FeverMessage::AteDone;
    static constexpr const char* Pause_Fever_Message = FeverMessage::PauseFever;
    static constexpr const char* Resume_Fever_Message = FeverMessage::ResumeFever;

    // A template without a view has no stage to play: the top bar's countdown starts at once, so
    // the closing of the restaurant, which waits for the stage's end, is never left hanging.
    void ShowView(const MVCInputData* input = nullptr) override;
    void HideView() override;
    void OnShowedView() override {}
    void OnHiddenView() override {}

    bool IsShown() const { return shown_; }

private:
    void StartWithoutStage();

    bool shown_ = false;
};

}  // namespace bistro
