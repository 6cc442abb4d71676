/*
 * Supplies the tip panel's text: the record starts out empty, and a ShowContent message fills it
 * from the level's special wave. Other messages pass through without effect.
 */
#include "levelplay/events/event_tip_controller.h"

#include "engine/core/log.h"
#include "framework/ui/local_string.h"
#include "framework/utils/common_utils.h"
#include "level/hub/event_center.h"
#include "level/hub/level_links.h"
#include "shell/config/generation_data.h"

namespace bistro {

std::unique_ptr<MVCOutputData> EventTipModel::ProcessInputData(const MVCInputData* /*input*/) {
    return std::make_unique<EventTipOutputData>();
}

void EventTipModel::ProcessMessage(const std::string& message, const std::string& /*parameter*/) {
    if (message != EventTipMessage::ShowContent) return;
    EventCenter* hub = EventCenter::instance.get();
    GenerateEventManager* waves = hub ? hub->generateEventManager.get() : nullptr;
    const SpecialGenerationDataPtr special = waves ? waves->GetSpecialEventData() : nullptr;
    // Without a special wave the record is left as it was, so an earlier text would remain.
    if (!special) {
        engine::Log::Error("specialEventData 错误！！！");
        return;
    }
    // The message may find no record yet; one is made so that the text has a place to go.
    if (!outputData) outputData = std::make_unique<EventTipOutputData>();
    // The row names the text; the panel shows the text itself.
    if (auto* output = Output<EventTipOutputData>()) output->describetion = CommonUtils::GetStr(LocalString::TryGet(special->description));
}

}  // namespace bistro
