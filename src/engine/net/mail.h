// Sending one mail over SMTP through libcurl, on a worker thread; the result reaches the callback
// on the main loop. The password is used for the login only: never logged, never kept. A Mail
// must not outlive the Application it reports to.
#pragma once

#include <atomic>
#include <cstddef>
#include <ctime>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Application;
class TransferWorker;

enum class MailSecurity {
    StartTls,  // plain connection switched to TLS before the login; refused if the server cannot
    Tls,       // TLS from the first byte (SMTPS)
    None,      // no encryption: allowed with a password only towards this machine
};

struct MailAttachment {
    std::string name;
    std::string bytes;
    std::string mimeType = "application/octet-stream";
};

struct MailMessage {
    std::string server;  // host name ("smtp.example.com"); an smtp:// or smtps:// prefix is ignored
    int port = 25;
    MailSecurity security = MailSecurity::StartTls;
    std::string user;  // empty: no login
    std::string password;
    std::string from;  // plain addresses: name@domain
    std::string to;
    std::string subject;
    std::string body;  // plain UTF-8 text
    std::vector<MailAttachment> attachments;
    float timeoutSeconds = 60.0f;
};

struct MailResult {
    bool ok = false;
    std::string error;
};

class Mail {
public:
    using Callback = std::function<void(const MailResult&)>;

    explicit Mail(Application& app);
    // Results not delivered yet are dropped; a send still running is abandoned.
    ~Mail();
    Mail(const Mail&) = delete;
    Mail& operator=(const Mail&) = delete;

    void Send(MailMessage message, Callback done);
    std::size_t inFlight() const;

    // The message text that Send uploads: headers, a text part and the attachments, base64
    // encoded, CRLF line ends. Header values lose their line breaks so they cannot add headers.
    static std::string Compose(const MailMessage& message, std::string_view boundary, std::time_t date);
    // Why the message cannot be sent as it is; empty when it can.
    static std::string Check(const MailMessage& message);
    static std::string Base64(std::string_view bytes, std::size_t lineLength = 0);

private:
    Application& app_;
    std::shared_ptr<std::atomic<bool>> alive_;
    std::unique_ptr<TransferWorker> worker_;
};

}  // namespace engine
