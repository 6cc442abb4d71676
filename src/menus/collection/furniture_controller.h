// The controller of the furniture editor, reached as PassCenter's furnitureController. The hub
// opens it once its two bars have slid out and sends it "UpdateScene" when it starts, so that the
// room always shows the furniture the player wears; when the editor has closed the bars slide in.
#pragma once

#include "framework/mvc/mvc_controller.h"

namespace bistro {

class FurnitureModel;
class FurnitureOutputData;
class FurnitureView;

class FurnitureController : public MVCController {
public:
    static constexpr const char* Template_Path = "prefabs/Pass/Furniture/FurnitureWindow";
    static constexpr const char* Window_Name = "FurnitureWindow";

    void OnShowedView() override {}
    void OnHiddenView() override;

    FurnitureView* GetView() const;
    FurnitureModel* GetModel() const;
    FurnitureOutputData* Output() const;
};

}  // namespace bistro
