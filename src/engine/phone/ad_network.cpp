#include "engine/phone/ad_network.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/application.h"
#include "engine/core/device.h"
#include "engine/core/log.h"
#include "engine/core/settings.h"
#include "engine/phone/java_bridge.h"

namespace engine {

RewardedAd::RewardedAd(Key, AdNetwork& network, std::string adUnitId)
    : network_(&network), networkAlive_(network.alive_), adUnitId_(std::move(adUnitId)) {}

AdNetwork* RewardedAd::Network() const { return networkAlive_.expired() ? nullptr : network_; }

bool RewardedAd::CanShow() const {
    AdNetwork* net = Network();
    return net && state_ == State::Ready && !net->showing_;
}

void RewardedAd::Show(std::function<void(const AdReward&)> onReward) {
    AdNetwork* net = Network();
    if (!net) {
        Log::Debug("rewarded ad {}: its ad network is gone", adUnitId_);
        return;
    }
    if (state_ == State::Destroyed) {
        Log::Debug("rewarded ad {}: shown after Destroy; ignored", adUnitId_);
        return;
    }
    if (state_ != State::Ready) return net->FailShow(shared_from_this(), AdNetwork::kAlreadyShown, "the ad was already shown");
    if (net->showing_) return net->FailShow(shared_from_this(), AdNetwork::kAnotherAdShowing, "another ad is on screen");
    onReward_ = std::move(onReward);
    net->StartShow(shared_from_this());
}

void RewardedAd::Destroy() {
    if (state_ == State::Destroyed) return;
    bool wasShowing = state_ == State::Showing;
    state_ = State::Destroyed;
    onReward_ = nullptr;
    AdNetwork* net = Network();
    if (wasShowing && net && net->showing_.get() == this) {
        net->HideOverlay();
        net->showing_.reset();  // may release this ad: nothing may follow
    }
}

AdNetwork::AdNetwork(JavaBridge& bridge) : bridge_(bridge) {}

AdNetwork::~AdNetwork() { HideOverlay(); }

void AdNetwork::Initialize(std::function<void()> done) {
    bridge_.Later([this, done = std::move(done)] {
        initialized_ = true;
        if (done) done();
    });
}

void AdNetwork::LoadRewarded(const std::string& adUnitId, LoadCallback done) {
    auto fail = [done](int code, std::string message) {
        return [done, code, message = std::move(message)] {
            if (done) done(nullptr, AdError{code, message});
        };
    };
    if (!initialized_) return bridge_.Later(fail(kInvalidRequest, "the ad network is not initialised"));
    if (adUnitId.empty()) return bridge_.Later(fail(kInvalidRequest, "no ad-unit id"));
    Application& app = bridge_.app();
    float seconds = SettingSeconds(app, "ads.loadSeconds", 0.5f);
    bridge_.Later(
        [this, adUnitId, done, fail] {
            Application& a = bridge_.app();
            // Reachability counts when the network would have answered.
            if (!a.device().IsOnline()) return fail(kNetworkError, "no network connection")();
            if (a.settings().GetBool("ads.noFill", false)) return fail(kNoFill, "no fill")();
            auto ad = std::make_shared<RewardedAd>(RewardedAd::Key{}, *this, adUnitId);
            if (done) done(ad, AdError{});
        },
        {1, seconds});
}

float AdNetwork::secondsLeft() const {
    if (!showing_) return 0;
    return static_cast<float>(std::max(0.0, endsAt_ - bridge_.app().clock().unscaledTime));
}

bool AdNetwork::CloseShowing() {
    if (!showing_) return false;
    closeRequested_ = true;
    return true;
}

void AdNetwork::FailShow(std::shared_ptr<RewardedAd> ad, int code, std::string message) {
    bridge_.Later([ad, code, message = std::move(message)] {
        if (ad->destroyed()) return;
        if (auto fn = ad->onFailedToShow) fn(AdError{code, message});
    });
}

void AdNetwork::StartShow(std::shared_ptr<RewardedAd> ad) {
    Application& app = bridge_.app();
    ad->state_ = RewardedAd::State::Showing;
    showing_ = ad;
    endsAt_ = app.clock().unscaledTime + SettingSeconds(app, "ads.lengthSeconds", 5);
    pressSeen_ = false;
    closeRequested_ = false;
    if (!overlayShown_) {
        app.renderer().Register(&overlay_);
        overlayShown_ = true;
    }
    bridge_.Later([ad] {
        if (ad->destroyed()) return;
        if (auto fn = ad->onOpened) fn();
    });
}

void AdNetwork::HideOverlay() {
    if (!overlayShown_) return;
    overlayShown_ = false;
    bridge_.app().renderer().Unregister(&overlay_);
}

void AdNetwork::Finish(bool rewarded) {
    std::shared_ptr<RewardedAd> ad = std::move(showing_);
    showing_.reset();
    HideOverlay();
    if (!ad) return;
    ad->state_ = RewardedAd::State::Shown;
    // Callbacks are copied first: each may replace or clear them, or destroy the ad.
    if (rewarded) {
        if (auto fn = ad->onReward_) fn(AdReward{});
    } else {
        if (auto fn = ad->onClosedEarly) fn();
    }
    ad->onReward_ = nullptr;
    if (ad->destroyed()) return;
    if (auto fn = ad->onClosed) fn();
}

void AdNetwork::TakeInput(std::vector<InputEvent>& input) {
    if (!showing_) return;
    bool closeTapped = closeRequested_;
    closeRequested_ = false;
    std::erase_if(input, [&](const InputEvent& e) {
        switch (e.kind) {
            case InputKind::PointerDown: pressSeen_ = true; return true;
            // Only a press made on the ad closes it, not the release of a press from before it showed.
            case InputKind::PointerUp: closeTapped = closeTapped || pressSeen_; return true;
            case InputKind::KeyDown: closeTapped = closeTapped || e.key == Key::Escape; return true;
            case InputKind::PointerMove:
            case InputKind::KeyUp:
            case InputKind::TextInput: return true;
            case InputKind::Quit: return false;
        }
        return false;
    });
    // The end of the countdown wins over a tap in the same frame: the reward was already earned.
    if (bridge_.app().clock().unscaledTime + 1e-6 >= endsAt_) Finish(true);
    else if (closeTapped) Finish(false);
}

// In front of every canvas.
SortKey AdNetwork::Overlay::renderSortKey() const {
    SortKey key;
    key.overlay = true;
    key.order = INT_MAX;
    return key;
}

void AdNetwork::Overlay::EmitDraw(DrawList& out, const RenderContext&) {
    const Vec2 s = out.screenSize;
    auto quad = [&](Rect r, Color c) {
        DrawCommand q;
        q.kind = DrawCommand::Kind::Triangles;
        q.color = c;
        const Vec2 a{r.x, r.y}, b{r.xMax(), r.y}, d{r.xMax(), r.yMax()}, e{r.x, r.yMax()};
        q.vertices = {{a, {0, 0}}, {b, {1, 0}}, {d, {1, 1}}, {a, {0, 0}}, {d, {1, 1}}, {e, {0, 1}}};
        out.commands.push_back(std::move(q));
    };
    auto text = [&](std::string t, Rect box, int size, Color c, bool bold) {
        DrawCommand cmd;
        cmd.kind = DrawCommand::Kind::Text;
        cmd.runs.push_back({std::move(t), c, size, bold, false});
        cmd.box = box;
        cmd.align = TextAlign::MiddleCenter;
        out.commands.push_back(std::move(cmd));
    };
    quad({0, 0, s.x, s.y}, {0, 0, 0, 0.85f});
    const Rect panel{s.x * 0.15f, s.y * 0.35f, s.x * 0.7f, s.y * 0.3f};
    quad(panel, {0.96f, 0.80f, 0.26f, 1});
    const float u = std::min(s.x, s.y) / 1080.0f;  // sizes made for a 1080-wide portrait screen
    text("Ad", {panel.x, panel.y + panel.height * 0.45f, panel.width, panel.height * 0.5f},
         static_cast<int>(std::lround(200 * u)), Color::Black(), true);
    const int left = static_cast<int>(std::ceil(net_.secondsLeft() - 1e-4f));
    text(fmt::format("Reward in {}", std::max(left, 0)),
         {panel.x, panel.y + panel.height * 0.15f, panel.width, panel.height * 0.3f},
         static_cast<int>(std::lround(72 * u)), Color::Black(), false);
    text("Tap to close without the reward", {0, s.y * 0.2f, s.x, s.y * 0.08f},
         static_cast<int>(std::lround(44 * u)), Color::White(), false);
}

}  // namespace engine
