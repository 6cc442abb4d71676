/*
 * Turns the window's input record into the output record that its view presents.
 */
#include "levelplay/item/get_item_controller.h"

#include "engine/core/log.h"
#include "levelplay/item/get_item_data.h"

namespace bistro {

std::unique_ptr<MVCOutputData> GetItemModel::ProcessInputData(const MVCInputData* input) {
    // The cast gives null both for a missing input and for one of another type, so one test covers
    // both.
    const auto* data = dynamic_cast<const GetItemInputData*>(input);
    if (!data) {
        engine::Log::Debug("GetItemModel: shown without a GetItemInputData");
        return nullptr;
    }
    auto output = std::make_unique<GetItemOutputData>();
    output->type = data->type;
    output->itemData = data->itemData;
    output->num = data->num;
    return output;
}

}  // namespace bistro
