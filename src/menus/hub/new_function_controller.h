// The controller of the unlock and reward notice, reached as PassCenter's newFunctionController.
// A producer appends ids to a NewFunctionInputData and calls ShowView(&input) once; the notice shows
// them one after another, each confirmation the next, and closes after the last.
#pragma once

#include "framework/mvc/mvc_controller.h"

namespace bistro {

class NewFunctionController : public MVCController {
public:
    // The notice's template; the hub puts it on its canvas under Window_Name.
    static constexpr const char* Template_Path = "prefabs/Pass/NewFunction/NewFunctionWindow";
    static constexpr const char* Window_Name = "NewFunctionWindow";

    // The view sends no shown or hidden report.
    void OnShowedView() override {}
    void OnHiddenView() override {}
};

}  // namespace bistro
