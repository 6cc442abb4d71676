/*
 * Runs the life of one rewarded ad at a time: load, check, show, then load the next. InitData
 * starts the network, whose answer triggers the first load, and reads the stored clock values.
 * ShowRewardedAd takes the loaded ad out of the manager, and the ad's events lead back to
 * LoadRewardedAd. The play count lives in the preference store, while the cool-down is kept both
 * there and in canPlay and AdColdStartTime, so both limits survive a restart.
 */
#include "platform/ads/ad_mgr.h"

#include <charconv>
#include <string_view>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/core/settings.h"
#include "engine/phone/ad_network.h"
#include "engine/phone/java_bridge.h"
#include "engine/store/pref_store.h"
#include "framework/utils/common_utils.h"

namespace bistro {

engine::Ref<AdMgr> AdMgr::instance;

namespace {

engine::PrefStore& Store() { return engine::Application::Current().prefs(); }

// A stored clock value; 0 when absent or unreadable.
int64_t ReadClockValue(const char* key) {
    const std::string text = Store().GetString(key, "0");
    int64_t value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // The whole text must parse: "120s" is read as 0, just like an absent value.
    if (ec != std::errc() || ptr != end) {
        engine::Log::Debug("AdMgr: the stored {} \"{}\" is no clock value; read as 0", key, text);
        return 0;
    }
    return value;
}

}  // namespace

AdMgr* AdMgr::Instance() {
    if (AdMgr* found = instance.get()) return found;
    engine::SceneObject* obj = engine::SceneObject::Create(Tag);
    engine::DontDestroyOnLoad(obj);
    instance = obj->AddComponent<AdMgr>();
    instance->InitData();
    return instance.get();
}

void AdMgr::Awake() {
    // The first manager to wake becomes the shared one; a later one does not replace it.
    if (!instance.get()) instance = this;
}

void AdMgr::OnDestroy() {
    ClearAD();
    if (instance.get() == this) instance = nullptr;
}

void AdMgr::InitData() {
    engine::Application& app = engine::Application::Current();
    // Set before the network starts, because the answer to Initialize loads an ad with this id.
    _adUnitId = app.settings().GetString(Ad_Unit_Setting, Test_Ad_Unit);
    // InitData can be called again: the network is started once, while the stored values below are
    // read each time.
    if (!initStarted_) {
        initStarted_ = true;
        engine::Ref<AdMgr> self(this);
        app.bridge().ads().Initialize([self] {
            if (!self) return;
            self->isInited = true;
            self->LoadRewardedAd();
        });
    }
    AdColdStartTime = ReadClockValue(ADSColdTimeKey);
    // A stored start above 0 means a cool-down was running. It may have run out since, which
    // GetAdColdLeftTime finds out on its next call.
    canPlay = AdColdStartTime <= 0;
    if (canPlay) AdColdStartTime = 0;
    ADSLastRecordTime = ReadClockValue(ADSLASTRECORDTIMEKEY);
    // With no usable day on record, the stored count is taken to belong to today.
    if (ADSLastRecordTime == 0) {
        ADSLastRecordTime = CommonUtils::GetCurSecondTime();
        Store().SetString(ADSLASTRECORDTIMEKEY, std::to_string(ADSLastRecordTime));
    }
}

int AdMgr::ADSCurPlayCount() const { return Store().GetInt(ADSCURPLAYCOUNTKEY, 0); }

void AdMgr::SetADSCurPlayCount(int count) {
    Store().SetInt(ADSCURPLAYCOUNTKEY, count);
    ADSLastRecordTime = CommonUtils::GetCurSecondTime();
    Store().SetString(ADSLASTRECORDTIMEKEY, std::to_string(ADSLastRecordTime));
}

void AdMgr::UpdateDailyData() {
    const int64_t now = CommonUtils::GetCurSecondTime();
    if (CommonUtils::isSameDay(CommonUtils::GetDateTime(ADSLastRecordTime), CommonUtils::GetDateTime(now))) return;
    // Storing the 0 also stamps the record time with now, so further calls on the same day return
    // early.
    SetADSCurPlayCount(0);
}

float AdMgr::GetAdColdLeftTime() {
    UpdateDailyData();
    if (canPlay) return 0;
    // With a start at 1000 and an interval of 300, a clock of 1120 leaves 180 seconds. At 1350 the
    // result is -50, which ends the cool-down and stores "0".
    const float left = adsPlayInterval - static_cast<float>(CommonUtils::GetCurSecondTime() - AdColdStartTime);
    if (left <= 0) {
        canPlay = true;
        AdColdStartTime = 0;
        Store().SetString(ADSColdTimeKey, "0");
    }
    return left;
}

int AdMgr::GetLeftPlayCount() const { return ADSMAXPLAYCOUNT - ADSCurPlayCount(); }

int AdMgr::CheckCanPlayADS() {
    GetAdColdLeftTime();  // the day roll-over and the cool-down update
    if (!isInited) return Code_Not_Inited;
    // With a cap of 10, counts 0 to 9 pass and 10 is refused.
    if (ADSCurPlayCount() > ADSMAXPLAYCOUNT - 1) return Code_Day_Cap;
    if (!canPlay) return Code_Cooling;
    if (!rewardedAd_) return Code_No_Ad;
    // ShowRewardedAd moves the ad out, so during a show the check above normally answers first;
    // showing_ covers an ad loaded in the meantime.
    if (showing_ || !rewardedAd_->CanShow()) return Code_Cannot_Show;
    return Code_Can_Play;
}

void AdMgr::LoadRewardedAd() {
    if (!isInited) {
        engine::Log::Warning("AdMgr::LoadRewardedAd: the ad network is not initialised");
        return;
    }
    // One request at a time: a second call while one is open changes nothing.
    if (loading_) return;
    ClearAD();
    loading_ = true;
    engine::Ref<AdMgr> self(this);
    engine::Application::Current().bridge().ads().LoadRewarded(
        _adUnitId, [self](std::shared_ptr<engine::RewardedAd> ad, const engine::AdError& error) {
            if (!self) {
                // The manager is gone and nobody will own this ad, so it is destroyed here.
                if (ad) ad->Destroy();
                return;
            }
            // Cleared before the result is looked at, so a failed load does not block the next
            // request.
            self->loading_ = false;
            if (!ad) {
                engine::Log::Error("AdMgr: the rewarded ad did not load: {} ({})", error.message, error.code);
                return;
            }
            self->rewardedAd_ = std::move(ad);
        });
}

void AdMgr::ClearAD() {
    if (rewardedAd_) rewardedAd_->Destroy();
    rewardedAd_.reset();
}

void AdMgr::StartCoolDown() {
    canPlay = false;
    AdColdStartTime = CommonUtils::GetCurSecondTime();
    Store().SetString(ADSColdTimeKey, std::to_string(AdColdStartTime));
}

void AdMgr::ShowRewardedAd(Success success, Failure failure) {
    // The answer goes out once: an ad answers a reward, a failure to show or an early close, and a
    // late or repeated event must not pay (or refuse) a second time.
    auto settled = std::make_shared<bool>(false);
    auto fail = [settled, failure](int code) {
        if (*settled) return;
        *settled = true;
        if (failure) failure(code);
    };
    if (ADSCurPlayCount() >= ADSMAXPLAYCOUNT) return fail(Code_Day_Cap);
    const int code = CheckCanPlayADS();
    if (code != Code_Can_Play) {
        engine::Log::Debug("AdMgr::ShowRewardedAd: no ad may be shown now ({})", code);
        return fail(code);
    }
    // Moved out of the member because LoadRewardedAd calls ClearAD, which would otherwise destroy
    // the ad being shown.
    std::shared_ptr<engine::RewardedAd> ad = std::move(rewardedAd_);
    rewardedAd_.reset();
    showing_ = true;
    engine::Ref<AdMgr> self(this);
    // Each ad shows once: the next one loads as soon as this one is done.
    auto done = [self] {
        if (!self) return;
        self->showing_ = false;
        self->LoadRewardedAd();
    };
    ad->onFailedToShow = [fail, done](const engine::AdError& error) {
        engine::Log::Debug("AdMgr: the rewarded ad failed to show: {} ({})", error.message, error.code);
        done();
        fail(Code_Cannot_Show);
    };
    ad->onClosedEarly = [fail, done] {
        // The next ad starts loading at once and only the answer waits. If the reward arrives
        // during that second, it settles the offer and the delayed failure does nothing.
        done();
        // The platform knows of an early close only a moment after the ad has gone.
        engine::Application::Current().bridge().Later([fail] { fail(Code_Closed); },
                                                      {1, Closed_Answer_Delay});
    };
    ad->Show([self, settled, success, done](const engine::AdReward&) {
        if (*settled) return;
        *settled = true;
        // The count and cool-down need the manager, but the reward is paid even if it has been
        // destroyed meanwhile.
        if (self) {
            self->SetADSCurPlayCount(self->ADSCurPlayCount() + 1);
            self->StartCoolDown();
        }
        done();
        // Called last, so the callback already finds the new count, the running cool-down and
        // showing_ cleared.
        if (success) success();
    });
}

}  // namespace bistro
