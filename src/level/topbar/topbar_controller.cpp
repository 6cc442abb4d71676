/*
 * Answers questions about the top bar by reading the model's record afresh on each call, with no
 * copy kept here. Without a model or a record, Output() gives null and the getters fall back to
 * false or 0.
 */
#include "level/topbar/topbar_controller.h"

#include "framework/mvc/mvc_model.h"
#include "framework/mvc/mvc_view.h"
#include "level/topbar/topbar_output_data.h"

namespace bistro {

TopbarOutputData* TopbarController::Output() const {
    MVCModel* m = model.get();
    return m ? m->Output<TopbarOutputData>() : nullptr;
}

bool TopbarController::IsInFever() const {
    const TopbarOutputData* data = Output();
    return data && data->isStartFever;
}

bool TopbarController::IsFeverReady() const {
    const TopbarOutputData* data = Output();
    return data && data->isFeverReady;
}

int TopbarController::GetGoldCount() const {
    const TopbarOutputData* data = Output();
    return data ? data->goldNum : 0;
}

}  // namespace bistro
