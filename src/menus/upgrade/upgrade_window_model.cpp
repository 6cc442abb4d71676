/*
 * Holds the window's tab state: ProcessInputData makes a new record, and ProcessMessage changes
 * the record only after the requested tab number has been checked.
 */
#include "menus/upgrade/upgrade_window_model.h"

#include <charconv>

#include "engine/core/log.h"
#include "menus/upgrade/upgrade_window_data.h"

namespace bistro {

std::unique_ptr<MVCOutputData> UpgradeWindowModel::ProcessInputData(const MVCInputData* /*input*/) {
    auto output = std::make_unique<UpgradeMenuOutputData>();
    output->tabIndex = UpgradeMenuOutputData::Chef_Tab;
    output->preTabIndex = 0;
    return output;
}

void UpgradeWindowModel::ProcessMessage(const std::string& message, const std::string& parameter) {
    if (message == UpgradeMenuMessage::ChangeTab) OnChangeTab(parameter);
}

void UpgradeWindowModel::OnChangeTab(const std::string& parameter) {
    auto* output = Output<UpgradeMenuOutputData>();
    int tab = 0;
    const auto [end, ec] = std::from_chars(parameter.data(), parameter.data() + parameter.size(), tab);
    // The whole text must be a number: "2" passes, while "2x" stops before its end and "" gives an
    // error, so both are refused.
    const bool number = ec == std::errc() && end == parameter.data() + parameter.size();
    if (!output || !number || tab < UpgradeMenuOutputData::Chef_Tab || tab > UpgradeMenuOutputData::Restaurant_Tab) {
        engine::Log::Debug("UpgradeWindowModel: no tab change to \"{}\"", parameter);
        return;
    }
    // The tab left is saved before tabIndex is overwritten.
    output->preTabIndex = output->tabIndex;
    output->tabIndex = tab;
}

}  // namespace bistro
