// The controller and model of the get-item window (template "prefabs/OperationPrefab/Item/GetItemWindow").
// The model copies the record; the view plays the presentation.
#pragma once

#include "framework/mvc/mvc_controller.h"
#include "framework/mvc/mvc_model.h"

namespace bistro {

class GetItemController : public MVCController {
public:
    void OnShowedView() override {}
    void OnHiddenView() override {}
};

class GetItemModel : public MVCModel {
public:
    // A GetItemInputData becomes a GetItemOutputData with the same type, item and count; any other
    // input (or none) gives no record, which the view refuses to show.
    std::unique_ptr<MVCOutputData> ProcessInputData(const MVCInputData* input) override;
    void ProcessMessage(const std::string& /*message*/, const std::string& /*parameter*/) override {}
};

}  // namespace bistro
