#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <thread>

#include "engine/core/log.h"
#include "engine/net/gzip.h"
#include "engine/net/mail.h"
#include "fake_servers.h"
#include "support/headless_fixture.h"

namespace {
using namespace engine;
using bistro_test::DecodeBase64;
using bistro_test::FakeSmtpServer;

constexpr const char* kPassword = "abcde123";

class MailTest : public bistro_test::HeadlessFixture {
protected:
    MailMessage Message(int port) {
        MailMessage m;
        m.server = "127.0.0.1";
        m.port = port;
        m.security = MailSecurity::None;  // the fake server speaks no TLS; allowed because it is local
        m.user = "logs@bistro.test";
        m.password = kPassword;
        m.from = "logs@bistro.test";
        m.to = "logs@bistro.test";
        m.subject = "1.2.6_device-1_Bistro_Log";
        m.body = "1.2.6_device-1_Bistro_Log";
        m.timeoutSeconds = 10;
        return m;
    }
    MailResult SendAndWait(Mail& mail, MailMessage m) {
        std::optional<MailResult> result;
        mail.Send(std::move(m), [&](const MailResult& r) { result = r; });
        for (int i = 0; i < 3000 && !result; ++i) {
            Step();
            if (!result) std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return result.value_or(MailResult{false, "no result in time"});
    }
};

// The part of a multipart message after the header block that contains `marker`.
std::string PartBody(const std::string& data, const std::string& marker) {
    auto at = data.find(marker);
    if (at == std::string::npos) return {};
    auto start = data.find("\r\n\r\n", at);
    auto end = data.find("\r\n--", start);
    return data.substr(start + 4, end - start - 4);
}

TEST_F(MailTest, SendsAnAuthenticatedMailWithABase64Attachment) {
    FakeSmtpServer server;
    Mail mail(app());
    std::string bytes;
    for (int i = 0; i < 256; ++i) bytes += static_cast<char>(i);
    bytes += Gzip::Compress("[]");
    MailMessage m = Message(server.port());
    m.body = "Log attached. \xE6\x80\xBB\xE9\x83\xA8";
    m.attachments.push_back({"1.2.6_device-1_Bistro_Log.txt.gzip", bytes, "application/gzip"});

    MailResult r = SendAndWait(mail, m);
    ASSERT_TRUE(r.ok) << r.error;
    ASSERT_TRUE(server.WaitForSessions(1));
    auto sessions = server.sessions();
    ASSERT_EQ(sessions.size(), 1u);
    const auto& s = sessions[0];
    EXPECT_EQ(s.auth, std::string("\0logs@bistro.test\0", 18) + kPassword);
    EXPECT_EQ(s.mailFrom, "<logs@bistro.test>");
    EXPECT_EQ(s.rcptTo, "<logs@bistro.test>");
    EXPECT_NE(s.data.find("Subject: 1.2.6_device-1_Bistro_Log\r\n"), std::string::npos);
    EXPECT_NE(s.data.find("From: logs@bistro.test\r\n"), std::string::npos);
    EXPECT_NE(s.data.find("filename=\"1.2.6_device-1_Bistro_Log.txt.gzip\""), std::string::npos);
    EXPECT_EQ(DecodeBase64(PartBody(s.data, "Content-Type: application/gzip")), bytes);
    EXPECT_EQ(DecodeBase64(PartBody(s.data, "Content-Type: text/plain")), m.body);
    for (const auto& e : Log::Entries()) EXPECT_EQ(e.text.find(kPassword), std::string::npos) << e.text;
}

TEST_F(MailTest, ARejectedRecipientIsAFailure) {
    FakeSmtpServer server(true);
    Mail mail(app());
    MailResult r = SendAndWait(mail, Message(server.port()));
    EXPECT_FALSE(r.ok);
    EXPECT_FALSE(r.error.empty());
    for (const auto& e : Log::Entries()) EXPECT_EQ(e.text.find(kPassword), std::string::npos) << e.text;
}

TEST_F(MailTest, ARefusedConnectionIsAFailure) {
    Mail mail(app());
    MailResult r = SendAndWait(mail, Message(bistro_test::ClosedPort()));
    EXPECT_FALSE(r.ok);
    EXPECT_FALSE(r.error.empty());
}

// STARTTLS is required when asked for: a server without it gets no mail and no password.
TEST_F(MailTest, StartTlsIsNeverSkipped) {
    FakeSmtpServer server;
    Mail mail(app());
    MailMessage m = Message(server.port());
    m.security = MailSecurity::StartTls;
    MailResult r = SendAndWait(mail, m);
    EXPECT_FALSE(r.ok);
    ASSERT_TRUE(server.WaitForSessions(1)) << "the connection should have ended";
    for (const auto& s : server.sessions()) {
        EXPECT_TRUE(s.auth.empty());
        EXPECT_TRUE(s.data.empty());
    }
}

struct RefusedCase {
    const char* name;
    std::function<void(MailMessage&)> change;
    const char* why;
};

class MailRefusedTest : public MailTest, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(MailRefusedTest, IsRefusedBeforeAnythingIsSent) {
    MailMessage m = Message(25);
    GetParam().change(m);
    EXPECT_NE(Mail::Check(m).find(GetParam().why), std::string::npos) << Mail::Check(m);
    Mail mail(app());
    MailResult r = SendAndWait(mail, m);
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.error.find(GetParam().why), std::string::npos) << r.error;
}

INSTANTIATE_TEST_SUITE_P(
    Messages, MailRefusedTest,
    ::testing::Values(RefusedCase{"PasswordInTheClearToAnotherHost",
                                  [](MailMessage& m) { m.server = "smtp.example.com"; }, "unencrypted"},
                      RefusedCase{"InjectedRecipient", [](MailMessage& m) { m.to = "a@b.test>\r\nRCPT TO:<c@d.test"; },
                                  "recipient"},
                      RefusedCase{"NoSender", [](MailMessage& m) { m.from = ""; }, "sender"},
                      RefusedCase{"NoServer", [](MailMessage& m) { m.server = ""; }, "server"},
                      RefusedCase{"BadPort", [](MailMessage& m) { m.port = 70000; }, "port"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MailCompose, HeaderValuesCannotAddHeaders) {
    MailMessage m;
    m.from = "a@b.test";
    m.to = "c@d.test";
    m.subject = "Hi\r\nBcc: victim@e.test";
    m.attachments.push_back({"x\r\nContent-Type: text/html\"", "1", "text/plain\r\nX-Evil: 1"});
    std::string text = Mail::Compose(m, "B", 0);
    EXPECT_EQ(text.find("\r\nBcc:"), std::string::npos);
    EXPECT_EQ(text.find("\r\nX-Evil"), std::string::npos);
    EXPECT_EQ(text.find("\r\nContent-Type: text/html"), std::string::npos);
    EXPECT_NE(text.find("Content-Type: application/octet-stream; name=\"x  Content-Type: texthtml\""),
              std::string::npos);
    EXPECT_NE(text.find("Date: Thu, 01 Jan 1970 00:00:00 +0000\r\n"), std::string::npos);
}

TEST(MailCompose, NonAsciiSubjectAndNameAreEncoded) {
    MailMessage m;
    m.from = "a@b.test";
    m.to = "c@d.test";
    m.subject = std::string("\xE6\x80\xBB\xE9\x83\xA8\xE5\xB7\xB2\xE6\x94\xB6\xE5\x88\xB0") + std::string(60, 'x');
    m.attachments.push_back({"\xE6\x97\xA5\xE5\xBF\x97.txt.gzip", "data", "application/gzip"});
    std::string text = Mail::Compose(m, "B", 0);
    auto subject = text.substr(text.find("Subject: ") + 9);
    subject = subject.substr(0, subject.find("\r\nMessage-ID"));
    // Every encoded word decodes to a whole part of the subject.
    std::string decoded;
    for (std::size_t at = 0; (at = subject.find("=?UTF-8?B?", at)) != std::string::npos;) {
        auto end = subject.find("?=", at + 10);
        decoded += DecodeBase64(subject.substr(at + 10, end - at - 10));
        at = end;
    }
    EXPECT_EQ(decoded, m.subject);
    for (std::size_t start = 0, end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
        EXPECT_LE(end - start, 998u);
    EXPECT_NE(text.find("filename*=UTF-8''%E6%97%A5%E5%BF%97.txt.gzip"), std::string::npos);
}

TEST(MailBase64, MatchesTheStandardAlphabetAndPadding) {
    EXPECT_EQ(Mail::Base64(""), "");
    EXPECT_EQ(Mail::Base64("f"), "Zg==");
    EXPECT_EQ(Mail::Base64("fo"), "Zm8=");
    EXPECT_EQ(Mail::Base64("foo"), "Zm9v");
    EXPECT_EQ(Mail::Base64("\xFB\xFF"), "+/8=");
    std::string lines = Mail::Base64(std::string(100, 'a'), 76);
    EXPECT_EQ(lines.find("\r\n"), 76u);
    EXPECT_EQ(DecodeBase64(lines), std::string(100, 'a'));
}

}  // namespace
