// The model of the furniture editor: builds the editor's state from the furniture table and keeps
// the previews (one per slot) as the player taps cells; a purchase owns and wears every preview;
// removing the decor tab's pieces takes them out of the room and the previews.
#pragma once

#include <memory>
#include <string>

#include "framework/mvc/mvc_model.h"
#include "menus/collection/furniture_output_data.h"

namespace bistro {

class PlayerFurnitureData;

class FurnitureModel : public MVCModel {
public:
    // The decor tab, whose pieces the "Cancel" cell takes out of the room.
    static constexpr int Removable_Tab = 3;

    std::unique_ptr<MVCOutputData> ProcessInputData(const MVCInputData* input) override;
    void ProcessMessage(const std::string& message, const std::string& parameter) override;

    FurnitureOutputData* Output() const { return MVCModel::Output<FurnitureOutputData>(); }
    // The n-th furniture of the current tab replaces the preview of its slot, unless it is worn.
    void OnSelectCell(int n);

private:
    static PlayerFurnitureData* Owned();
};

}  // namespace bistro
