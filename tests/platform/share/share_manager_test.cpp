// Sharing a band of the screen from the invitation window: the band's place and size, the picture
// written and readable, the platform's answer told in the message box, the outfit given once for
// the first successful share, and a picture that cannot be written reported as a failed share.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "engine/core/png.h"
#include "framework/popup/pop_up_window.h"
#include "menus/notice/notice_fixture.h"
#include "platform/bus/game_event_bus.h"
#include "platform/sdk_manager/base_message.h"
#include "platform/sdk_manager/sdk_base.h"
#include "platform/sdk_manager/sdk_message_kind.h"
#include "platform/sdk_manager/zappz_sdk_manager.h"
#include "platform/share/share_manager.h"
#include "shell/save/player_suite_data.h"

namespace {

using bistro::ShareManager;
using bistro::ZappzSDKManager;

const char* Success_Text = "Shared! Thanks for spreading the word.";
const char* Failed_Text = "Sharing did not work. Please try again later.";

TEST(ShareBand, StartsAt24PercentOfTheHeightAndIs65PercentOfItTall) {
    struct Case {
        engine::Vec2 screen;
        float y, height;
    };
    const std::vector<Case> cases = {{{1080, 1920}, 460.8f, 1248}, {{540, 960}, 230.4f, 624},
                                     {{720, 1280}, 307.2f, 832},   {{1000, 1001}, 240.24f, 650}};
    for (const Case& c : cases) {
        const engine::Rect band = ShareManager::CaptureBand(c.screen);
        EXPECT_FLOAT_EQ(band.x, 0) << c.screen.y;
        EXPECT_FLOAT_EQ(band.y, c.y) << c.screen.y;
        EXPECT_FLOAT_EQ(band.width, c.screen.x) << c.screen.y;
        EXPECT_FLOAT_EQ(band.height, c.height) << c.screen.y << ": whole pixels, truncated";
    }
}

// A bare engine on a screen of another size: the picture is the band, whole width.
class ShareOnAnotherScreen : public bistro_test::HeadlessFixture {
protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        app_.reset();
        app_ = std::make_unique<engine::Application>(MakeConfig(), std::make_unique<engine::HeadlessBackend>(engine::Vec2{720, 1280}));
    }
};

TEST_F(ShareOnAnotherScreen, ThePictureIsTheBandOfThisScreen) {
    ShareManager::GetInstance()->ShareFriend();
    Step();
    engine::PixelImage picture;
    ASSERT_TRUE(engine::ReadPngFile(dataDir() + "/Zappz.png", picture));
    EXPECT_EQ(picture.width, 720);
    EXPECT_EQ(picture.height, 832);
}

// Counts the share requests that reach the platform, and answers them as the installed backend does.
class CountingBackend : public bistro::SDKBase {
public:
    CountingBackend(ZappzSDKManager& facade, int& shares) : SDKBase(facade), shares_(shares) {}
    void doShare(const std::string& json) override {
        ++shares_;
        lastRequest = json;
        SDKBase::doShare(json);
    }
    std::string lastRequest;

private:
    int& shares_;
};

class ShareInTheHub : public notice_test::NoticeFixture {
protected:
    void SetUp() override {
        NoticeFixture::SetUp();
        EnterHub();
        ZappzSDKManager* sdk = ZappzSDKManager::instance.get();
        ASSERT_NE(sdk, nullptr);
        auto backend = std::make_shared<CountingBackend>(*sdk, shares);
        counting = backend.get();
        sdk->sdkApi = backend;
        share = ShareManager::GetInstance();
        Step();  // the manager starts listening
    }
    bistro::PlayerSuiteData& Suites() { return *Core().GetPlayerSuiteData(); }
    std::string BoxText() {
        bistro::PopUpWindow* box = bistro::PopUpWindow::GetInstance();
        return box && box->IsShowing() ? box->text->text : std::string();
    }
    void CloseBox() {
        if (bistro::PopUpWindow* box = bistro::PopUpWindow::GetInstance()) box->Hide();
    }
    void ShareAndAnswer() {
        share->ShareToWechat();
        Step(2);
    }

    ShareManager* share = nullptr;
    CountingBackend* counting = nullptr;
    int shares = 0;
};

TEST_F(ShareInTheHub, ThePictureIsWrittenInTheDataFolderAndNamedInTheShareRequest) {
    ShareAndAnswer();
    engine::PixelImage picture;
    ASSERT_TRUE(engine::ReadPngFile(dataDir() + "/Zappz.png", picture));
    EXPECT_EQ(picture.width, 1080);
    EXPECT_EQ(picture.height, 1248);
    ASSERT_EQ(shares, 1);
    const bistro::Json request = bistro::Json::parse(counting->lastRequest);
    EXPECT_EQ(request["type"], 1);
    EXPECT_EQ(request["title"], "Bistro");
    EXPECT_EQ(request["content"], "Come and run a bistro with me! Enter my invitation code and we both get a gift.");
    EXPECT_EQ(request["imagePath"], dataDir() + "/Zappz.png");
}

TEST_F(ShareInTheHub, TheFirstSuccessfulShareGivesTheOutfitOnceWithItsNotice) {
    ASSERT_FALSE(Suites().isUnlockSuite("skinSuite_6"));
    ShareAndAnswer();
    EXPECT_EQ(BoxText(), Success_Text);
    EXPECT_TRUE(Suites().isUnlockSuite("skinSuite_6"));
    ASSERT_TRUE(View()->IsShown());
    EXPECT_EQ(View()->CurrentId(), "reward_5");
    CloseBox();
    WaitPopIn();
    Confirm();
    ASSERT_FALSE(View()->IsShown());

    ShareAndAnswer();
    EXPECT_EQ(BoxText(), Success_Text);
    EXPECT_FALSE(View()->IsShown()) << "a later share gives nothing more";
    EXPECT_EQ(shares, 2);
}

TEST_F(ShareInTheHub, AFailedShareIsToldAndGivesNothing) {
    bistro::ShareMessage failed;
    failed.type = bistro::ShareType::Share_1;
    bistro::GameEventBus::GetInstance()->Send(bistro::SDKMessageKind::Share, failed);
    EXPECT_EQ(BoxText(), Failed_Text);
    EXPECT_FALSE(Suites().isUnlockSuite("skinSuite_6"));
}

TEST_F(ShareInTheHub, ANoticeShareIsNotThisManagers) {
    bistro::ShareMessage notice;
    notice.type = bistro::ShareType::Share_2;
    notice.isSuccess = true;
    bistro::GameEventBus::GetInstance()->Send(bistro::SDKMessageKind::Share, notice);
    EXPECT_FALSE(Suites().isUnlockSuite("skinSuite_6"));
    EXPECT_FALSE(View()->IsShown());
}

// The picture's place holds a folder, so the picture cannot be written: nothing goes to the
// platform (which would share a missing or an older picture) and the player is told it failed.
TEST_F(ShareInTheHub, APictureThatCannotBeWrittenIsReportedFailedAndNotShared) {
    std::filesystem::create_directory(dataDir() + "/Zappz.png");
    ShareAndAnswer();
    EXPECT_EQ(shares, 0);
    EXPECT_EQ(BoxText(), Failed_Text);
    EXPECT_FALSE(Suites().isUnlockSuite("skinSuite_6"));
    EXPECT_FALSE(std::filesystem::exists(dataDir() + "/Zappz.png.part"));
}

}  // namespace
