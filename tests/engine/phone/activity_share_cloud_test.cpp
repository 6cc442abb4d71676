#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/phone/cloud_storage.h"
#include "engine/phone/desktop_activity.h"
#include "engine/phone/java_bridge.h"
#include "engine/phone/share_sheet.h"
#include "phone_test_support.h"
#include "support/headless_fixture.h"

namespace {
using namespace engine;
using phone_test::MakeRecorder;
using phone_test::Recorder;
using Texts = std::vector<std::string>;

using CloudTest = bistro_test::HeadlessFixture;

TEST_F(CloudTest, TheIdleCloudFailsUploadsAndDownloadsToTheCloudObject) {
    Recorder* cloud = MakeRecorder("iCloud", {"OnUploadFailed", "OnDownloadFailed", "OnUploadSucceed"});
    CloudStorage& storage = app().bridge().cloud();
    storage.Init();
    EXPECT_FALSE(storage.IsSignedIn());
    storage.SetUploadData("Player_Prefs_Key_Money", "secret-save-text");
    storage.Upload();
    storage.Download();
    EXPECT_TRUE(cloud->got.empty());
    Step();
    EXPECT_EQ(cloud->got, (Texts{"OnUploadFailed(1)", "OnDownloadFailed(1)"}));
    // Save data is never written to the log.
    EXPECT_FALSE(Log::Contains("secret-save-text"));
}

class ShareTest : public bistro_test::HeadlessFixture {
protected:
    std::string Picture() const { return dataDir() + "/Zappz.png"; }
};

TEST_F(ShareTest, ShareSucceedsOnceTheCapturedPictureExists) {
    std::optional<bool> result;
    app().CaptureScreen(Picture());
    app().bridge().share().Share({2, "Bistro", "come and eat", Picture(), ""}, [&](bool ok) { result = ok; });
    EXPECT_FALSE(result.has_value());
    Step();  // the capture is written at the end of this frame
    Step();
    ASSERT_TRUE(result.has_value());
    EXPECT_TRUE(*result);
    ASSERT_EQ(app().bridge().share().shared().size(), 1u);
    EXPECT_EQ(app().bridge().share().shared()[0].imagePath, Picture());
}

TEST_F(ShareTest, ShareWaitsForALatePictureAndFailsWhenItNeverComes) {
    std::optional<bool> late, never;
    app().bridge().share().Share({1, "t", "c", Picture(), ""}, [&](bool ok) { late = ok; });
    app().bridge().share().Share({1, "t", "c", dataDir() + "/missing.png", ""}, [&](bool ok) { never = ok; });
    StepSeconds(0.5f);
    EXPECT_FALSE(late.has_value());
    std::ofstream(Picture()) << "png";
    Step(2);
    EXPECT_EQ(late, std::optional<bool>(true));
    EXPECT_FALSE(never.has_value());
    StepSeconds(2);
    EXPECT_EQ(never, std::optional<bool>(false));
    EXPECT_EQ(app().bridge().share().shared().size(), 1u);
}

TEST_F(ShareTest, ActivityShareAnswersTheObjectNamedAtInit) {
    Recorder* facade = MakeRecorder("ZappzSDKManager", {"OnShare"});
    JavaBridge& bridge = app().bridge();
    EXPECT_TRUE(bridge.CallActivity("doInit", std::string(R"({"objName":"ZappzSDKManager","consumeField":"consumeItem"})")));
    std::ofstream(Picture()) << "png";
    nlohmann::json req{{"type", 2}, {"title", "t"}, {"content", "c"}, {"imagePath", Picture()}, {"url", ""}};
    EXPECT_TRUE(bridge.CallActivity("doShare", req.dump()));
    EXPECT_TRUE(bridge.CallActivity("doShare", std::string("not json")));
    Step(3);
    EXPECT_EQ(facade->got, (Texts{R"(OnShare({"type":0,"result":0}))", R"(OnShare({"type":2,"result":1}))"}));
}

class LibraryTransportTest : public bistro_test::HeadlessFixture {
protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        library = MakeRecorder("SDKManager", {"onSDKAPI"});
    }
    Recorder* library = nullptr;
};

TEST_F(LibraryTransportTest, ARequestIsAnsweredWithItsTypeOnALaterFrame) {
    JavaBridge& bridge = app().bridge();
    EXPECT_TRUE(bridge.CallActivityReturnBool("doSDKAPI", std::string(R"({"type":51,"event":"x"})")));
    EXPECT_TRUE(library->got.empty());
    Step();
    EXPECT_EQ(library->got, Texts{R"(onSDKAPI({"type":51,"event":"x"}))"});
}

TEST_F(LibraryTransportTest, AnswersCanBeSetPerTypeOrWithheld) {
    DesktopActivity& activity = app().bridge().desktopActivity();
    activity.SetLibraryResponder(22, [](const std::string& request) -> std::optional<std::string> {
        auto j = nlohmann::json::parse(request);
        return nlohmann::ordered_json{{"type", 22}, {"productId", j["productId"]}, {"result", 1}}.dump();
    });
    activity.SetLibraryResponder(25, [](const std::string&) { return std::optional<std::string>(); });
    JavaBridge& bridge = app().bridge();
    bridge.CallActivity("doSDKAPI", std::string(R"({"type":22,"productId":"consumeItem_11"})"));
    bridge.CallActivity("doSDKAPI", std::string(R"({"type":25})"));
    Step();
    EXPECT_EQ(library->got, Texts{R"(onSDKAPI({"type":22,"productId":"consumeItem_11","result":1}))"});
    activity.SetLibraryResponder(22, nullptr);
    bridge.CallActivity("doSDKAPI", std::string(R"({"type":22})"));
    Step();
    EXPECT_EQ(library->got.back(), R"(onSDKAPI({"type":22}))");
}

TEST_F(LibraryTransportTest, ARequestWithoutAnIntegerTypeIsRefused) {
    JavaBridge& bridge = app().bridge();
    EXPECT_FALSE(bridge.CallActivityReturnBool("doSDKAPI", std::string(R"({"type":"1"})")));
    EXPECT_FALSE(bridge.CallActivityReturnBool("doSDKAPI", std::string("[1]")));
    Step();
    EXPECT_TRUE(library->got.empty());
    EXPECT_TRUE(Log::Contains("doSDKAPI: the request is not a JSON object with an integer \"type\""));
}

}  // namespace
