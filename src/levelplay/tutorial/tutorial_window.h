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
    // The finger sliding again and again from src to dest (local places on the overlay): 1.2 s of
    // real time, a 0.1 s rest at dest, then back to src. Ends with HideMoveFinger or HideFinger.
    void MoveFinger(engine::Vec3 src, engine::Vec3 dest);
    void HideMoveFinger();
    bool IsFingerMoving() const { return fingerMoving_; }
    // Enables or disables the spotlight's button.
    void ButtonOnclick(bool enable) { buttonEnabled_ = enable; }

    bool IsShown() const { return shown_; }
    bool IsFingerShown() const { return fingerShown_; }
    bool IsProcessPanelShown() const { return processPanelShown_; }
    bool IsButtonEnabled() const { return buttonEnabled_; }

private:
    void SetPartActive(const char* name, bool on);

    void SlideFinger();

    engine::Vec3 moveSrc_{};
    engine::Vec3 moveDest_{};
    bool fingerMoving_ = false;
    bool shown_ = false;
    bool fingerShown_ = false;
    bool processPanelShown_ = false;
    bool buttonEnabled_ = false;
};

}  // namespace bistro
