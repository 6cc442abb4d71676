/*
 * Turns the stage's input record into its output record; an input of another type still yields a
 * record, with Angle_Type left at 0.
 */
#include "levelplay/fever/fever_model.h"

#include "engine/core/log.h"
#include "levelplay/fever/fever_input_data.h"

namespace bistro {

std::unique_ptr<MVCOutputData> FeverModel::ProcessInputData(const MVCInputData* input) {
    if (!input) return nullptr;
    auto output = std::make_unique<FeverOutputData>();
    if (const auto* data = dynamic_cast<const FeverInputData*>(input)) output->Angle_Type = data->Angle_Type;
    else engine::Log::Debug("FeverModel: the input is no FeverInputData; the stage plays as owed by the letters");
    return output;
}

}  // namespace bistro
