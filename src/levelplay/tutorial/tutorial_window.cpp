#include "levelplay/tutorial/tutorial_window.h"

#include "engine/core/scene_object.h"
#include "engine/tween/tween.h"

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
    HideMoveFinger();
    fingerShown_ = false;
    SetPartActive(Finger_Name, false);
}

void TutorialWindow::HideProcessPanel() {
    processPanelShown_ = false;
    SetPartActive(Process_Panel_Name, false);
}

void TutorialWindow::ShowHitFinger(engine::Vec3 pos) {
    HideMoveFinger();
    fingerShown_ = true;
    if (engine::SceneObject* finger = sceneObject()->Find(Finger_Name)) {
        finger->SetActive(true);
        finger->transform().SetPosition(pos);
    }
}

void TutorialWindow::MoveFinger(engine::Vec3 src, engine::Vec3 dest) {
    HideMoveFinger();
    engine::SceneObject* finger = sceneObject()->Find(Finger_Name);
    if (!finger) return;
    moveSrc_ = src;
    moveDest_ = dest;
    fingerMoving_ = true;
    fingerShown_ = true;
    finger->SetActive(true);
    SlideFinger();
}

void TutorialWindow::SlideFinger() {
    engine::SceneObject* finger = sceneObject()->Find(Finger_Name);
    if (!finger || !fingerMoving_) return;
    finger->transform().SetLocalPosition(moveSrc_);
    engine::Ref<TutorialWindow> self(this);
    engine::LocalMoveTo(finger->transform(), moveDest_, 1.2f)
        .SetEase(engine::Ease::Linear)
        .SetUpdate(true)
        .OnComplete([self, finger = engine::Ref<engine::SceneObject>(finger)] {
            if (!self || !finger) return;
            engine::Timer(finger.get(), 0.1f).SetUpdate(true).OnComplete([self] {
                if (self) self->SlideFinger();
            });
        });
}

void TutorialWindow::HideMoveFinger() {
    if (!fingerMoving_) return;
    fingerMoving_ = false;
    fingerShown_ = false;
    if (engine::SceneObject* finger = sceneObject()->Find(Finger_Name)) {
        engine::KillTweensOf(finger);
        engine::KillTweensOf(finger->transform());
        finger->SetActive(false);
    }
}

}  // namespace bistro
