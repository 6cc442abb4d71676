/*
 * Lets the derived model do its work first, then hands the view a plain pointer to the record that
 * outputData owns.
 */
#include "framework/mvc/mvc_model.h"

#include "engine/core/log.h"
#include "framework/mvc/mvc_view.h"

namespace bistro {

void MVCModel::Init(MVCView* v) { view = v; }

void MVCModel::HandleInputData(const MVCInputData* input) {
    // The assignment destroys the previous record, so a pointer the view kept from an earlier call
    // is no longer valid.
    outputData = ProcessInputData(input);
    if (MVCView* v = view.get()) v->ShowView(outputData.get());
    else engine::Log::Debug("{}: the model has no view to show its record", name());
}

void MVCModel::HandleMessage(const std::string& message, const std::string& parameter) {
    ProcessMessage(message, parameter);
    if (MVCView* v = view.get()) v->HandleMessage(message, parameter, outputData.get());
    else engine::Log::Debug("{}: message \"{}\" reached a model without a view", name(), message);
}

}  // namespace bistro
