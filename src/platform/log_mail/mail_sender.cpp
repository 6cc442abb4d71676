/*
 * Fills one engine::MailMessage from the arguments, hands it to mail_ and turns the result into
 * the caller's pair of ok and error text.
 */
#include "platform/log_mail/mail_sender.h"

#ifndef BISTRO_RELEASE

namespace bistro {

void MailSender::Send(const std::string& fromAddr, std::string password, const std::string& toAddr,
                      const std::string& title, const std::string& body, const std::string& host, int hostPort,
                      std::vector<engine::MailAttachment> attachments, Done done) {
    engine::MailMessage message;
    message.server = host;
    message.port = hostPort;
    message.security = engine::MailSecurity::StartTls;
    message.user = fromAddr;
    message.password = std::move(password);
    message.from = fromAddr;
    message.to = toAddr;
    message.subject = title;
    message.body = body;
    message.attachments = std::move(attachments);
    // done moves into the callback, which runs after this call has returned; it is tested first
    // because calling an empty std::function throws.
    mail_.Send(std::move(message), [done = std::move(done)](const engine::MailResult& result) {
        if (done) done(result.ok, result.error);
    });
}

}  // namespace bistro

#endif  // BISTRO_RELEASE
