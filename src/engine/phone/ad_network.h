// The rewarded-video ad network on a desktop: initialise, load a rewarded ad for an ad-unit id,
// ask whether it can show, show it, destroy it. Showing puts a short placeholder ad over the whole
// screen with a countdown on unscaled time; it earns its reward when the countdown ends, and a tap
// (or Escape) closes it early without one. While it shows, the game below gets no pointer or key
// input. Every answer and event is raised on the main loop, on a frame after the call that caused it.
//
// Settings: "ads.loadSeconds" (default 0.5), "ads.lengthSeconds" (default 5), "ads.noFill"
// (true: every load fails with no fill). A load fails while the device is offline.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/input.h"
#include "engine/ui/renderer.h"

namespace engine {

class AdNetwork;
class JavaBridge;

struct AdError {
    int code = 0;
    std::string message;
};

struct AdReward {
    std::string type = "Reward";
    int amount = 1;
};

class RewardedAd : public std::enable_shared_from_this<RewardedAd> {
public:
    // Events, set by the caller before showing.
    std::function<void()> onOpened;
    std::function<void(const AdError&)> onFailedToShow;
    // Closed by the player before the reward: no reward is given.
    std::function<void()> onClosedEarly;
    // Every close, after the reward or after onClosedEarly.
    std::function<void()> onClosed;

    const std::string& adUnitId() const { return adUnitId_; }
    // Loaded, never shown, not destroyed, no other ad on screen, and its network still running.
    bool CanShow() const;
    // Shows the ad; onReward runs when the countdown ends. An ad that cannot show raises
    // onFailedToShow instead.
    void Show(std::function<void(const AdReward&)> onReward);
    // Releases the ad; a showing ad leaves the screen at once and raises nothing more.
    void Destroy();
    bool destroyed() const { return state_ == State::Destroyed; }

    struct Key {};  // only the network makes ads
    RewardedAd(Key, AdNetwork& network, std::string adUnitId);

private:
    friend class AdNetwork;
    enum class State { Ready, Showing, Shown, Destroyed };
    AdNetwork* Network() const;

    AdNetwork* network_;
    std::weak_ptr<int> networkAlive_;
    std::string adUnitId_;
    State state_ = State::Ready;
    std::function<void(const AdReward&)> onReward_;
};

class AdNetwork {
public:
    // Load and show error codes.
    static constexpr int kInvalidRequest = 1;  // not initialised, or no ad-unit id
    static constexpr int kNetworkError = 2;    // offline
    static constexpr int kNoFill = 3;          // nothing to show
    static constexpr int kAlreadyShown = 4;    // an ad shows once
    static constexpr int kAnotherAdShowing = 5;

    using LoadCallback = std::function<void(std::shared_ptr<RewardedAd> ad, const AdError& error)>;

    explicit AdNetwork(JavaBridge& bridge);
    ~AdNetwork();
    AdNetwork(const AdNetwork&) = delete;
    AdNetwork& operator=(const AdNetwork&) = delete;

    // done runs on the next frame; from then on the network can load.
    void Initialize(std::function<void()> done);
    bool initialized() const { return initialized_; }
    // Loads a rewarded ad with the default request; done gets the ad, or null and the error.
    void LoadRewarded(const std::string& adUnitId, LoadCallback done);

    // The ad on screen, or null.
    RewardedAd* showing() const { return showing_.get(); }
    float secondsLeft() const;
    // Closes the showing ad on the next frame, as a tap would (before the end: no reward). False when
    // none shows.
    bool CloseShowing();

    // Frame step 1, from the bridge: ends the countdown when its time is up and takes the input
    // meant for the ad.
    void TakeInput(std::vector<InputEvent>& input);

private:
    friend class RewardedAd;
    class Overlay : public RenderItem {
    public:
        explicit Overlay(AdNetwork& net) : net_(net) {}
        SortKey renderSortKey() const override;
        void EmitDraw(DrawList& out, const RenderContext& ctx) override;

    private:
        AdNetwork& net_;
    };

    void StartShow(std::shared_ptr<RewardedAd> ad);
    void Finish(bool rewarded);
    void HideOverlay();
    void FailShow(std::shared_ptr<RewardedAd> ad, int code, std::string message);

    JavaBridge& bridge_;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
    bool initialized_ = false;
    std::shared_ptr<RewardedAd> showing_;
    double endsAt_ = 0;      // unscaled time
    bool pressSeen_ = false;  // a press began while the ad showed
    bool closeRequested_ = false;
    Overlay overlay_{*this};
    bool overlayShown_ = false;
};

}  // namespace engine
