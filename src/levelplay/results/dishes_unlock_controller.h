// The closing panel between the closing of the restaurant and the results window: it plays its
// opening ("Start" on the "Content/Background" skeleton); when that ends the level's close-at-end
// objects are switched off and, 0.4 s later, the results window opens. Reached through the hub as
// dishesUnlockController; the level sends it "CacheSatisfaction" at start.
#pragma once

#include <memory>
#include <string>

#include "framework/mvc/mvc_controller.h"
#include "framework/mvc/mvc_model.h"
#include "framework/mvc/mvc_output_data.h"
#include "framework/mvc/mvc_view.h"

namespace bistro {

struct DishesUnlockMessage {
    static constexpr const char* CacheSatisfaction = "CacheSatisfaction";
};

class DishesUnlockOutputData : public MVCOutputData {};

class DishesUnlockModel : public MVCModel {
public:
    std::unique_ptr<MVCOutputData> ProcessInputData(const MVCInputData* input) override;
    void ProcessMessage(const std::string& message, const std::string& parameter) override;
    // "CacheSatisfaction" arrived (the level started).
    bool IsSatisfactionCached() const { return cached_; }

private:
    bool cached_ = false;
};

class DishesUnlockView : public MVCView {
public:
    static constexpr float Results_Delay = 0.4f;

    void ShowView(MVCOutputData* record) override;
    void HideView() override {}
    void HandleMessage(const std::string&, const std::string&, MVCOutputData*) override {}
    // The opening has ended: close-at-end objects off, the results 0.4 s later. Only the first
    // call acts (a looping opening completes again at every cycle).
    void OnOpeningEnd();
    bool IsOpeningEnded() const { return openingEnded_; }

private:
    bool openingEnded_ = false;
};

class DishesUnlockController : public MVCController {
public:
    // The panel's template; the level scene puts it on the canvas under the name "DishesUnlockWindow".
    static constexpr const char* Template_Path = "prefabs/OperationPrefab/GameOver/DishesUnlockWindow";
    static constexpr const char* Window_Name = "DishesUnlockWindow";

    // The panel shows once; without a view (no template) the results still follow.
    void ShowView(const MVCInputData* input = nullptr) override;
    void OnShowedView() override {}
    void OnHiddenView() override {}
    bool IsShown() const { return shown_; }

private:
    bool shown_ = false;
};

// What the panel does when its opening has ended, shared by the view and a panel without one.
void DishesUnlockOpeningEnded(engine::Component* delayOwner);

}  // namespace bistro
