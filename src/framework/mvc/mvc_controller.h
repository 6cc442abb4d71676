// The controller of a window: shows and hides it and routes its messages. The two framework
// messages end here (OnShowedView, OnHiddenView); every other message goes to the model first and
// then, with the model's current output record, to the view. Game code outside the window talks to
// it the same way, through HandleMessage.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace bistro {

class MVCInputData;
class MVCModel;
class MVCView;

class MVCController : public engine::Component {
public:
    // Set by the window's template, before the triad wakes.
    engine::Ref<MVCView> view;
    engine::Ref<MVCModel> model;  // may be absent

    // With a model: the model turns the record into its output record and the view shows that;
    // without one the view is shown with no record.
    virtual void ShowView(const MVCInputData* input = nullptr);
    virtual void HideView();
    // Called only for views that report the end of their opening and closing animations.
    virtual void OnShowedView() = 0;
    virtual void OnHiddenView() = 0;

    void HandleMessage(const std::string& message, const std::string& parameter = "");
    // True (after OnShowedView or OnHiddenView) for the two framework messages, false otherwise.
    bool HandleMVCMessage(const std::string& message, const std::string& parameter);

protected:
    // Wires the triad: the view's controller becomes this one and the model's view the controller's
    // view. Derived controllers that override Awake call this first.
    void Awake() override;

private:
    // Also done by the operations above, so that a window used by another component's creation
    // hook before its own has run (objects of one scene wake in creation order) still works.
    void Wire();
};

}  // namespace bistro
