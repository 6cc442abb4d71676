/*
 * Builds the device tab's record from the scene table and the player's progress, then keeps it in
 * step with upgrades. An UpgradeDevice message carries a cell number, which is resolved to a
 * device, raised in the progress and copied back into the same record. Neither price nor top level
 * is tested here, so the sender must do that first.
 */
#include "menus/upgrade/restaurant_panel_model.h"

#include "engine/core/log.h"
#include "menus/upgrade/restaurant_panel_data.h"
#include "menus/upgrade/upgrade_utils.h"
#include "shell/config/game_data_manager.h"
#include "shell/config/scene_loader.h"
#include "shell/game_manager.h"
#include "shell/save/player_pass_data.h"

namespace bistro {

namespace {

PlayerPassData* Progress() {
    GameManager* core = GameManager::instance.get();
    return core ? core->GetPlayerPassData() : nullptr;
}

}  // namespace

std::unique_ptr<MVCOutputData> RestaurantPanelModel::ProcessInputData(const MVCInputData* /*input*/) {
    auto output = std::make_unique<RestaurantPanelOutputData>();
    if (auto scene = GameDataManager::GetInstance().GetLoader<SceneLoader>(SceneLoader::File_Name))
        output->deviceDataList = scene->GetDeviceDataList();
    else
        engine::Log::Error("RestaurantPanelModel: no scene table");
    PlayerPassData* progress = Progress();
    // One level is pushed per device, 0 for a null one or without progress, so both lists keep the
    // same length.
    for (const DeviceDataPtr& device : output->deviceDataList)
        output->deviceLevelData.push_back(progress && device ? progress->GetDeviceLevel(device->refId) : 0);
    return output;
}

void RestaurantPanelModel::ProcessMessage(const std::string& message, const std::string& parameter) {
    if (message == RestaurantPanelMessage::UpgradeDevice) OnUpgradeDevice(parameter);
}

void RestaurantPanelModel::OnUpgradeDevice(const std::string& parameter) {
    auto* output = Output<RestaurantPanelOutputData>();
    // The underscore makes the bare number end like a cell name: "3" becomes "_3".
    const int cell = UpgradeUtils::CellNumber("_" + parameter);
    DeviceDataPtr device = output ? output->Device(cell) : nullptr;
    PlayerPassData* progress = Progress();
    if (!device || !progress) {
        engine::Log::Error("RestaurantPanelModel: no device \"{}\" to upgrade", parameter);
        return;
    }
    progress->UpgradeDevice(device->refId);
    // Read back rather than counted up, so the record holds what was stored. A non-null device
    // already proves that cell is in range.
    output->deviceLevelData[static_cast<std::size_t>(cell - 1)] = progress->GetDeviceLevel(device->refId);
}

}  // namespace bistro
