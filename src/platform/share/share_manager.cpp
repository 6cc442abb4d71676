/*
 * Carries one share from button press to reward. CaptureScreenshot counts the request and starts
 * the Capture routine, which reads the band, writes the PNG and hands its path to the SDK facade.
 * The outcome comes back over the event bus as a ShareMessage, sent for local failures by
 * ReportFailed, so both kinds pass through ReceveMsg and OnShare to the message box. The bus is
 * listened to from Start on, so an outcome raised earlier shows no box here.
 */
#include "platform/share/share_manager.h"

#include <cmath>
#include <filesystem>
#include <fstream>

#include "engine/core/application.h"
#include "engine/core/backend.h"
#include "engine/core/log.h"
#include "engine/core/png.h"
#include "engine/core/scene_object.h"
#include "framework/popup/pop_up_window.h"
#include "framework/ui/local_string.h"
#include "framework/utils/common_utils.h"
#include "menus/hub/new_function_controller.h"
#include "menus/hub/new_function_data.h"
#include "menus/hub/pass_center.h"
#include "platform/sdk_manager/base_message.h"
#include "platform/sdk_manager/sdk_message_kind.h"
#include "platform/sdk_manager/sdk_types.h"
#include "platform/sdk_manager/zappz_sdk_manager.h"
#include "shell/game_manager.h"
#include "shell/save/player_suite_data.h"

namespace bistro {

engine::Ref<ShareManager> ShareManager::instance;

namespace {

std::string Text(const std::string& textId) { return CommonUtils::GetStr(LocalString::TryGet(textId)); }

void ShowBox(const char* textId) {
    // Without a message box the text is dropped silently; the callers carry on, so a reward does
    // not depend on the box.
    if (PopUpWindow* box = PopUpWindow::GetInstance()) box->ShowConfirmWindow(textId);
}

}  // namespace

ShareManager* ShareManager::GetInstance() {
    if (ShareManager* found = instance.get()) return found;
    engine::SceneObject* obj = engine::SceneObject::Create(Object_Name);
    engine::DontDestroyOnLoad(obj);
    instance = obj->AddComponent<ShareManager>();
    return instance.get();
}

engine::Rect ShareManager::CaptureBand(engine::Vec2 screen) {
    const float height = std::trunc(Band_Height * screen.y);
    return engine::Rect(0, Band_Bottom * screen.y, screen.x, height);
}

std::string ShareManager::ImagePath() {
    return engine::Application::Current().dataDir() + "/" + ZappzSDKManager::Imgae_Path;
}

bool ShareManager::SaveToFile(const std::vector<uint8_t>& bytes, const std::string& path) {
    namespace fs = std::filesystem;
    const std::string temp = path + ".part";
    // No bytes count as a failure before anything is opened. On each failure path the file already
    // at the target path is left alone, since only the rename replaces it.
    bool ok = !bytes.empty();
    if (ok) {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        // Closing flushes the buffered bytes, so the stream state tested next also covers a write
        // that fails only at the flush, such as on a full disk. It must also come before the
        // rename.
        out.close();
        ok = static_cast<bool>(out);
    }
    std::error_code ec;
    if (ok) {
        fs::rename(temp, path, ec);
        ok = !ec;
    }
    if (!ok) {
        // The error code is reused and ignored here: ok is already settled, and the temporary file
        // may not exist at all.
        fs::remove(temp, ec);
        engine::Log::Error("保存分享图失败！ {}", path);
    }
    return ok;
}

void ShareManager::Awake() {
    if (instance && instance.get() != this) {
        engine::Log::Debug("A second ShareManager removes itself");
        // Destroys this component only, not its scene object. The early return keeps the duplicate
        // from taking over the instance.
        engine::Destroy(this);
        return;
    }
    instance = this;
    engine::DontDestroyOnLoad(sceneObject());
}

void ShareManager::Start() {
    // The listener holds a Ref and looks the manager up on each message, so a message that arrives
    // after its destruction is ignored.
    engine::Ref<ShareManager> self(this);
    shareSubscription_ = GameEventBus::GetInstance()->Listen(SDKMessageKind::Share, [self](int key, const engine::BusMessage& m) {
        if (ShareManager* manager = self.get()) manager->ReceveMsg(key, m);
    });
}

void ShareManager::OnDestroy() {
    shareSubscription_.Reset();
    // A duplicate that removed itself in Awake also comes through here; the comparison keeps it
    // from clearing the surviving manager's reference.
    if (instance.get() == this) instance.Reset();
}

void ShareManager::CaptureScreenshot() {
    // Each increment is matched by one decrement: below when the routine does not start, otherwise
    // in Capture once the frame has ended.
    ++pending_;
    if (!engine::StartRoutine(this, Capture())) {
        --pending_;
        engine::Log::Warning("ShareManager: not active; nothing captured");
        ReportFailed();
    }
}

engine::Routine ShareManager::Capture() {
    // The frame must be completely drawn before it is read.
    co_await engine::EndOfFrame();
    // Lowered before any of the early exits below, so a failed read or write cannot leave the
    // count raised.
    --pending_;
    engine::Application& app = engine::Application::Current();
    const engine::Vec2 screen = app.backend().ScreenSize();
    const engine::Rect band = CaptureBand(screen);
    engine::PixelImage picture;
    const std::string path = ImagePath();
    bool written = app.backend().ReadPixels(band, picture);
    if (!written) engine::Log::Error("ShareManager: the screen could not be read for a share");
    // The && skips encoding and writing when the read failed, so a picture that was never filled
    // does not reach the file.
    written = written && SaveToFile(engine::EncodePng(picture), path);
    if (!written) {
        // Sharing a picture that is not there (or an older one) would share the wrong thing.
        ReportFailed();
        co_return;
    }
    engine::Log::Debug("ShareManager: {} x {} written to {}", picture.width, picture.height, path);
    // Reads the instance instead of calling GetInstance, so a share does not create the facade as
    // a side effect.
    ZappzSDKManager* sdk = ZappzSDKManager::instance.get();
    if (!sdk) {
        engine::Log::Warning("ShareManager: no SDK facade; nothing shared");
        ReportFailed();
        co_return;
    }
    sdk->Share(static_cast<int>(ShareType::Share_1), Text("Appication_Name"), Text("ShareContent"), path, sdk->GetDownURL());
}

void ShareManager::ReportFailed() {
    ShareMessage message;
    // The type has to be Share_1, because OnShare drops every other type and the player would see
    // no failure box.
    message.type = ShareType::Share_1;
    message.isSuccess = false;
    GameEventBus::GetInstance()->Send(SDKMessageKind::Share, message);
}

void ShareManager::ReceveMsg(int key, const engine::BusMessage& message) {
    if (key != static_cast<int>(SDKMessageKind::Share)) return;
    if (const auto* share = dynamic_cast<const ShareMessage*>(&message)) OnShare(*share);
}

void ShareManager::OnShare(const ShareMessage& message) {
    if (message.type != ShareType::Share_1) return;
    if (message.isSuccess) OnShareSucceed();
    else OnShareFaild();
}

void ShareManager::OnShareSucceed() {
    ShowBox("SHARE_SUCCESS");
    shareReward();
}

void ShareManager::OnShareFaild() { ShowBox("SHARE_FAILD"); }

void ShareManager::shareReward() {
    GameManager* core = GameManager::instance.get();
    PlayerSuiteData* suites = core ? core->GetPlayerSuiteData() : nullptr;
    if (!suites) {
        engine::Log::Warning("ShareManager::shareReward: no player data; no reward");
        return;
    }
    if (suites->isUnlockSuite(Reward_Suite)) return;
    // The unlock comes before the hub lookup, so a missing hub costs the player only the
    // announcement. A later share then stops at the ownership check above and does not announce it
    // either.
    suites->UnlockSuite(Reward_Suite);
    PassCenter* hub = PassCenter::Live();
    NewFunctionController* notice = hub ? hub->newFunctionController.get() : nullptr;
    if (!notice) {
        engine::Log::Debug("ShareManager::shareReward: {} unlocked; no hub notice to announce it", Reward_Suite);
        return;
    }
    NewFunctionInputData input;
    input.functionRefId.push_back(Reward_Notice);
    notice->ShowView(&input);
}

}  // namespace bistro
