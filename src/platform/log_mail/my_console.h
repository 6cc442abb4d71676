// The debug log console of non-release builds: a small "LOG" tab at the screen's top-right corner
// opens a panel over the game with the newest entries of the debug log, a button that mails the
// whole log to the developers (a gzip-compressed JSON attachment, see SendMail), a button that
// clears it and one that opens the SDK test panel. Made once by the title scene's loader and kept
// across scene changes. Release builds contain none of it.
#pragma once

#ifndef BISTRO_RELEASE

#include <deque>
#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "framework/utils/json.h"

namespace bistro {

class MailSender;

class MyConsole : public engine::Component {
public:
    static constexpr const char* Template_Path = "prefabs/ConsoleWindow";
    // The log-mail account (sender and recipient) and its password come from the environment only
    // (BISTRO_MAIL_ACCOUNT, BISTRO_MAIL_PASSWORD); the SMTP host and port are settings.
    static constexpr const char* Account_Secret = "mail.account";
    static constexpr const char* Password_Secret = "mail.password";
    static constexpr const char* Host_Setting = "mail.host";
    static constexpr const char* Port_Setting = "mail.port";
    static constexpr int Default_Port = 25;
    static constexpr const char* Product_Name = "Bistro";
    static constexpr const char* Attachment_Kind = "txt.gzip";
    static constexpr const char* Success_Text = "Send Successfully! 总部已收到（敬礼";
    // Newest entries the panel shows, and the characters of each.
    static constexpr int Shown_Entries = 40;
    static constexpr std::size_t Shown_Length = 70;

    // The mail the console sends: its subject (also its body) and its one attachment.
    struct LogMail {
        std::string subject;
        std::string attachmentName;
        std::string attachment;  // gzip bytes of the log's JSON text
    };

    static engine::Ref<MyConsole> instance;

    // "{version}_{device id}_{product}_Log".
    static std::string Subject(const std::string& version, const std::string& deviceId, const std::string& product);
    // The text without the characters a file name cannot hold (\ / : * ? " < > | and control
    // characters).
    static std::string FileNameOf(const std::string& text);
    // An array with one object per entry, in order: "LogType" ("Error or Exception" for errors,
    // "Other" otherwise), "Message", "StackTrace" (where an error happened: its frame; null for
    // the others).
    static Json LogToJson(const std::deque<engine::LogEntry>& entries);
    static LogMail BuildMail(const std::deque<engine::LogEntry>& entries, const std::string& version,
                             const std::string& deviceId, const std::string& product);

    MyConsole();
    ~MyConsole() override;

    void Open();
    void Close();
    bool IsOpen() const;
    void OpenTestPanel();
    void CloseTestPanel();
    void ClearLog();
    // Mails the log from the log-mail account to itself over SMTP with STARTTLS, on a worker
    // thread: the game goes on meanwhile and the console's status line tells how it went. Without
    // an account, a password or a host nothing is sent and the status line says what is missing.
    void SendMail();
    bool isSending() const;
    // What the status line shows about the last mail ("" before one).
    const std::string& status() const { return status_; }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void ShowStatus(const std::string& text);
    void ShowLabels();
    void RefreshEntries();

    std::unique_ptr<MailSender> sender_;
    std::string status_;
    std::size_t shownCount_ = static_cast<std::size_t>(-1);
    int shownFrame_ = -1;
    bool labelsShown_ = false;
};

}  // namespace bistro

#endif  // BISTRO_RELEASE
