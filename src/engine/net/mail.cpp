#include "engine/net/mail.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/net/curl_library.h"
#include "engine/net/transfer_worker.h"
#include "engine/text/utf8.h"

namespace engine {
namespace {

std::string HostOf(std::string_view server) {
    for (std::string_view scheme : {"smtp://", "smtps://"})
        if (server.substr(0, scheme.size()) == scheme) server.remove_prefix(scheme.size());
    while (!server.empty() && server.back() == '/') server.remove_suffix(1);
    return std::string(server);
}

bool IsLoopback(std::string_view host) {
    return host == "localhost" || host.substr(0, 4) == "127." || host == "::1" || host == "[::1]";
}

bool ValidHost(std::string_view host) {
    if (host.empty() || host.size() > 255) return false;
    return std::all_of(host.begin(), host.end(), [](char c) {
        auto u = static_cast<unsigned char>(c);
        return u > 0x20 && u < 0x7f && c != '/' && c != '@' && c != '?' && c != '#';
    });
}

// name@domain in printable ASCII, nothing that could end the address or start another.
bool ValidAddress(std::string_view a) {
    if (a.empty() || a.size() > 254) return false;
    auto at = a.find('@');
    if (at == 0 || at == std::string_view::npos || at + 1 == a.size() || a.find('@', at + 1) != std::string_view::npos)
        return false;
    constexpr std::string_view kBad = "<>()[],;:\\\"";
    return std::all_of(a.begin(), a.end(), [&](char c) {
        auto u = static_cast<unsigned char>(c);
        return u > 0x20 && u < 0x7f && kBad.find(c) == std::string_view::npos;
    });
}

// Line breaks and other control characters in a header value would start new headers.
std::string CleanHeader(std::string_view v) {
    std::string out;
    out.reserve(v.size());
    for (char c : v) {
        auto u = static_cast<unsigned char>(c);
        if (c == '\r' || c == '\n' || c == '\t') out += ' ';
        else if (u >= 0x20 && u != 0x7f) out += c;
    }
    return out;
}

bool PrintableAscii(std::string_view v) {
    return std::all_of(v.begin(), v.end(), [](char c) { return c >= 0x20 && c < 0x7f; });
}

// RFC 2047 encoded words, each a whole number of UTF-8 characters, folded onto lines of their own.
std::string EncodeWords(std::string_view text) {
    std::string out;
    std::size_t start = 0, pos = 0;
    auto flush = [&](std::size_t end) {
        if (end == start) return;
        if (!out.empty()) out += "\r\n ";
        out += "=?UTF-8?B?" + Mail::Base64(text.substr(start, end - start)) + "?=";
        start = end;
    };
    while (pos < text.size()) {
        std::size_t next = pos;
        Utf8Next(text, next);
        if (next - start > 45) flush(pos);
        pos = next;
    }
    flush(pos);
    return out;
}

std::string HeaderText(std::string_view v) {
    std::string clean = CleanHeader(v);
    if (PrintableAscii(clean) && clean.size() <= 900) return clean;
    return EncodeWords(clean);
}

std::string AttachmentName(std::string_view name) {
    std::string out;
    for (char c : CleanHeader(name))
        if (c != '"' && c != '\\' && c != '/') out += c;
    return out.empty() ? "attachment" : out;
}

std::string MimeType(std::string_view t) {
    auto slash = t.find('/');
    auto token = [](std::string_view s) {
        return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) {
            return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                   std::string_view("!#$&^_.+-").find(c) != std::string_view::npos;
        });
    };
    if (slash == std::string_view::npos || !token(t.substr(0, slash)) || !token(t.substr(slash + 1)))
        return "application/octet-stream";
    return std::string(t);
}

std::string PercentEncode(std::string_view v) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (char ch : v) {
        auto c = static_cast<unsigned char>(ch);
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
            std::string_view("!#$&+-.^_`|~").find(ch) != std::string_view::npos) {
            out += ch;
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

// RFC 5322 date in UTC, with English names whatever the locale.
std::string MailDate(std::time_t t) {
    static constexpr const char* kDays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static constexpr const char* kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                              "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    std::tm u{};
    gmtime_r(&t, &u);
    return fmt::format("{}, {:02} {} {} {:02}:{:02}:{:02} +0000", kDays[u.tm_wday % 7], u.tm_mday,
                       kMonths[u.tm_mon % 12], u.tm_year + 1900, u.tm_hour, u.tm_min, u.tm_sec);
}

std::string NewBoundary() {
    std::random_device rd;
    return fmt::format("bistro-{:08x}{:08x}{:08x}", rd(), rd(), rd());
}

class MailTransfer : public Transfer {
public:
    MailTransfer(Application& app, std::shared_ptr<std::atomic<bool>> alive, Mail::Callback done)
        : app_(app), alive_(std::move(alive)), done_(std::move(done)) {}
    ~MailTransfer() override {
        if (recipients_) net::Curl()->slist_free_all(recipients_);
    }

    void Setup(const MailMessage& m, std::string text) {
        text_ = std::move(text);
        std::string host = HostOf(m.server);
        if (host.find(':') != std::string::npos && host.front() != '[') host = "[" + host + "]";
        url_ = fmt::format("{}://{}:{}", m.security == MailSecurity::Tls ? "smtps" : "smtp", host, m.port);
        to_ = m.to;
        CURL* e = easy();
        const net::CurlLibrary& curl = *net::Curl();
        const auto set = curl.easy_setopt;
        set(e, CURLOPT_URL, url_.c_str());
        set(e, CURLOPT_PROTOCOLS_STR, "smtp,smtps");
        set(
            e, CURLOPT_USE_SSL,
            m.security == MailSecurity::None ? static_cast<long>(CURLUSESSL_NONE) : static_cast<long>(CURLUSESSL_ALL));
        if (!m.user.empty()) {
            set(e, CURLOPT_USERNAME, m.user.c_str());
            set(e, CURLOPT_PASSWORD, m.password.c_str());
        }
        std::string from = "<" + m.from + ">";
        set(e, CURLOPT_MAIL_FROM, from.c_str());
        recipients_ = curl.slist_append(nullptr, ("<" + m.to + ">").c_str());
        set(e, CURLOPT_MAIL_RCPT, recipients_);
        set(e, CURLOPT_UPLOAD, 1L);
        // Mails are rare: say QUIT at once rather than keep the connection for a next one.
        set(e, CURLOPT_FORBID_REUSE, 1L);
        set(e, CURLOPT_READFUNCTION, &MailTransfer::OnRead);
        set(e, CURLOPT_READDATA, this);
        float seconds = m.timeoutSeconds > 0 ? m.timeoutSeconds : 60.0f;
        long ms = std::max(1L, std::lround(static_cast<double>(seconds) * 1000.0));
        set(e, CURLOPT_TIMEOUT_MS, ms);
        set(e, CURLOPT_CONNECTTIMEOUT_MS, ms);
    }

    void Finish(CURLcode code) override {
        MailResult r;
        r.ok = code == CURLE_OK;
        if (!r.ok) r.error = ErrorText(code);
        // Logged on the main loop: the log is not safe from this worker thread.
        app_.Post([alive = alive_, done = std::move(done_), r = std::move(r), to = to_, url = url_] {
            if (!r.ok) Log::Error("mail to {} through {} failed: {}", to, url, r.error);
            if (alive->load() && done) done(r);
        });
    }

private:
    static size_t OnRead(char* buffer, size_t size, size_t count, void* self) {
        auto* t = static_cast<MailTransfer*>(self);
        std::size_t n = std::min(size * count, t->text_.size() - t->sent_);
        std::copy_n(t->text_.data() + t->sent_, n, buffer);
        t->sent_ += n;
        return n;
    }

    Application& app_;
    std::shared_ptr<std::atomic<bool>> alive_;
    Mail::Callback done_;
    std::string url_, to_, text_;
    std::size_t sent_ = 0;
    curl_slist* recipients_ = nullptr;
};

}  // namespace

std::string Mail::Base64(std::string_view bytes, std::size_t lineLength) {
    static constexpr char kDigits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4 + (lineLength ? bytes.size() / lineLength * 2 : 0) + 4);
    std::size_t col = 0;
    auto put = [&](char c) {
        if (lineLength && col == lineLength) {
            out += "\r\n";
            col = 0;
        }
        out += c;
        ++col;
    };
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        unsigned v = static_cast<unsigned char>(bytes[i]) << 16;
        if (i + 1 < bytes.size()) v |= static_cast<unsigned char>(bytes[i + 1]) << 8;
        if (i + 2 < bytes.size()) v |= static_cast<unsigned char>(bytes[i + 2]);
        put(kDigits[(v >> 18) & 63]);
        put(kDigits[(v >> 12) & 63]);
        put(i + 1 < bytes.size() ? kDigits[(v >> 6) & 63] : '=');
        put(i + 2 < bytes.size() ? kDigits[v & 63] : '=');
    }
    return out;
}

std::string Mail::Check(const MailMessage& m) {
    std::string host = HostOf(m.server);
    if (!ValidHost(host)) return "no valid mail server given";
    if (m.port <= 0 || m.port > 65535) return fmt::format("port {} is not a port", m.port);
    if (!ValidAddress(m.from)) return "the sender is not a plain mail address";
    if (!ValidAddress(m.to)) return "the recipient is not a plain mail address";
    if (m.security == MailSecurity::None && !m.password.empty() && !IsLoopback(host))
        return fmt::format("refusing to send a password unencrypted to {}", host);
    return {};
}

std::string Mail::Compose(const MailMessage& m, std::string_view boundary, std::time_t date) {
    std::string b(boundary);
    std::string out;
    out += "Date: " + MailDate(date) + "\r\n";
    out += "From: " + CleanHeader(m.from) + "\r\n";
    out += "To: " + CleanHeader(m.to) + "\r\n";
    out += "Subject: " + HeaderText(m.subject) + "\r\n";
    out += "Message-ID: <" + b + "@bistro.invalid>\r\n";
    out += "MIME-Version: 1.0\r\n";
    out += "Content-Type: multipart/mixed; boundary=\"" + b + "\"\r\n\r\n";
    out += "--" + b + "\r\n";
    out += "Content-Type: text/plain; charset=UTF-8\r\nContent-Transfer-Encoding: base64\r\n\r\n";
    out += Base64(m.body, 76) + "\r\n";
    for (const auto& a : m.attachments) {
        std::string name = AttachmentName(a.name);
        out += "--" + b + "\r\n";
        out += "Content-Type: " + MimeType(a.mimeType);
        if (PrintableAscii(name)) {
            out += "; name=\"" + name + "\"\r\n";
            out += "Content-Disposition: attachment; filename=\"" + name + "\"\r\n";
        } else {
            out += "; name=\"" + EncodeWords(name) + "\"\r\n";
            out += "Content-Disposition: attachment; filename*=UTF-8''" + PercentEncode(name) + "\r\n";
        }
        out += "Content-Transfer-Encoding: base64\r\n\r\n";
        out += Base64(a.bytes, 76) + "\r\n";
    }
    out += "--" + b + "--\r\n";
    return out;
}

Mail::Mail(Application& app)
    : app_(app), alive_(std::make_shared<std::atomic<bool>>(true)), worker_(std::make_unique<TransferWorker>()) {}

Mail::~Mail() {
    alive_->store(false);
    worker_.reset();
}

std::size_t Mail::inFlight() const { return worker_->inFlight(); }

void Mail::Send(MailMessage message, Callback done) {
    std::string problem = Check(message);
    if (!problem.empty()) {
        Log::Error("mail to {} not sent: {}", CleanHeader(message.to), problem);
        std::fill(message.password.begin(), message.password.end(), '\0');
        app_.Post([alive = alive_, done = std::move(done), problem] {
            if (alive->load() && done) done(MailResult{false, problem});
        });
        return;
    }
    auto t = std::make_unique<MailTransfer>(app_, alive_, std::move(done));
    if (t->valid()) t->Setup(message, Compose(message, NewBoundary(), std::time(nullptr)));
    // curl keeps its own copy for the login; ours goes now.
    std::fill(message.password.begin(), message.password.end(), '\0');
    worker_->Start(std::move(t));
}

}  // namespace engine
