/*
 * Drives the cloud save from both ends: the tests start uploads and downloads and also play the
 * service by calling its callbacks by hand. Received entries are gathered in the cloud object and
 * reach the preference store when a download succeeds; a failure throws them away. Results are
 * read from the popup's text, the busy overlay, the store and the log. The popup, the overlay and
 * the cloud object are single instances, so a test hides an earlier box before it looks for the
 * next one.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "content/content.h"
#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/store/pref_store.h"
#include "engine/ui/camera.h"
#include "engine/ui/text.h"
#include "framework/popup/pop_up_window.h"
#include "framework/utils/json.h"
#include "platform/sdk_manager/zappz_sdk_manager.h"
#include "shell/config/game_data_manager.h"
#include "shell/config/language_loader.h"
#include "shell/loading/loading.h"
#include "shell/save/cloud/i_cloud.h"
#include "shell/save/small_tables_fixture.h"
#include "support/headless_fixture.h"

namespace {

using bistro::iCloud;

using kinds_test::BuildCameraScene;

class CloudTest : public bistro_test::HeadlessFixture {
protected:
    // The tests start in scene 1, the hub, because a finished upload is announced there but not in
    // scene 0, the title.
    void SetUp() override {
        HeadlessFixture::SetUp();
        RegisterContent();
        app().scenes().RegisterScene(0, "Title", BuildCameraScene);
        app().scenes().RegisterScene(1, "Hub", BuildCameraScene);
        auto language = std::make_shared<bistro::LanguageLoader>();
        // The {0} in the failure text is replaced by the service's code. The download messages
        // have no entry here, so the box shows their keys instead, which is what the download
        // tests look for.
        language->ChangeGameRecordData(bistro::Json::parse(R"({
            "Icloud_Failed": {"en-US": "The cloud copy failed (error {0}).", "Zh-CN": "云端同步失败（错误 {0}）。"},
            "Icloud_Upload_Succeed": {"en-US": "Uploaded.", "Zh-CN": "已上传。"}
        })"));
        bistro::LoaderMap loaders;
        loaders[bistro::LanguageLoader::File_Name] = language;
        bistro::GameDataManager::GetInstance().RegisterLoader(std::move(loaders));
        app().scenes().LoadScene(1);
        Step();
        // With login off, the store keys keep their plain names; with it on, the user's id is
        // added to them.
        bistro::ZappzSDKManager::GetInstance()->isNeedLogin = false;
    }

    // An empty result means either that there is no box or that it is hidden. It reads the
    // instance directly, so that asking does not bring a box into being.
    std::string BoxText() {
        bistro::PopUpWindow* box = bistro::PopUpWindow::instance.get();
        return box && box->IsShowing() ? box->text->text : std::string();
    }
    // Looks at the existing instance for the same reason: no overlay counts as not busy.
    bool Busy() {
        bistro::Loading* overlay = bistro::Loading::instance.get();
        return overlay && overlay->IsShowing();
    }
    engine::PrefStore& prefs() { return app().prefs(); }
};

TEST_F(CloudTest, TheCloudObjectIsMadeOnceAndNeverSignedIn) {
    iCloud* cloud = iCloud::GetInstance();
    EXPECT_EQ(cloud, iCloud::GetInstance());
    EXPECT_EQ(cloud->sceneObject()->name(), "iCloud");
    // Making the object does not set it up; the first question about the sign-in does, as the
    // check after it shows.
    EXPECT_FALSE(cloud->isInit);
    EXPECT_FALSE(cloud->CloudIsSignedIn());
    EXPECT_TRUE(cloud->isInit);
    app().scenes().LoadScene(0);
    Step(2);
    EXPECT_EQ(iCloud::instance.get(), cloud) << "kept across scene changes";
}

TEST_F(CloudTest, AnUploadEndsInTheServicesFailureWithItsCode) {
    prefs().SetString("Player_Prefs_Key_Money", R"({"gold":123456})");
    iCloud* cloud = iCloud::GetInstance();
    cloud->UploadPlayerData();
    EXPECT_TRUE(Busy());
    EXPECT_TRUE(engine::Log::Contains("Player_Prefs_Key_Money"));
    EXPECT_FALSE(engine::Log::Contains("123456")) << "only the key goes to the log";
    // The service's answer comes in a later frame, so the box is not expected straight after the
    // call.
    Step(2);
    EXPECT_EQ(BoxText(), "The cloud copy failed (error 1).");
    // The overlay goes a second after it is asked to hide, so the step is a little longer than
    // that.
    StepSeconds(1.1f);
    EXPECT_FALSE(Busy());
}

TEST_F(CloudTest, AFailureCodeThatIsNoNumberIsShownAsItCame) {
    // The code arrives as text and goes into the message as it is, even when it cannot be read as
    // a number.
    iCloud::GetInstance()->OnDownloadFailed("E42");
    EXPECT_EQ(BoxText(), "The cloud copy failed (error E42).");
}

TEST_F(CloudTest, AnUploadSucceedingOutsideTheTitleSaysSo) {
    iCloud::GetInstance()->OnUploadSucceed();
    EXPECT_EQ(BoxText(), "Uploaded.");
    // Without this the first box would still be up, and the check for silence in the title would
    // read its text.
    bistro::PopUpWindow::instance->Hide();
    app().scenes().LoadScene(0);
    Step(2);
    iCloud::GetInstance()->OnUploadSucceed();
    EXPECT_EQ(BoxText(), "");
}

TEST_F(CloudTest, ADownloadReplacesTheStoreWithTheReceivedKeysInOneCommit) {
    prefs().SetString("Player_Prefs_Key_Money", "old");
    prefs().SetInt("RedPoint_Secret", 1);
    // Commits the starting values, so that the check for unflushed writes at the end speaks of the
    // download alone.
    prefs().Flush();
    iCloud* cloud = iCloud::GetInstance();
    cloud->Download();
    Step(2);  // the idle service answers with a failure first; a signed-in one would deliver:
    bistro::PopUpWindow::instance->Hide();
    // The first # parts key and value; the later one, inside "a#b", belongs to the value and must
    // survive.
    cloud->ReceiveData(R"(Player_Prefs_Key_Money#{"gold":70,"note":"a#b"})");
    cloud->ReceiveData("Player_Prefs_Key_Version#1_2_6");
    cloud->ReceiveData("SAVE_KEY_ENERGY_NUM#99");  // not a cloud key
    cloud->ReceiveData("no separator");
    // Four entries came in and two were kept: one had a key outside the cloud list, the other had
    // no separator.
    EXPECT_EQ(cloud->receivedData().size(), 2u);
    EXPECT_EQ(prefs().GetString("Player_Prefs_Key_Money"), "old") << "nothing changes before the download succeeds";

    cloud->OnDownloadSucceed();
    EXPECT_EQ(prefs().GetString("Player_Prefs_Key_Money"), R"({"gold":70,"note":"a#b"})");
    EXPECT_EQ(prefs().GetString("Player_Prefs_Key_Version"), "1_2_6");
    // This key existed before and was not received. It is gone because the store is replaced, not
    // merged.
    EXPECT_FALSE(prefs().Has("RedPoint_Secret"));
    EXPECT_FALSE(prefs().Has("SAVE_KEY_ENERGY_NUM"));
    EXPECT_FALSE(prefs().hasUnflushedWrites());
    EXPECT_EQ(BoxText(), "Icloud_Download_Succeed");
    ASSERT_TRUE(bistro::PopUpWindow::instance->_onConfirm);
    EXPECT_FALSE(app().quitRequested());
    // The app is asked to quit when the player confirms, not as soon as the download is done.
    bistro::PopUpWindow::instance->_onConfirm();
    EXPECT_TRUE(app().quitRequested());
}

TEST_F(CloudTest, AFailedDownloadLeavesTheStoreAsItWas) {
    prefs().SetString("Player_Prefs_Key_Money", "old");
    iCloud* cloud = iCloud::GetInstance();
    // Received before the failure, so it must be dropped and not wait for a later success to write
    // it.
    cloud->ReceiveData("Player_Prefs_Key_Money#new");
    cloud->OnDownloadFailed("3");
    EXPECT_EQ(prefs().GetString("Player_Prefs_Key_Money"), "old");
    EXPECT_TRUE(cloud->receivedData().empty());
    bistro::PopUpWindow::instance->Hide();
    cloud->OnDownloadSucceed();
    EXPECT_EQ(prefs().GetString("Player_Prefs_Key_Money"), "old") << "a success with nothing received keeps the store";
    EXPECT_EQ(BoxText(), "Icloud_Download_Unnecessary");
}

TEST_F(CloudTest, ReceivedKeysTakeTheAccountForm) {
    bistro::ZappzSDKManager* sdk = bistro::ZappzSDKManager::GetInstance();
    // Switched on before the data arrives, so the key is stored with the user's id:
    // "Player_Prefs_Key_Pass" becomes "Player_Prefs_Key_Pass_u7".
    sdk->isNeedLogin = true;
    sdk->userId = "u7";
    iCloud* cloud = iCloud::GetInstance();
    cloud->ReceiveData("Player_Prefs_Key_Pass#{}");
    cloud->OnDownloadSucceed();
    EXPECT_EQ(prefs().GetString("Player_Prefs_Key_Pass_u7"), "{}");
    EXPECT_FALSE(prefs().Has("Player_Prefs_Key_Pass"));
}

TEST_F(CloudTest, TheCloudKeysAreTheFifteenSaveKeys) {
    EXPECT_EQ(iCloud::needCloudPrefs.size(), 15u);
    EXPECT_STREQ(iCloud::needCloudPrefs.front(), "Player_Prefs_Key_Version");
    // The third key begins with "Player_Refs", unlike its neighbours. Keys are matched by their
    // text, so this spelling is part of the saved data and must stay.
    EXPECT_STREQ(iCloud::needCloudPrefs[2], "Player_Refs_Key_Achievement");
    EXPECT_STREQ(iCloud::needCloudPrefs.back(), "Player_Prefs_Key_Furniture");
}

}  // namespace
