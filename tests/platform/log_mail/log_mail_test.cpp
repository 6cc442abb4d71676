// The debug log console's mail: the subject and the attachment's name, the log's JSON and its gzip
// round trip, and the send: on a worker thread, STARTTLS required, the account and password taken
// from the environment only and never logged. Release builds have no console at all.
#include <gtest/gtest.h>

#include <cstdlib>
#include <chrono>
#include <deque>
#include <thread>

#include "content/content.h"
#include "engine/core/log.h"
#include "engine/core/settings.h"
#include "engine/net/fake_servers.h"
#include "engine/net/gzip.h"
#include "engine/resources/resources.h"
#include "engine/ui/text.h"
#include "framework/base/template_path_constant.h"
#include "shell/game_manager.h"
#include "support/headless_fixture.h"

#ifndef BISTRO_RELEASE
#include "platform/log_mail/my_console.h"
#endif

namespace {

using LogConsoleBuild = bistro_test::HeadlessFixture;

TEST_F(LogConsoleBuild, OnlyNonReleaseBuildsHaveTheConsole) {
    RegisterContent();
    EXPECT_EQ(engine::Resources::HasTemplate(bistro::TemplatePathConstant::ConsoleWindow), !bistro::GameManager::isRelease);
}

#ifndef BISTRO_RELEASE

using bistro::Json;
using bistro::MyConsole;
using engine::LogEntry;
using engine::LogLevel;

constexpr const char* kPassword = "qwert123";

TEST(LogMail, TheSubjectNamesTheBuildAndTheDeviceAndTheAttachmentIsItsFileName) {
    struct Case {
        std::string deviceId, subject, attachment;
    };
    const std::vector<Case> cases = {
        {"3f2a-77", "1.2.6_3f2a-77_Bistro_Log", "1.2.6_3f2a-77_Bistro_Log.txt.gzip"},
        // Characters a file name cannot hold leave the attachment's name, not the subject.
        {"dev:1/2*x?", "1.2.6_dev:1/2*x?_Bistro_Log", "1.2.6_dev12x_Bistro_Log.txt.gzip"},
        {"a\"<b>|c\\d", "1.2.6_a\"<b>|c\\d_Bistro_Log", "1.2.6_abcd_Bistro_Log.txt.gzip"},
        {"设备 7", "1.2.6_设备 7_Bistro_Log", "1.2.6_设备 7_Bistro_Log.txt.gzip"},
    };
    for (const Case& c : cases) {
        const MyConsole::LogMail mail = MyConsole::BuildMail({}, "1.2.6", c.deviceId, "Bistro");
        EXPECT_EQ(mail.subject, c.subject);
        EXPECT_EQ(mail.attachmentName, c.attachment);
    }
}

TEST(LogMail, TheLogTravelsAsGzippedJsonThatReadsBackEntryForEntry) {
    const std::deque<LogEntry> entries = {{LogLevel::Debug, "Loader: 60 frames a second", 3},
                                          {LogLevel::Warning, "no sound \"GameOverGet\"", 40},
                                          {LogLevel::Error, "保存分享图失败！", 41}};
    const MyConsole::LogMail mail = MyConsole::BuildMail(entries, "1.2.6", "d", "Bistro");
    const engine::GzipResult unpacked = engine::Gzip::Decompress(mail.attachment);
    ASSERT_TRUE(unpacked.ok) << unpacked.error;
    EXPECT_EQ(Json::parse(unpacked.bytes), Json::parse(R"([
        {"LogType": "Other", "Message": "Loader: 60 frames a second", "StackTrace": null},
        {"LogType": "Other", "Message": "no sound \"GameOverGet\"", "StackTrace": null},
        {"LogType": "Error or Exception", "Message": "保存分享图失败！", "StackTrace": "frame 41"}
    ])"));
}

TEST(LogMail, AnEmptyLogIsTheCompressedEmptyArray) {
    const engine::GzipResult unpacked = engine::Gzip::Decompress(MyConsole::BuildMail({}, "1", "d", "p").attachment);
    ASSERT_TRUE(unpacked.ok);
    EXPECT_EQ(unpacked.bytes, "[]");
}

// The console as the title scene's loader makes it, with the mail account in the environment (or
// not) and a local SMTP server that offers no encryption.
class ConsoleMailTest : public bistro_test::HeadlessFixture {
protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        RegisterContent();
        unsetenv("BISTRO_MAIL_ACCOUNT");
        unsetenv("BISTRO_MAIL_PASSWORD");
        engine::SceneObject* obj = app().resources().Instantiate(MyConsole::Template_Path);
        ASSERT_NE(obj, nullptr);
        console = obj->GetComponent<MyConsole>();
        ASSERT_NE(console, nullptr);
        Step();
    }
    void TearDown() override {
        unsetenv("BISTRO_MAIL_ACCOUNT");
        unsetenv("BISTRO_MAIL_PASSWORD");
        HeadlessFixture::TearDown();
    }
    void Account(int port) {
        setenv("BISTRO_MAIL_ACCOUNT", "logs@bistro.test", 1);
        setenv("BISTRO_MAIL_PASSWORD", kPassword, 1);
        app().settings().Set("mail.host", "127.0.0.1");
        app().settings().Set("mail.port", std::to_string(port));
    }
    void WaitForTheSend() {
        for (int i = 0; i < 2000 && console->isSending(); ++i) {
            Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        Step(2);
    }
    MyConsole* console = nullptr;
};

TEST_F(ConsoleMailTest, WithoutTheAccountInTheEnvironmentNothingIsSentAndTheConsoleSaysWhatIsMissing) {
    bistro_test::FakeSmtpServer server;
    app().settings().Set("mail.host", "127.0.0.1");
    app().settings().Set("mail.port", std::to_string(server.port()));
    console->SendMail();
    EXPECT_FALSE(console->isSending());
    EXPECT_NE(console->status().find("BISTRO_MAIL_ACCOUNT"), std::string::npos) << console->status();
    EXPECT_NE(console->status().find("BISTRO_MAIL_PASSWORD"), std::string::npos) << console->status();
    EXPECT_EQ(console->status().find("BISTRO_MAIL_HOST"), std::string::npos) << "the host is there";
    StepSeconds(0.2f);
    EXPECT_TRUE(server.sessions().empty());
}

// The send does not hold the game: frames run while it is on its way. A server that cannot switch
// to TLS gets neither the login nor the mail, and the password is never written to the log.
TEST_F(ConsoleMailTest, TheMailGoesOnAWorkerThreadAndNeverWithoutStartTls) {
    bistro_test::FakeSmtpServer server;
    Account(server.port());
    const int frame = app().frameCount();
    console->SendMail();
    EXPECT_TRUE(console->isSending()) << "SendMail returns at once";
    WaitForTheSend();
    EXPECT_GT(app().frameCount(), frame);
    ASSERT_TRUE(server.WaitForSessions(1));
    for (const auto& s : server.sessions()) {
        EXPECT_TRUE(s.auth.empty()) << "no login without TLS";
        EXPECT_TRUE(s.data.empty()) << "no mail without TLS";
    }
    EXPECT_FALSE(engine::Log::Contains(MyConsole::Success_Text));
    EXPECT_TRUE(engine::Log::Contains("the log mail was not sent"));
    EXPECT_FALSE(console->status().empty());
    for (const auto& e : engine::Log::Entries()) EXPECT_EQ(e.text.find(kPassword), std::string::npos) << e.text;
}

TEST_F(ConsoleMailTest, TheConsoleOpensOverTheGameAndCloses) {
    EXPECT_FALSE(console->IsOpen());
    engine::SceneObject* tab = console->sceneObject()->Find("OpenButton");
    ASSERT_NE(tab, nullptr);
    EXPECT_TRUE(tab->activeSelf());
    engine::Log::Warning("a line the console shows");
    console->Open();
    EXPECT_TRUE(console->IsOpen());
    EXPECT_FALSE(tab->activeSelf());
    auto* entries = console->sceneObject()->Find("Panel/Entries")->GetComponent<engine::Text>();
    EXPECT_NE(entries->text.find("[W]"), std::string::npos);
    EXPECT_NE(entries->text.find("a line the console shows"), std::string::npos);
    console->OpenTestPanel();
    EXPECT_TRUE(console->sceneObject()->Find("TestSDKPanel")->activeSelf());
    console->Close();
    EXPECT_FALSE(console->IsOpen());
    EXPECT_FALSE(console->sceneObject()->Find("TestSDKPanel")->activeSelf());
    EXPECT_TRUE(tab->activeSelf());
}

#endif  // BISTRO_RELEASE

}  // namespace
