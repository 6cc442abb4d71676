// The tutorial overlay: the input-blocking layer the tutorial steps show texts, a spotlight, a
// pointing finger and a progress panel on. Other level features borrow its finger (the sleeping
// waiter, the power generator, the first fever). Its parts are the children "Finger" and
// "ProcessPanel"; a part the template lacks is simply not shown.
//
// Set-up: the template "prefabs/OperationPrefab/Tutorbial/TutorialWindow" in a level, the hub's
// scene data in the hub.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace bistro {

class TutorialWindow : public engine::Component {
public:
    static constexpr const char* Finger_Name = "Finger";
    static constexpr const char* Process_Panel_Name = "ProcessPanel";

    // The step marker some steps set; a marker never set counts as not empty.
    std::string userData = "unset";

    // Resets the overlay and shows it.
    void Active();
    // Hides the overlay and everything on it.
    void Unactive();
    void HideFinger();
    void HideProcessPanel();
    // The finger looping its hit at a world position.
    void ShowHitFinger(engine::Vec3 pos);
    // Enables or disables the spotlight's button.
    void ButtonOnclick(bool enable) { buttonEnabled_ = enable; }

    bool IsShown() const { return shown_; }
    bool IsFingerShown() const { return fingerShown_; }
    bool IsProcessPanelShown() const { return processPanelShown_; }
    bool IsButtonEnabled() const { return buttonEnabled_; }

private:
    void SetPartActive(const char* name, bool on);

    bool shown_ = false;
    bool fingerShown_ = false;
    bool processPanelShown_ = false;
    bool buttonEnabled_ = false;
};

}  // namespace bistro
