// The rewarded video behind every rewarded offer of the game (the results window's double gold and
// extra draw, the refill window's free energy). It starts the ad network and keeps one rewarded ad
// loaded, says whether an offer may be made now (the network, the loaded ad, today's count against
// a daily cap, a cool-down after each watched ad) and shows the ad, granting the offer only when the
// ad earns its reward. Kept across scene changes; one per process.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class RewardedAd;
}

namespace bistro {

class AdMgr : public engine::Component {
public:
    static constexpr const char* Tag = "AdMgr";
    // The daily cap and the raw preference keys of the count, its day and the cool-down's start.
    static constexpr int ADSMAXPLAYCOUNT = 10;
    static constexpr const char* ADSCURPLAYCOUNTKEY = "ADSCURPLAYCOUNTKEY";
    static constexpr const char* ADSLASTRECORDTIMEKEY = "ADSLASTRECORDTIMEKEY";
    static constexpr const char* ADSColdTimeKey = "ADSColdTimeKey";
    // The setting naming the rewarded ad unit; without it the network's published test unit.
    static constexpr const char* Ad_Unit_Setting = "ads.rewardedUnitId";
    static constexpr const char* Test_Ad_Unit = "ca-app-pub-3940256099942544/5224354917";

    // Availability and failure codes.
    static constexpr int Code_Can_Play = 1;
    static constexpr int Code_Not_Inited = -1;
    static constexpr int Code_Cooling = -2;
    static constexpr int Code_No_Ad = -3;
    static constexpr int Code_Cannot_Show = -4;
    static constexpr int Code_Closed = -5;  // the player closed the ad before its reward
    static constexpr int Code_Day_Cap = -6;
    // Seconds after an early close before the close is reported (-5).
    static constexpr float Closed_Answer_Delay = 1.0f;

    using Success = std::function<void()>;
    using Failure = std::function<void(int code)>;

    static engine::Ref<AdMgr> instance;
    // First call: makes the object "AdMgr", keeps it across scene changes and runs InitData.
    static AdMgr* Instance();

    bool isInited = false;
    bool canPlay = true;  // no cool-down runs
    float adsPlayInterval = 300;
    int64_t ADSLastRecordTime = 0;  // seconds since 1970: the day today's count belongs to
    int64_t AdColdStartTime = 0;    // start of the running cool-down
    std::string _adUnitId;

    // Starts the network (once) and reads the stored count day and cool-down.
    void InitData();
    // 1, or why no offer may be made now: -1, -6, -2, -3, -4, tested in that order after the day
    // roll-over and the cool-down update.
    int CheckCanPlayADS();
    // Shows the loaded ad when an offer may be made now; success runs once the ad earns its reward
    // (counted for today, and the cool-down starts), failure with the availability code when none
    // may be shown, -4 when the ad fails to show, -5 a second after the player closed it early.
    // Exactly one of the two runs, once.
    void ShowRewardedAd(Success success, Failure failure);
    // Seconds of the cool-down still to run; 0 or less when none runs (the call that ends one
    // answers 0 or a negative number).
    float GetAdColdLeftTime();
    // The cap minus today's stored count (no day roll-over).
    int GetLeftPlayCount() const;
    void LoadRewardedAd();
    // A new day of the device clock: today's count starts from 0.
    void UpdateDailyData();
    // Destroys the loaded ad.
    void ClearAD();

    int ADSCurPlayCount() const;
    // Stores the count and stamps its day with now.
    void SetADSCurPlayCount(int count);
    bool HasLoadedAd() const { return rewardedAd_ != nullptr; }
    // An ad shown by this manager is on screen or its answer is still to come.
    bool IsShowing() const { return showing_; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void StartCoolDown();

    std::shared_ptr<engine::RewardedAd> rewardedAd_;
    bool initStarted_ = false;
    bool loading_ = false;
    bool showing_ = false;
};

}  // namespace bistro
