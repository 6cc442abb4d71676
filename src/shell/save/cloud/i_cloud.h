// The cloud copy of the player's progress: fifteen save keys sent to the phone's cloud-storage
// service and taken back. The service is never signed in on this platform, so an upload or a
// download only ends in its failure answer. A component on the persistent object "iCloud", which
// the phone side answers by method name.
#pragma once

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace bistro {

class iCloud : public engine::Component {
public:
    static constexpr const char* Tag = "iCloud";
    // Message-box text ids.
    static constexpr const char* Text_Upload_Succeed = "Icloud_Upload_Succeed";
    static constexpr const char* Text_Failed = "Icloud_Failed";  // "{0}": the error code
    static constexpr const char* Text_Download_Succeed = "Icloud_Download_Succeed";
    static constexpr const char* Text_Download_Unnecessary = "Icloud_Download_Unnecessary";

    // The save keys the cloud copy carries, in order (the application core's needCloudPrefs).
    static constexpr std::array<const char*, 15> needCloudPrefs = {
        "Player_Prefs_Key_Version",      "Player_Prefs_Key_Item",          "Player_Refs_Key_Achievement",
        "Player_Prefs_Key_Satisfaction", "Player_Prefs_Key_Money",         "Player_Prefs_Key_Pass",
        "Player_Prefs_Key_Tutorial",     "Player_Prefs_Key_EquipFoodMenu", "Player_Prefs_Key_UnlockFoodMenu",
        "Player_Prefs_Key_ChefFlag",     "Player_Prefs_Key_ChefInfo",      "Player_Prefs_Key_HireChef",
        "Player_Prefs_Key_Suite",        "Player_Prefs_Key_User",          "Player_Prefs_Key_Furniture"};

    // The one cloud object; empty until the first GetInstance.
    static engine::Ref<iCloud> instance;
    // First call: makes the object "iCloud", keeps it across scene changes, adds the component.
    static iCloud* GetInstance();

    bool isInit = false;

    iCloud();

    void Init();
    // Always false on this platform.
    bool CloudIsSignedIn();
    // Hands one pair to the service (which keeps nothing: only the key is logged).
    void SetUploadData(const std::string& key, const std::string& value);
    // Shows the busy overlay and starts the transfer; the service answers by name.
    void Upload();
    void Download();
    void UploadWithoutWindow();
    // The upload as the core runs it when signed in: every cloud key's stored text (per-account
    // form) through SetUploadData, then Upload. Keys with nothing stored are left out.
    void UploadPlayerData();

    // ---- Answers of the phone side ----
    void OnUploadSucceed();
    void OnUploadFailed(const std::string& errorCode);
    // The received keys replace the whole store (and are flushed); then "Icloud_Download_Succeed",
    // whose confirm quits the application. With no key received the store is kept and
    // "Icloud_Download_Unnecessary" shown.
    void OnDownloadSucceed();
    // The received keys are dropped; the store is unchanged.
    void OnDownloadFailed(const std::string& errorCode);
    void OnDownloadUnnecessary();
    // One key of a download, "key#value": kept until the download succeeds. A key that is not one
    // of the cloud keys, or a text without "#", is ignored (logged). The value is everything after
    // the first "#".
    void ReceiveData(const std::string& data);

    // Pairs received for the download in progress.
    const std::vector<std::pair<std::string, std::string>>& receivedData() const { return received_; }

protected:
    void Awake() override;

private:
    std::vector<std::pair<std::string, std::string>> received_;
};

}  // namespace bistro
