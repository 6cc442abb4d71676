// The small SMTP sender behind the debug log console's mail button: one mail from an account to one
// recipient with attachments, sent on a worker thread so that the game keeps running. The
// connection is always switched to TLS (STARTTLS) before the login, and a server that cannot do it
// gets neither the login nor the mail. The password is used for the login only: never logged,
// never kept. Debug builds only.
#pragma once

#ifndef BISTRO_RELEASE

#include <functional>
#include <string>
#include <vector>

#include "engine/net/mail.h"

namespace bistro {

class MailSender {
public:
    // ok, or why the mail was not taken.
    using Done = std::function<void(bool ok, const std::string& error)>;

    explicit MailSender(engine::Application& app) : mail_(app) {}

    // The account is the login's user name and the sender; done runs on the main loop.
    void Send(const std::string& fromAddr, std::string password, const std::string& toAddr, const std::string& title,
              const std::string& body, const std::string& host, int hostPort,
              std::vector<engine::MailAttachment> attachments, Done done);
    bool isSending() const { return mail_.inFlight() > 0; }

private:
    engine::Mail mail_;
};

}  // namespace bistro

#endif  // BISTRO_RELEASE
