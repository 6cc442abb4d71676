/*
 * Picks and animates the talk bubbles of customers. ShowTalk draws the chance, writes a random
 * line into the bubble's "Text" child and hands over to ShowTalkAnimation, whose sequence ends by
 * calling HideTalkAnimation. The bubble is shown and hidden purely through its scale, and a
 * customer without a bubble is skipped at every step.
 */
#include "level/customer/customer_talk_utils.h"

#include <string>

#include "engine/core/random.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/tween/ease.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/text.h"
#include "framework/ui/local_string.h"
#include "framework/utils/common_utils.h"
#include "level/customer/customer_id.h"

namespace bistro {

std::string CustomerTalkUtils::GetRandomContent(int type) {
    // Draws from 0 to 50 choose variant 2 and higher ones variant 1, so type 3 gives
    // "Customer_Talk_3_2" or "Customer_Talk_3_1".
    const int variant = engine::Random::Range(0, 100) <= 50 ? 2 : 1;
    return CommonUtils::GetStr(LocalString{"Customer_Talk_" + std::to_string(type) + "_" + std::to_string(variant)});
}

void CustomerTalkUtils::ShowTalk(CustomerID* customer, int type, float delay) {
    if (!customer || !customer->talkObj) return;
    const int r = engine::Random::Range(1, 101);
    if (r > Talk_Show_Probability) return;
    if (engine::SceneObject* label = customer->talkObj->Find("Text"))
        if (engine::Text* text = label->GetComponent<engine::Text>()) text->text = GetRandomContent(type);
    ShowTalkAnimation(customer, delay);
}

void CustomerTalkUtils::ShowTalkAnimation(CustomerID* customer, float delay) {
    engine::SceneObject* talk = customer ? customer->talkObj.get() : nullptr;
    if (!talk) return;
    // Earlier tweens on this transform are stopped first, since two of them would pull the same
    // scale in different directions.
    engine::KillTweensOf(talk->transform());
    engine::Ref<CustomerID> ref(customer);
    engine::Sequence::Create()
        .AppendInterval(delay)
        .Append(engine::ScaleTo(talk->transform(), 1.0f, 0.3f).SetEase(engine::Ease::InOutCubic))
        .AppendInterval(1.0f)
        .AppendCallback([ref] { HideTalkAnimation(ref.get()); })
        .SetLink(talk);
}

void CustomerTalkUtils::HideTalkAnimation(CustomerID* customer) {
    engine::SceneObject* talk = customer ? customer->talkObj.get() : nullptr;
    if (!talk) return;
    engine::ScaleTo(talk->transform(), 0.0f, 0.3f).SetEase(engine::Ease::InOutCubic);
}

void CustomerTalkUtils::InitHideTalk(CustomerID* customer) {
    engine::SceneObject* talk = customer ? customer->talkObj.get() : nullptr;
    if (!talk) return;
    // Without the kill, a tween still running would overwrite the zero scale on its next step.
    engine::KillTweensOf(talk->transform());
    talk->transform().SetLocalScale({0, 0, 0});
}

}  // namespace bistro
