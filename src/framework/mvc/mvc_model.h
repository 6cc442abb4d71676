// The model of a window: turns the caller's input record into the output record the view draws,
// keeps the window's state and updates the game's data when a message arrives.
#pragma once

#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "framework/mvc/mvc_output_data.h"

namespace bistro {

class MVCInputData;
class MVCView;

class MVCModel : public engine::Component {
public:
    engine::Ref<MVCView> view;  // set by the controller when it wakes
    // The last record ProcessInputData made (a message may change it in place or replace it);
    // the view is handed this record and never owns it.
    std::unique_ptr<MVCOutputData> outputData;

    // Builds the output record; the record may be none for windows that draw nothing from data.
    virtual std::unique_ptr<MVCOutputData> ProcessInputData(const MVCInputData* input) = 0;
    virtual void ProcessMessage(const std::string& message, const std::string& parameter) = 0;

    // outputData = ProcessInputData(input); then the view shows it.
    void HandleInputData(const MVCInputData* input);
    // ProcessMessage, then the view's HandleMessage with the same message and outputData as
    // ProcessMessage left it.
    void HandleMessage(const std::string& message, const std::string& parameter);
    void Init(MVCView* v);

    // The output record as the window's own type, or null.
    template <class T> T* Output() const { return dynamic_cast<T*>(outputData.get()); }
};

}  // namespace bistro
