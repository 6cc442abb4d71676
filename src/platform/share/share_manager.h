// Sharing a picture of the game from the invitation window: each of its share buttons captures a
// band of the screen at the end of the frame, writes it as "Zappz.png" in the data folder and asks
// the platform, through the SDK facade, to share it with the game's name and a localised text. The
// platform's answer is told in the message box; the first successful share also gives the player
// an outfit, announced by the hub's notice. A picture that cannot be written is not shared: the
// share is reported as failed at once. Kept across scene changes; one per process.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/routine/routine.h"
#include "platform/bus/game_event_bus.h"

namespace bistro {

struct ShareMessage;

class ShareManager : public engine::Component {
public:
    static constexpr const char* Object_Name = "ShareManager";
    // The band: from 24 % of the screen's height above its bottom edge, 65 % of the height tall,
    // the whole width.
    static constexpr float Band_Bottom = 0.24f;
    static constexpr float Band_Height = 0.65f;
    // The outfit the first successful share gives, and its notice.
    static constexpr const char* Reward_Suite = "skinSuite_6";
    static constexpr const char* Reward_Notice = "reward_5";

    static engine::Ref<ShareManager> instance;
    // First call: makes the object "ShareManager", kept across scene changes.
    static ShareManager* GetInstance();

    // The band a share captures, in screen pixels (origin lower left): its height is truncated to
    // whole pixels.
    static engine::Rect CaptureBand(engine::Vec2 screen);
    // The path of the share picture: the data folder, "/" and "Zappz.png".
    static std::string ImagePath();
    // Writes the bytes to the file, through a temporary file and a rename so that the share sheet
    // never reads half a picture; false (logged) when it cannot.
    static bool SaveToFile(const std::vector<uint8_t>& bytes, const std::string& path);

    // The invitation window's share buttons: each starts the capture.
    void ShareToWechat() { CaptureScreenshot(); }
    void ShareToWeibo() { CaptureScreenshot(); }
    void ShareFriend() { CaptureScreenshot(); }
    void ShareFriendArea() { CaptureScreenshot(); }
    void ShareSDK() { CaptureScreenshot(); }
    void ShareToFB() {}
    // Captures the band at the end of this frame, writes it and asks the platform to share it.
    void CaptureScreenshot();

    // The event-bus handler: the Share result goes to OnShare.
    void ReceveMsg(int key, const engine::BusMessage& message);
    // Only invitation shares (Share_1) are this manager's.
    void OnShare(const ShareMessage& message);
    // "SHARE_SUCCESS", then the one-time reward.
    void OnShareSucceed();
    void OnShareFaild();
    void OnWechatShareSucceed() { OnShareSucceed(); }
    void OnWeiboShareSucceed() { OnShareSucceed(); }
    // Unlocks the outfit and opens the hub's notice "reward_5", unless the outfit is owned already.
    void shareReward();

    // Shares asked for whose picture is still to be captured.
    int pendingCaptures() const { return pending_; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine Capture();
    void ReportFailed();

    GameEventBus::Subscription shareSubscription_;
    int pending_ = 0;
};

}  // namespace bistro
