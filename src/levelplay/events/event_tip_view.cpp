/*
 * Takes one news item from its arrival to its departure. ShowView resets the flags and starts the
 * appearance, whose end calls OnAppeared, and that starts the countdown. From there either the
 * timer's tick calls HideView, or a tap comes in through HandleMessage to open the panel and a
 * second one to close it; both ways end in Leave. Delayed callbacks check that the view still
 * exists, and those that move the item on also compare showing_ with the number they were made
 * under.
 */
#include "levelplay/events/event_tip_view.h"

#include <cmath>

#include "engine/anim/skeleton_graphic.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/routine/routine.h"
#include "engine/time/time.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "level/hub/event_center.h"
#include "levelplay/events/event_tip_controller.h"

namespace bistro {

namespace {

void ScaleNow(engine::SceneObject* obj, float scale) {
    if (obj) obj->transform().SetLocalScale({scale, scale, 1});
}

}  // namespace

void EventTipView::Awake() {
    MVCView::Awake();
    Setup();
}

// Called from both Awake and ShowView, so it works whichever comes first. The setUp_ guard
// matters: a second pass would add each button listener again, and one tap would then send its
// message twice.
void EventTipView::Setup() {
    if (setUp_) return;
    setUp_ = true;
    engine::Ref<EventTipView> self(this);
    if (engine::SceneObject* content = Child("Content")) {
        content->SetActive(false);
        ScaleNow(content, 0);
    }
    if (engine::SceneObject* dark = Child("BlackBG")) {
        dark->SetActive(false);
        // A tap beside the panel closes it as well.
        if (auto* button = dark->GetComponent<engine::Button>())
            button->onClick.AddListener([self] {
                // Goes straight to the handler with no record, which is enough because HideContent
                // never reads it.
                if (EventTipView* v = self.get()) v->HandleMessage(EventTipMessage::HideContent, "", nullptr);
            });
    }
    if (engine::SceneObject* ok = Child("OKBtn"))
        if (auto* button = ok->GetComponent<engine::Button>())
            button->onClick.AddListener([self] {
                if (EventTipView* v = self.get()) v->DispatchMessage(EventTipMessage::HideContent);
            });
    if (engine::SceneObject* tips = Child("Tips")) {
        if (engine::SceneObject* hit = tips->Find("Button"))
            if (auto* button = hit->GetComponent<engine::Button>())
                button->onClick.AddListener([self] {
                    if (EventTipView* v = self.get()) v->DispatchMessage(EventTipMessage::ShowContent);
                });
        // Read once, before Leave has ever slid the item away; a later reading could take a
        // position from the middle of the slide as home.
        tipsHomeX_ = tips->transform().localPosition().x;
        tips->SetActive(false);
    }
    ScaleNow(Child("NewTips"), 0);
    SetTime(Time_Constant);
}

bool EventTipView::IsTipsShown() const {
    engine::SceneObject* tips = FindChildInDict("Tips");
    return tips && tips->activeSelf();
}

void EventTipView::SetTime(int number) {
    // Stored even when the label is missing, so Update does not take the same number for a change
    // on each frame.
    curTimeNumber = number;
    if (engine::SceneObject* label = Child("TimeText"))
        if (auto* text = label->GetComponent<engine::Text>()) text->text = std::to_string(number);
}

void EventTipView::ShowView(MVCOutputData* /*record*/) {
    Setup();
    const int showing = ++showing_;
    isShow = false;
    isCanOnclick = false;
    // A new timer for each showing carries exactly one tick listener; adding to a kept one would
    // pile them up.
    countDownTimer = std::make_unique<Timer>(static_cast<float>(Time_Constant));
    engine::Ref<EventTipView> self(this);
    countDownTimer->tick.Add([self] {
        if (EventTipView* v = self.get()) v->HideView();
    });
    SetTime(Time_Constant);
    engine::SceneObject* tips = Child("Tips");
    if (!tips) return;
    // A slide left from the last departure has to stop before the item is put back, or it would
    // pull the item off again and switch it off at its end.
    tipsTween_.Kill();
    engine::Vec3 home = tips->transform().localPosition();
    home.x = tipsHomeX_;
    tips->transform().SetLocalPosition(home);
    tips->SetActive(true);
    engine::SceneObject* newsObj = tips->Find("News");
    auto* news = newsObj ? newsObj->GetComponent<engine::SkeletonGraphic>() : nullptr;
    // Without the skeleton no animation end would ever come, so go on at once or the countdown
    // would never start.
    if (!news) {
        OnAppeared();
        return;
    }
    news->startingAnimation = "Appear";
    news->startingLoop = false;
    // Clears the idle loop that an earlier showing left on track 1, which would otherwise play
    // over the appearance.
    news->state().ClearTracks();
    // The appearance ends once (a non-looping entry holds its last pose and never ends by itself).
    if (engine::TrackEntryPtr entry = news->SetAnimation(0, "Appear", false))
        entry->onComplete.Add([self, showing](engine::TrackEntry&) {
            EventTipView* v = self.get();
            if (v && v->showing_ == showing) v->OnAppeared();
        });
    else
        OnAppeared();
}

void EventTipView::OnAppeared() {
    engine::SceneObject* tips = Child("Tips");
    // Played on track 1, above the finished appearance that still holds its last pose on track 0.
    if (engine::SceneObject* newsObj = tips ? tips->Find("News") : nullptr)
        if (auto* news = newsObj->GetComponent<engine::SkeletonGraphic>()) news->SetAnimation(1, "Idle", true);
    engine::SceneObject* badge = Child("NewTips");
    engine::Ref<EventTipView> self(this);
    const int showing = showing_;
    // The 0.1 s delay follows the badge's 0.2 s growth, so the countdown begins 0.3 s after the
    // appearance ends. The clock and the permission to tap are switched on together.
    auto startCountdown = [self, showing] {
        engine::DelayedCall(self.get(), 0.1f, [self, showing] {
            EventTipView* v = self.get();
            if (!v || v->showing_ != showing || !v->countDownTimer || v->isShow) return;
            v->countDownTimer->Restart();
            v->isCanOnclick = true;
        });
    };
    if (!badge) {
        startCountdown();
        return;
    }
    badgeTween_.Kill();
    badgeTween_ = engine::ScaleTo(badge->transform(), 1.0f, 0.2f).SetLink(badge).OnComplete(startCountdown);
}

void EventTipView::Update() {
    if (!countDownTimer) return;
    countDownTimer->UpdateDeltaTime();
    // The fraction is cut off, so 9.98 s left reads 9: the label leaves 10 almost at once and
    // shows 0 through the last second.
    const int number = static_cast<int>(countDownTimer->GetLeftTime());
    if (number == curTimeNumber) return;
    if (engine::SceneObject* badge = Child("NewTips")) {
        // Each new number makes the badge swell to 1.3 and shrink back, 0.1 s each way. The old
        // tween is stopped first so that two do not fight over the scale.
        badgeTween_.Kill();
        engine::Ref<engine::SceneObject> ref(badge);
        badgeTween_ = engine::ScaleTo(badge->transform(), 1.3f, 0.1f).SetLink(badge).OnComplete([ref] {
            if (engine::SceneObject* b = ref.get()) engine::ScaleTo(b->transform(), 1.0f, 0.1f).SetLink(b);
        });
    }
    SetTime(number);
}

void EventTipView::HandleMessage(const std::string& message, const std::string& /*parameter*/, MVCOutputData* record) {
    EventCenter* hub = EventCenter::instance.get();
    if (message == EventTipMessage::ShowContent) {
        // Once per showing, and only once the countdown runs: the game is held once.
        if (!isCanOnclick || contentOpen_) return;
        // Makes HideView do nothing from now on, so a countdown tick cannot take the item away
        // under the open panel. It stays set until the next ShowView.
        isShow = true;
        contentOpen_ = true;
        if (countDownTimer) countDownTimer->Stop();
        if (engine::SceneObject* ok = Child("OKImage")) SetFontPack(ok, Known_Word);
        engine::SceneObject* content = Child("Content");
        if (content) {
            if (engine::SceneObject* label = content->Find("ValueText"))
                if (auto* text = label->GetComponent<engine::Text>()) {
                    // A record that is null or of another type leaves the panel's text empty.
                    auto* output = dynamic_cast<EventTipOutputData*>(record);
                    text->text = output ? output->describetion : std::string();
                }
            content->SetActive(true);
            contentTween_.Kill();
            // SetUpdate(true) keeps the tween off the game's time scale, so the panel can grow
            // while the game is held.
            contentTween_ = engine::ScaleTo(content->transform(), 1.0f, 0.1f).SetUpdate(true).SetLink(content);
        }
        if (engine::SceneObject* dark = Child("BlackBG")) dark->SetActive(true);
        // The flag pairs one PauseGame with one ResumeGame; closing resumes only a hold that this
        // view has taken.
        if (hub && !holdingGame_) {
            holdingGame_ = true;
            hub->PauseGame();
        }
        return;
    }
    if (message == EventTipMessage::HideContent) {
        // Only an open panel closes: a second tap while it shrinks must not let the game run twice.
        if (!contentOpen_) return;
        contentOpen_ = false;
        isCanOnclick = false;
        engine::Ref<EventTipView> self(this);
        const int showing = showing_;
        if (engine::SceneObject* content = Child("Content")) {
            contentTween_.Kill();
            contentTween_ = engine::ScaleTo(content->transform(), 0.0f, 0.15f)
                                .SetUpdate(true)
                                .SetLink(content)
                                .OnComplete([self, showing] {
                                    // The panel and the dim screen are switched off in any case,
                                    // but the item leaves only if no new showing began during the
                                    // 0.15 s shrink.
                                    EventTipView* v = self.get();
                                    if (!v) return;
                                    if (engine::SceneObject* c = v->Child("Content")) c->SetActive(false);
                                    if (engine::SceneObject* dark = v->Child("BlackBG")) dark->SetActive(false);
                                    if (v->showing_ == showing) v->Leave();
                                });
        } else {
            // With no panel to shrink there is no tween end to wait for, so the closing steps run
            // at once.
            if (engine::SceneObject* dark = Child("BlackBG")) dark->SetActive(false);
            Leave();
        }
        if (hub && holdingGame_) {
            holdingGame_ = false;
            hub->ResumeGame();
        }
    }
}

void EventTipView::HideView() {
    if (isShow) return;
    isCanOnclick = false;
    Leave();
}

void EventTipView::Leave() {
    // Stopped first so that the tick cannot call for a second departure while the item slides.
    if (countDownTimer) countDownTimer->Stop();
    if (engine::SceneObject* badge = Child("NewTips")) {
        badgeTween_.Kill();
        badgeTween_ = engine::ScaleTo(badge->transform(), 0.0f, 0.1f).SetLink(badge);
    }
    engine::SceneObject* tips = Child("Tips");
    // An item already off needs no slide. One that is still sliding has its tween replaced by a
    // new one from where it stands.
    if (!tips || !tips->activeSelf()) return;
    engine::Ref<engine::SceneObject> ref(tips);
    tipsTween_.Kill();
    // Switched off only at the end of the slide, so IsTipsShown remains true for these 0.2 s.
    tipsTween_ = engine::LocalMoveXTo(tips->transform(), Leave_X, 0.2f).SetLink(tips).OnComplete([ref] {
        if (engine::SceneObject* t = ref.get()) t->SetActive(false);
    });
}

}  // namespace bistro
