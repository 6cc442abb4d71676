/*
 * Runs the double-gold offer from opening to answer. InitData binds the buttons and hides the
 * panel; Show stores the two callbacks, fills the texts and pops the content in. Both buttons are
 * ignored while aning is set, which covers the pop-in and the time an ad is pending. Each answer
 * hides the panel first and then calls one of the stored callbacks.
 */
#include "levelplay/results/double_gold_menu.h"

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tweens.h"
#include "framework/utils/common_utils.h"
#include "platform/ads/ad_mgr.h"
#include "framework/utils/string_utils.h"

namespace bistro {

namespace {

engine::Text* LabelAt(engine::SceneObject* root, const std::string& path) {
    engine::SceneObject* obj = root->Find(path);
    return obj ? obj->GetComponent<engine::Text>() : nullptr;
}

}  // namespace

void DoubleGoldMenu::Awake() {
    engine::SceneObject* root = sceneObject();
    if (engine::SceneObject* black = root->Find("BlackImg")) blackImg = black->GetComponent<engine::Image>();
    contentNode = root->Find("Content");
    DoubleGoldMenu_0 = LabelAt(root, "Content/DoubleGoldMenu_0");
    DoubleGoldMenu_1 = LabelAt(root, "Content/DoubleGoldMenu_1");
    DoubleGoldMenu_2 = LabelAt(root, "Content/DoubleGoldMenu_2");
    DoubleGoldMenu_3 = LabelAt(root, "Content/DoubleGoldMenu_3");
    btn = root->Find("Content/Btn");
    btn_close = root->Find("Content/BtnClose");
}

void DoubleGoldMenu::InitData() {
    // The listeners are added once, so calling InitData again hides the panel without making one
    // tap count twice.
    if (!bound_) {
        bound_ = true;
        engine::Ref<DoubleGoldMenu> self(this);
        if (auto* button = btn ? btn->GetComponent<engine::Button>() : nullptr)
            button->onClick.AddListener([self] {
                if (self) self->OnClickBtn();
            });
        if (auto* button = btn_close ? btn_close->GetComponent<engine::Button>() : nullptr)
            button->onClick.AddListener([self] {
                if (self) self->OnClickCloseBtn();
            });
    }
    sceneObject()->SetActive(false);
}

bool DoubleGoldMenu::IsShown() const { return sceneObject()->activeSelf(); }

void DoubleGoldMenu::Show(std::function<void()> onReward, std::function<void()> onFail) {
    callback = std::move(onReward);
    failCall = std::move(onFail);
    // Read at each opening, so the text shows the count as it stands at that moment.
    const std::string left = std::to_string(AdMgr::Instance()->GetLeftPlayCount());
    engine::Ref<engine::Text> labels[] = {DoubleGoldMenu_0, DoubleGoldMenu_1, DoubleGoldMenu_2, DoubleGoldMenu_3};
    for (int i = 0; i < 4; ++i) {
        if (!labels[i]) continue;
        std::string text = CommonUtils::GetStr(LocalString::TryGet("DoubleGoldMenu_" + std::to_string(i)));
        // Label 2 alone carries the count: with 3 ads left, its "{0}" becomes "3".
        if (i == 2) text = StringUtils::ReplaceAll(text, "{0}", left);
        labels[i]->text = text;
    }
    if (blackImg) {
        blackImg->color = {0, 0, 0, 0};
        engine::ColorTo(*blackImg, {0, 0, 0, Backdrop_Alpha}, Fade_Time).SetLink(sceneObject());
    }
    aning = true;
    if (contentNode) {
        contentNode->SetActive(true);
        engine::Transform& t = contentNode->transform();
        t.SetLocalScale({0, 0, 1});
        engine::Ref<DoubleGoldMenu> self(this);
        // The content grows past its size, dips below it and settles at 1.0, taking 0.15 + 0.13 +
        // 0.1 = 0.38 s. Taps count from the callback at the end.
        engine::Sequence::Create()
            .Append(engine::ScaleTo(t, 1.1f, 0.15f))
            .Append(engine::ScaleTo(t, 0.9f, 0.13f))
            .Append(engine::ScaleTo(t, 1.0f, 0.1f))
            .AppendCallback([self] {
                if (self) self->aning = false;
            })
            .SetLink(sceneObject());
    } else {
        // Without content there is no sequence to clear the flag, and the buttons would stay dead.
        aning = false;
    }
    sceneObject()->SetActive(true);
}

void DoubleGoldMenu::Hide() { sceneObject()->SetActive(false); }

void DoubleGoldMenu::OnClickBtn() {
    if (aning) return;
    // Locked until the ad reports back, so a second tap cannot request another ad and the close
    // button cannot refuse meanwhile.
    aning = true;
    engine::Ref<DoubleGoldMenu> self(this);
    AdMgr::Instance()->ShowRewardedAd(
        [self] {
            if (!self) return;
            self->aning = false;
            self->Hide();
            // The callback is copied before it is called, because it may call Show again and
            // replace the stored one while it runs. Hiding first also lets such a Show leave the
            // panel open.
            if (auto fn = self->callback) fn();
        },
        [self](int code) {
            if (!self) return;
            engine::Log::Debug("DoubleGoldMenu: the double-gold ad did not pay ({})", code);
            self->aning = false;
            self->Hide();
            if (auto fn = self->failCall) fn();
        });
}

void DoubleGoldMenu::OnClickCloseBtn() {
    if (aning) return;
    Hide();
    // Refusing calls the same callback as a failed ad, so the receiver cannot tell the two apart.
    if (auto fn = failCall) fn();
}

}  // namespace bistro
