// The controller of the fever stage's view (the template "prefabs/OperationPrefab/Fever/FeverHeaven").
// The hub shows it at closing when a fever is owed; once its opening has played it tells the top
// bar "StartFever", and the top bar hides it again when the 15 s are over. It takes "PauseFever" /
// "ResumeFever" from the player's pause and "AteDone" (the fed angel's object name) from serving.
#pragma once

#include <string>

#include "framework/mvc/mvc_controller.h"

namespace bistro {

class FeverController : public MVCController {
public:
    static constexpr const char* Start_Fever_Message = "StartFever";
    // The stage's own messages: an angel was fed (parameter: the angel object's name), and the
    // player's pause and resume (empty parameter). They go on to the stage's model and view.
    static constexpr const char* Ate_Done_Message = "AteDone";
    static constexpr const char* Pause_Fever_Message = "PauseFever";
    static constexpr const char* Resume_Fever_Message = "ResumeFever";

    // With a view, the view plays the opening and reports its end (OnShowedView). A template
    // without a view has no opening to wait for: the stage starts at once, so the closing of the
    // restaurant, which waits for the stage's end, is never left hanging.
    void ShowView(const MVCInputData* input = nullptr) override;
    void HideView() override;
    void OnShowedView() override;
    void OnHiddenView() override {}

    bool IsShown() const { return shown_; }

private:
    void StartFever();

    bool shown_ = false;
};

}  // namespace bistro
