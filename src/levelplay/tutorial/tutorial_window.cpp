#include "levelplay/tutorial/tutorial_window.h"

#include "engine/core/scene_object.h"

namespace bistro {

void TutorialWindow::SetPartActive(const char* name, bool on) {
    if (engine::SceneObject* part = sceneObject()->Find(name)) part->SetActive(on);
}

void TutorialWindow::Active() {
    fingerShown_ = false;
    processPanelShown_ = false;
    buttonEnabled_ = false;
    SetPartActive(Finger_Name, false);
    SetPartActive(Process_Panel_Name, false);
    sceneObject()->SetActive(true);
    shown_ = true;
}

void TutorialWindow::Unactive() {
    HideFinger();
    HideProcessPanel();
    sceneObject()->SetActive(false);
    shown_ = false;
}

void TutorialWindow::HideFinger() {
    fingerShown_ = false;
    SetPartActive(Finger_Name, false);
}

void TutorialWindow::HideProcessPanel() {
    processPanelShown_ = false;
    SetPartActive(Process_Panel_Name, false);
}

void TutorialWindow::ShowHitFinger(engine::Vec3 pos) {
    fingerShown_ = true;
    if (engine::SceneObject* finger = sceneObject()->Find(Finger_Name)) {
        finger->SetActive(true);
        finger->transform().SetPosition(pos);
    }
}

}  // namespace bistro
