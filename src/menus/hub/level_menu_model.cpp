#include "menus/hub/level_menu_model.h"

#include <algorithm>

#include "engine/core/log.h"
#include "shell/config/generation_data_manager.h"
#include "shell/game_manager.h"
#include "shell/save/player_pass_data.h"

namespace bistro {

namespace {

PlayerPassData* GamePassData() {
    GameManager* core = GameManager::instance.get();
    return core ? core->GetPlayerPassData() : nullptr;
}

int ClampMonth(int month, const LevelMenuOutputData& output) { return std::clamp(month, 1, output.GetMaxMonth()); }

}  // namespace

std::unique_ptr<MVCOutputData> LevelMenuModel::ProcessInputData(const MVCInputData* input) {
    auto output = std::make_unique<LevelMenuOutputData>();
    const auto* data = dynamic_cast<const LevelMenuInputData*>(input);
    if (!data) engine::Log::Debug("LevelMenuModel: shown without a LevelMenuInputData; month 1");
    output->playerPassData = data && data->playerPassData ? data->playerPassData : GamePassData();
    if (output->playerPassData) output->levelType = output->playerPassData->levelType;
    // A month the tables do not have would show a page without levels.
    output->curMonth = ClampMonth(data ? data->curMonth : 1, *output);
    if (output->playerPassData) FillStars(*output, *output->playerPassData);
    else engine::Log::Debug("LevelMenuModel: no level progress; every level shows locked");
    SetPageNames(*output);
    return output;
}

void LevelMenuModel::ProcessMessage(const std::string& message, const std::string& /*parameter*/) {
    LevelMenuOutputData* output = Output();
    if (!output) {
        engine::Log::Debug("LevelMenuModel: \"{}\" before the menu was shown", message);
        return;
    }
    if (message == LevelMenuMessage::PrePage) {
        output->curMonth = std::max(output->curMonth - 1, 1);
        SetPageNames(*output);
    } else if (message == LevelMenuMessage::NextPage) {
        // The type's own month count: the activity levels have fewer months than the basic ones.
        output->curMonth = std::min(output->curMonth + 1, output->GetMaxMonth());
        SetPageNames(*output);
    } else if (message == LevelMenuMessage::BasicPage) {
        SwitchType(*output, LevelType::Basic);
    } else if (message == LevelMenuMessage::ActivityPage) {
        SwitchType(*output, LevelType::Activity);
    }
}

void LevelMenuModel::SwitchType(LevelMenuOutputData& output, LevelType type) {
    PlayerPassData* pass = output.playerPassData;
    // The month of the type left is remembered, so that coming back shows it again.
    if (pass) pass->SetupCrtMonth(output.levelType, output.curMonth);
    output.levelType = type;
    if (pass) pass->levelType = type;
    const int remembered = pass ? (type == LevelType::Activity ? pass->activityMonth : pass->month) : 1;
    output.curMonth = ClampMonth(remembered, output);
    output.starNums.clear();
    output.starPositions.clear();
    output.haveOpenedDayIndex = -1;
    if (pass) FillStars(output, *pass);
    // The new month decides which page is in front, whichever type it is.
    SetPageNames(output);
}

void LevelMenuModel::FillStars(LevelMenuOutputData& output, const PlayerPassData& passData) {
    output.starNums.clear();
    output.starPositions.clear();
    output.haveOpenedDayIndex = -1;
    const int type = static_cast<int>(output.levelType);
    const int months = GenerationDataManager::GetPassMaxMonth(type);
    for (int month = 1; month <= months; ++month) {
        for (int day = 1; day <= LevelMenuOutputData::maxLevel; ++day) {
            PlayerPassInfoPtr info = passData.GetPlayerPassInfo(GenerationDataManager::GetLevelRefld(type, month, day));
            // Every day is looked at: in a save whose opened levels have a hole, the levels after
            // the hole keep their place and stars (for an unbroken run this is the same list as a
            // scan that stops at the first unopened day).
            if (!info) continue;
            const int position = LevelMenuOutputData::maxLevel * (month - 1) + day;
            output.starNums.push_back(info->GetFinishAimTypeCount());
            output.starPositions.push_back(position - 1);
            output.haveOpenedDayIndex = position;
        }
    }
}

void LevelMenuModel::SetPageNames(LevelMenuOutputData& output) {
    const bool odd = output.curMonth % 2 != 0;
    output.showedViewName = odd ? LevelMenuOutputData::View_1 : LevelMenuOutputData::View_2;
    output.hiddenViewName = odd ? LevelMenuOutputData::View_2 : LevelMenuOutputData::View_1;
}

}  // namespace bistro
