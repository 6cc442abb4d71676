/*
 * Moves the player's saved keys to and from the phone's cloud service, with the busy overlay shown
 * meanwhile and a pop-up for the outcome. Upload and Download only start a transfer; the outcome
 * arrives later through the handlers that the constructor publishes by name. During a download
 * ReceiveData collects key and value pairs in received_, and the store stays untouched until
 * OnDownloadSucceed writes them all. Each way a download can end hides the overlay and leaves
 * received_ empty.
 */
#include "shell/save/cloud/i_cloud.h"

#include <algorithm>
#include <charconv>
#include <functional>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/phone/cloud_storage.h"
#include "engine/phone/java_bridge.h"
#include "engine/store/pref_store.h"
#include "framework/popup/pop_up_window.h"
#include "framework/utils/common_utils.h"
#include "shell/config/scene_constant.h"
#include "shell/loading/loading.h"

namespace bistro {

engine::Ref<iCloud> iCloud::instance;

namespace {

engine::CloudStorage& Service() { return engine::Application::Current().bridge().cloud(); }

void ShowBusy() {
    if (Loading* overlay = Loading::GetInstance()) overlay->ShowLoading();
}

void HideBusy() {
    // Reads instance instead of calling GetInstance, so that hiding never creates an overlay.
    if (Loading* overlay = Loading::instance.get()) overlay->HideLoading();
}

void Show(const std::string& textId, PopUpWindow::onConfirm confirm = nullptr) {
    if (PopUpWindow* box = PopUpWindow::GetInstance()) box->ShowConfirmWindow(textId, std::move(confirm));
}

void ShowFailed(const std::string& errorCode) {
    int code = 0;
    // Only a code that is a number to its last character counts as whole: "007" is shown as 7,
    // while "12x" and an empty code stay as they are.
    auto [end, ec] = std::from_chars(errorCode.data(), errorCode.data() + errorCode.size(), code);
    // A code that is no whole number is shown as it came.
    const bool whole = ec == std::errc() && end == errorCode.data() + errorCode.size();
    std::string text = CommonUtils::GetStr(LocalString::TryGet(iCloud::Text_Failed));
    const std::string shown = whole ? std::to_string(code) : errorCode;
    // The code takes the place of the first "{0}"; a text without that mark is shown unchanged.
    if (auto at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, shown);
    if (PopUpWindow* box = PopUpWindow::GetInstance()) box->ShowConfirmWindowWithText(text);
}

bool IsCloudKey(const std::string& key) {
    return std::any_of(iCloud::needCloudPrefs.begin(), iCloud::needCloudPrefs.end(),
                       [&](const char* k) { return key == k; });
}

}  // namespace

iCloud* iCloud::GetInstance() {
    if (iCloud* found = instance.get()) return found;
    engine::SceneObject* obj = engine::SceneObject::Create(Tag);
    // The object outlives scene changes, so a transfer begun in one scene can still report its end
    // in another.
    engine::DontDestroyOnLoad(obj);
    instance = obj->AddComponent<iCloud>();
    return instance.get();
}

iCloud::iCloud() {
    using Text = std::function<void(const std::string&)>;
    using None = std::function<void()>;
    // The names are plain strings that must match the sender's spelling exactly; the compiler
    // cannot check them. The failure handlers and ReceiveData take a text, the others nothing.
    Publish("OnUploadSucceed", None([this] { OnUploadSucceed(); }));
    Publish("OnUploadFailed", Text([this](const std::string& s) { OnUploadFailed(s); }));
    Publish("OnDownloadSucceed", None([this] { OnDownloadSucceed(); }));
    Publish("OnDownloadFailed", Text([this](const std::string& s) { OnDownloadFailed(s); }));
    Publish("OnDownloadUnnecessary", None([this] { OnDownloadUnnecessary(); }));
    Publish("ReceiveData", Text([this](const std::string& s) { ReceiveData(s); }));
}

void iCloud::Awake() {
    // The first component to wake becomes the instance; a later one leaves it alone.
    if (!instance.get()) instance = this;
}

void iCloud::Init() {
    isInit = true;
    Service().Init();
}

bool iCloud::CloudIsSignedIn() {
    isInit = true;
    return Service().IsSignedIn();
}

void iCloud::SetUploadData(const std::string& key, const std::string& value) { Service().SetUploadData(key, value); }

void iCloud::Upload() {
    isInit = true;
    ShowBusy();
    Service().Upload();
}

void iCloud::Download() {
    isInit = true;
    // Cleared before the request, so pairs from an earlier, unfinished download cannot mix with
    // the new ones.
    received_.clear();
    ShowBusy();
    Service().Download();
}

void iCloud::UploadWithoutWindow() { isInit = true; }

void iCloud::UploadPlayerData() {
    // Keys the player does not have are skipped, not sent as empty values. All data is handed over
    // before Upload starts the transfer.
    for (const char* key : needCloudPrefs)
        if (CommonUtils::HasPlayerDataKey(key)) SetUploadData(key, CommonUtils::GetPlayerData(key));
    Upload();
}

void iCloud::OnUploadSucceed() {
    HideBusy();
    // In the main scene a successful upload ends without a message; a failed one is reported in
    // every scene.
    if (engine::Application::Current().scenes().ActiveSceneIndex() != SceneConstant::Scene_Main)
        Show(Text_Upload_Succeed);
}

void iCloud::OnUploadFailed(const std::string& errorCode) {
    HideBusy();
    ShowFailed(errorCode);
}

void iCloud::OnDownloadSucceed() {
    HideBusy();
    if (received_.empty()) {
        // Deleting the store for nothing would lose every bit of progress.
        engine::Log::Warning("iCloud: a download succeeded without any key; the store is kept");
        Show(Text_Download_Unnecessary);
        return;
    }
    // The downloaded progress replaces the store in one commit: a download that ends otherwise
    // leaves the store as it was.
    engine::PrefStore& store = engine::Application::Current().prefs();
    // DeleteAll also removes keys that the download did not bring, so afterwards the store holds
    // the received pairs and nothing older.
    store.DeleteAll();
    for (const auto& [key, value] : received_) CommonUtils::SavePlayerData(key, value);
    if (!store.Flush()) engine::Log::Error("iCloud: the downloaded progress could not be committed yet");
    received_.clear();
    // The game quits once the player confirms the message, not before.
    Show(Text_Download_Succeed, [] { engine::Application::Current().Quit(); });
}

void iCloud::OnDownloadFailed(const std::string& errorCode) {
    received_.clear();
    HideBusy();
    ShowFailed(errorCode);
}

void iCloud::OnDownloadUnnecessary() {
    received_.clear();
    HideBusy();
    Show(Text_Download_Unnecessary);
}

void iCloud::ReceiveData(const std::string& data) {
    // The first "#" ends the key, and later ones belong to the value: "k#1#2" is key "k" with
    // value "1#2", and "k#" has an empty value.
    const std::size_t hash = data.find('#');
    if (hash == std::string::npos) {
        engine::Log::Debug("iCloud::ReceiveData: a text without \"#\" ({} characters) is ignored", data.size());
        return;
    }
    std::string key = data.substr(0, hash);
    // Pairs kept here are later written to the store as they are, so this test against
    // needCloudPrefs decides which keys a download can set.
    if (!IsCloudKey(key)) {
        engine::Log::Warning("iCloud::ReceiveData: \"{}\" is not a cloud key; ignored", key);
        return;
    }
    received_.emplace_back(std::move(key), data.substr(hash + 1));
}

}  // namespace bistro
