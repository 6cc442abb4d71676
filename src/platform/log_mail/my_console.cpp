/*
 * Shows the running log in a panel and mails it as a compressed JSON attachment. Update drives the
 * display: it puts in the labels once the language table is loaded, then rebuilds the entry list
 * at intervals while the panel is open. SendMail gathers the account settings, has BuildMail pack
 * the log and passes the result to the sender that Awake made. Its outcome comes back later
 * through a callback and ends up in the status line. One console is kept in instance, and a second
 * one destroys itself.
 */
#include "platform/log_mail/my_console.h"

#ifndef BISTRO_RELEASE

#include <algorithm>
#include <vector>

#include <fmt/format.h>

#include "engine/core/application.h"
#include "engine/core/device.h"
#include "engine/core/scene_object.h"
#include "engine/core/settings.h"
#include "engine/net/gzip.h"
#include "engine/ui/text.h"
#include "framework/ui/local_string.h"
#include "framework/ui/string_table.h"
#include "framework/utils/common_utils.h"
#include "framework/utils/string_utils.h"
#include "platform/log_mail/mail_sender.h"
#include "shell/config/game_data_manager.h"
#include "shell/config/language_loader.h"

namespace bistro {

engine::Ref<MyConsole> MyConsole::instance;

namespace {

std::string Text(const std::string& textId) { return CommonUtils::GetStr(LocalString::TryGet(textId)); }

// The localised text of textId with the value in its place holder; the value is never lost, even
// when the language table lacks the text.
std::string TextWith(const std::string& textId, const std::string& value) {
    // With the text "{0} entries" and the value "12" this gives "12 entries"; if Console_Count has
    // no text, it gives "Console_Count 12".
    const std::string text = Text(textId);
    if (text.find("{0}") == std::string::npos) return (text.empty() ? textId : text) + " " + value;
    return StringUtils::ReplaceAll(text, "{0}", value);
}

// Passes null through, both for a missing root and for a child that is not found, so callers test
// the result and a scene without that node just skips the step.
engine::SceneObject* Child(engine::SceneObject* root, const char* path) { return root ? root->Find(path) : nullptr; }

// One line of the panel: the kind, then the text cut to its length at a character's start.
std::string Line(const engine::LogEntry& e) {
    // The frame is right-aligned to six places so that the texts line up: a warning "low" from
    // frame 42 becomes "[W]     42 low".
    const char* kind = e.level == engine::LogLevel::Error ? "E" : e.level == engine::LogLevel::Warning ? "W" : "D";
    std::string text = e.text;
    for (char& c : text)
        if (c == '\n' || c == '\r' || c == '\t') c = ' ';
    if (text.size() > MyConsole::Shown_Length) {
        // In UTF-8 the bytes after a character's first have the form 10xxxxxx. If the cut lands on
        // the third byte of a character it moves back two, so that the whole character is dropped
        // instead of leaving half of it before the ellipsis.
        std::size_t cut = MyConsole::Shown_Length;
        while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
        text = text.substr(0, cut) + "…";
    }
    return fmt::format("[{}] {:>6} {}", kind, e.frame, text);
}

}  // namespace

std::string MyConsole::Subject(const std::string& version, const std::string& deviceId, const std::string& product) {
    return fmt::format("{}_{}_{}_Log", version, deviceId, product);
}

std::string MyConsole::FileNameOf(const std::string& text) {
    static constexpr std::string_view kNotInNames = "\\/:*?\"<>|";
    std::string out;
    for (char c : text) {
        // Compared as unsigned, because where char is signed the bytes of non-ASCII characters are
        // negative and would count as control characters. "a/b:c" becomes "abc", while accented
        // letters stay.
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || u == 0x7f || kNotInNames.find(c) != std::string_view::npos) continue;
        out += c;
    }
    return out;
}

Json MyConsole::LogToJson(const std::deque<engine::LogEntry>& entries) {
    Json list = Json::array();
    for (const engine::LogEntry& e : entries) {
        const bool error = e.level == engine::LogLevel::Error;
        Json item;
        item["LogType"] = error ? "Error or Exception" : "Other";
        item["Message"] = e.text;
        // Only errors carry a text here, such as "frame 120"; for other entries the key is still
        // present, with a JSON null.
        item["StackTrace"] = error ? Json(fmt::format("frame {}", e.frame)) : Json(nullptr);
        list.push_back(std::move(item));
    }
    return list;
}

MyConsole::LogMail MyConsole::BuildMail(const std::deque<engine::LogEntry>& entries, const std::string& version,
                                        const std::string& deviceId, const std::string& product) {
    LogMail mail;
    mail.subject = Subject(version, deviceId, product);
    mail.attachmentName = FileNameOf(mail.subject) + "." + Attachment_Kind;
    // The replace handler puts a substitute character where a log text is not valid UTF-8; the
    // default handler would throw, and one bad entry would stop the whole mail.
    mail.attachment = engine::Gzip::Compress(LogToJson(entries).dump(-1, ' ', false, Json::error_handler_t::replace));
    return mail;
}

MyConsole::MyConsole() = default;
// Defined here, where mail_sender.h is included, because destroying sender_ needs the complete
// MailSender type.
MyConsole::~MyConsole() = default;

void MyConsole::Awake() {
    // The duplicate returns before it gets a sender, which is why SendMail and isSending both test
    // sender_ for null.
    if (instance && instance.get() != this) {
        engine::Log::Debug("A second log console removes itself");
        engine::Destroy(sceneObject());
        return;
    }
    instance = this;
    sender_ = std::make_unique<MailSender>(engine::Application::Current());
    Close();
    CloseTestPanel();
}

void MyConsole::OnDestroy() {
    // A duplicate that removes itself also gets here, and must not clear the reference to the
    // console that stays.
    if (instance.get() == this) instance.Reset();
}

void MyConsole::ShowLabels() {
    ShowLabelTexts(sceneObject());
}

void MyConsole::Open() {
    ShowLabels();
    if (engine::SceneObject* panel = Child(sceneObject(), "Panel")) panel->SetActive(true);
    if (engine::SceneObject* tab = Child(sceneObject(), "OpenButton")) tab->SetActive(false);
    // A count no log can have, so the comparison in RefreshEntries fails and the list is rebuilt
    // at once, even if nothing was logged while the panel was closed.
    shownCount_ = static_cast<std::size_t>(-1);
    RefreshEntries();
}

void MyConsole::Close() {
    CloseTestPanel();
    if (engine::SceneObject* panel = Child(sceneObject(), "Panel")) panel->SetActive(false);
    if (engine::SceneObject* tab = Child(sceneObject(), "OpenButton")) tab->SetActive(true);
}

bool MyConsole::IsOpen() const {
    engine::SceneObject* panel = Child(sceneObject(), "Panel");
    return panel && panel->activeSelf();
}

void MyConsole::OpenTestPanel() {
    if (engine::SceneObject* test = Child(sceneObject(), "TestSDKPanel")) test->SetActive(true);
}

void MyConsole::CloseTestPanel() {
    if (engine::SceneObject* test = Child(sceneObject(), "TestSDKPanel")) test->SetActive(false);
}

void MyConsole::ClearLog() {
    engine::Log::Clear();
    RefreshEntries();
}

bool MyConsole::isSending() const { return sender_ && sender_->isSending(); }

void MyConsole::ShowStatus(const std::string& text) {
    // The text is kept in status_ even when the panel has no status label to show it.
    status_ = text;
    if (engine::SceneObject* line = Child(sceneObject(), "Panel/Status"))
        if (auto* label = line->GetComponent<engine::Text>()) label->text = text;
}

void MyConsole::SendMail() {
    if (!sender_) return;
    if (isSending()) {
        ShowStatus(Text("Console_Mail_Sending"));
        return;
    }
    engine::Application& app = engine::Application::Current();
    const engine::Settings& settings = app.settings();
    const std::string account = settings.GetSecret(Account_Secret);
    std::string password = settings.GetSecret(Password_Secret);
    const std::string host = settings.GetString(Host_Setting);
    // All missing settings are collected before giving up, so the tester sees them together,
    // joined as "A, B". Only the names of the settings are logged and shown, not their values.
    std::vector<std::string> missing;
    if (account.empty()) missing.push_back(engine::Settings::EnvName(Account_Secret));
    if (password.empty()) missing.push_back(engine::Settings::EnvName(Password_Secret));
    if (host.empty()) missing.push_back(engine::Settings::EnvName(Host_Setting));
    if (!missing.empty()) {
        std::string names;
        for (const std::string& n : missing) names += (names.empty() ? "" : ", ") + n;
        engine::Log::Warning("MyConsole::SendMail: no log mail without {}", names);
        ShowStatus(TextWith("Console_Mail_Missing", names));
        return;
    }
    try {
        LogMail mail = BuildMail(engine::Log::Entries(), app.device().AppVersion(), app.device().UniqueId(), Product_Name);
        // An empty result from Compress counts as a failure; the throw goes to the catch below,
        // which logs it and shows it in the status line like any other error.
        if (mail.attachment.empty()) throw std::runtime_error("the log could not be compressed");
        std::vector<engine::MailAttachment> attachments;
        attachments.push_back({mail.attachmentName, std::move(mail.attachment), "application/gzip"});
        ShowStatus(Text("Console_Mail_Sending"));
        // The answer comes on a later pass of the main loop, when the console may already be
        // destroyed. The callback therefore holds a Ref and asks it for the object instead of
        // capturing this; the log line is written either way.
        engine::Ref<MyConsole> self(this);
        // The account is both sender and recipient, and the subject also serves as the body, since
        // the log itself travels in the attachment.
        sender_->Send(account, std::move(password), account, mail.subject, mail.subject, host,
                      settings.GetInt(Port_Setting, Default_Port), std::move(attachments),
                      [self](bool ok, const std::string& error) {
                          if (ok) engine::Log::Warning("{}", Success_Text);
                          else engine::Log::Error("MyConsole::SendMail: the log mail was not sent: {}", error);
                          if (MyConsole* console = self.get())
                              console->ShowStatus(ok ? Text("Console_Mail_Sent")
                                                     : TextWith("Console_Mail_Failed", error));
                      });
    } catch (const std::exception& e) {
        engine::Log::Error("MyConsole::SendMail: {}", e.what());
        ShowStatus(TextWith("Console_Mail_Failed", e.what()));
    }
    std::fill(password.begin(), password.end(), '\0');
}

void MyConsole::Update() {
    // The console is made before the language table is read: its labels take their texts once it is.
    if (!labelsShown_ && GameDataManager::GetInstance().HasLoader(LanguageLoader::File_Name)) {
        // Set before the labels are filled, so this block runs once; Open fills them again each
        // time without looking at the flag.
        labelsShown_ = true;
        ShowLabels();
    }
    if (!IsOpen()) return;
    // A few times a second is enough for a tester reading along.
    if (engine::Application::Current().frameCount() % 15 == 0) RefreshEntries();
}

void MyConsole::RefreshEntries() {
    const std::deque<engine::LogEntry>& entries = engine::Log::Entries();
    const int lastFrame = entries.empty() ? -1 : entries.back().frame;
    // The count alone would miss a log that was cleared and filled again to the same size, so the
    // last entry's frame is compared too. An empty log counts as frame -1.
    if (entries.size() == shownCount_ && lastFrame == shownFrame_) return;
    shownCount_ = entries.size();
    shownFrame_ = lastFrame;
    std::string lines;
    // The sizes are unsigned, so the subtraction is made only when there are more entries than
    // fit; otherwise it would wrap to a huge index. If Shown_Entries were 100, a log of 130 would
    // start at index 30.
    const std::size_t first = entries.size() > static_cast<std::size_t>(Shown_Entries) ? entries.size() - Shown_Entries : 0;
    for (std::size_t i = first; i < entries.size(); ++i) {
        if (!lines.empty()) lines += '\n';
        lines += Line(entries[i]);
    }
    if (engine::SceneObject* list = Child(sceneObject(), "Panel/Entries"))
        if (auto* label = list->GetComponent<engine::Text>()) label->text = lines;
    if (engine::SceneObject* count = Child(sceneObject(), "Panel/Count"))
        if (auto* label = count->GetComponent<engine::Text>())
            label->text = TextWith("Console_Count", std::to_string(entries.size()));
}

}  // namespace bistro

#endif  // BISTRO_RELEASE
