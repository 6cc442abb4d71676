/*
 * Copies the ids into a new output record that the caller owns; a null or foreign input fails the
 * cast and leaves the list empty.
 */
#include "menus/hub/new_function_model.h"

#include "engine/core/log.h"
#include "menus/hub/new_function_data.h"

namespace bistro {

std::unique_ptr<MVCOutputData> NewFunctionModel::ProcessInputData(const MVCInputData* input) {
    auto output = std::make_unique<NewFunctionOutputData>();
    if (const auto* data = dynamic_cast<const NewFunctionInputData*>(input))
        output->functionRefId = data->functionRefId;
    else
        engine::Log::Debug("NewFunctionModel: shown without a NewFunctionInputData");
    return output;
}

}  // namespace bistro
