// The top bar's model: counts waves and gold and fills the letter slots of the fever word.
#pragma once

#include <memory>
#include <string>

#include "framework/mvc/mvc_model.h"
#include "framework/mvc/mvc_view.h"  // MVCModel::Init needs the complete view type

namespace bistro {

class TopbarOutputData;

class TopbarModel : public MVCModel {
public:
    std::unique_ptr<MVCOutputData> ProcessInputData(const MVCInputData* input) override;
    void ProcessMessage(const std::string& message, const std::string& parameter) override;

    // The slot (1 to 5) a letter takes given the slots already filled, or 0 when it takes none
    // (a letter that is not in the word, or whose slots are all filled).
    static int SlotOfLetter(const std::string& letter, int feverNumberState);

    // The last message was a letter that filled a slot (the view sends a flying letter only then).
    bool lastLetterTaken = false;

private:
    TopbarOutputData* Data() const;
};

}  // namespace bistro
