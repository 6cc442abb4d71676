/*
 * Links a window's view and model and passes calls between them. Showing runs from controller to
 * model to view, or straight to the view when there is no model. Wire runs on waking and again
 * before a call is passed on, so the links exist whichever component is used first.
 */
#include "framework/mvc/mvc_controller.h"

#include "engine/core/log.h"
#include "framework/mvc/mvc_message.h"
#include "framework/mvc/mvc_model.h"
#include "framework/mvc/mvc_view.h"

namespace bistro {

void MVCController::Awake() { Wire(); }

// Can be repeated freely: the links are simply assigned again, and FillTables does its work once.
void MVCController::Wire() {
    if (MVCView* v = view.get()) {
        v->controller = this;
        v->FillTables();
    }
    if (MVCModel* m = model.get()) m->view = view;
}

void MVCController::ShowView(const MVCInputData* input) {
    Wire();
    if (MVCModel* m = model.get()) {
        // A null input is passed on unchanged, so each model's ProcessInputData has to accept
        // null.
        m->HandleInputData(input);
        return;
    }
    if (MVCView* v = view.get()) {
        v->ShowView(nullptr);
        return;
    }
    engine::Log::Debug("{}: ShowView on a window without a view", name());
}

void MVCController::HideView() {
    Wire();
    if (MVCView* v = view.get()) {
        v->HideView();
        return;
    }
    engine::Log::Debug("{}: HideView on a window without a view", name());
}

void MVCController::HandleMessage(const std::string& message, const std::string& parameter) {
    // Framework messages are tested first, which keeps them from reaching the model or the view's
    // HandleMessage.
    if (HandleMVCMessage(message, parameter)) return;
    Wire();
    if (MVCModel* m = model.get()) {
        m->HandleMessage(message, parameter);
        return;
    }
    // A window without a model has nobody to hand its own messages to.
    engine::Log::Debug("{}: message \"{}\" dropped, the window has no model", name(), message);
}

bool MVCController::HandleMVCMessage(const std::string& message, const std::string& /*parameter*/) {
    if (message == MVCMessage::ShowedView) {
        OnShowedView();
        return true;
    }
    if (message == MVCMessage::HiddenView) {
        OnHiddenView();
        return true;
    }
    return false;
}

}  // namespace bistro
