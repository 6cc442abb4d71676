/*
 * Turns each request into an HttpTransfer, which a worker runs with libcurl and which posts its
 * answer back to the application's main loop. The callback is called there, never on the worker
 * thread. A shared alive_ flag ties the two sides together: it outlives the Http object, so an
 * answer delivered late can tell that its owner is gone.
 */
#include "engine/net/http.h"

#include <cmath>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/net/curl_library.h"
#include "engine/net/transfer_worker.h"

namespace engine {
namespace {

long Millis(float seconds) {
    // Written as a negated test so that NaN also takes the default, as zero and negative values
    // do.
    if (!(seconds > 0)) seconds = Http::kDefaultTimeoutSeconds;
    // At least 1 ms, because libcurl reads a time-out of 0 as no limit: 0.0004 seconds would
    // otherwise round to 0.
    return std::max(1L, std::lround(static_cast<double>(seconds) * 1000.0));
}

class HttpTransfer : public Transfer {
public:
    HttpTransfer(Application& app, std::shared_ptr<std::atomic<bool>> alive, Http::Callback done)
        : app_(app), alive_(std::move(alive)), done_(std::move(done)) {}

    // Uses the result of Curl() without a null check, so it may be called only on a valid
    // transfer, as Start does.
    void Setup(const std::string& url, const std::string* formBody, long timeoutMs) {
        url_ = url;
        CURL* e = easy();
        const auto set = net::Curl()->easy_setopt;
        set(e, CURLOPT_URL, url_.c_str());
        set(e, CURLOPT_PROTOCOLS_STR, "http,https");
        set(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        set(e, CURLOPT_FOLLOWLOCATION, 1L);
        set(e, CURLOPT_MAXREDIRS, 8L);
        set(e, CURLOPT_TIMEOUT_MS, timeoutMs);
        set(e, CURLOPT_CONNECTTIMEOUT_MS, timeoutMs);
        set(e, CURLOPT_USERAGENT, "Bistro/" BISTRO_VERSION);
        set(e, CURLOPT_ACCEPT_ENCODING, "");
        set(e, CURLOPT_WRITEFUNCTION, &HttpTransfer::OnBody);
        set(e, CURLOPT_WRITEDATA, this);
        // The size has to be set before the copy is asked for, or libcurl would measure the body
        // as a C string and stop at a zero byte. The copy is needed because PostForm's body is a
        // local that is gone once Start returns.
        if (formBody) {
            // curl sends a copied body as application/x-www-form-urlencoded.
            set(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(formBody->size()));
            set(e, CURLOPT_COPYPOSTFIELDS, formBody->c_str());
        }
    }

    void Finish(CURLcode code) override {
        HttpResponse r;
        long status = 0;
        // Without a usable handle or an answer, status stays 0.
        if (valid()) net::Curl()->easy_getinfo(easy(), CURLINFO_RESPONSE_CODE, &status);
        r.status = static_cast<int>(status);
        r.body = std::move(body_);
        if (code == CURLE_OK) {
            r.ok = r.status >= 200 && r.status < 300;
            if (!r.ok) r.error = fmt::format("HTTP status {}", r.status);
        } else {
            r.timedOut = code == CURLE_OPERATION_TIMEDOUT;
            r.error = tooLarge_ ? fmt::format("answer larger than {} bytes", Http::kMaxBodyBytes) : ErrorText(code);
        }
        // The answer goes to the main loop; a gone Http means nobody waits for it any more. The
        // log is written there too: it is not safe from this worker thread.
        app_.Post([alive = alive_, done = std::move(done_), r = std::move(r), url = url_] {
            if (!r.ok) Log::Debug("http {}: {}", url, r.error);
            if (alive->load() && done) done(r);
        });
    }

private:
    static size_t OnBody(char* data, size_t size, size_t count, void* self) {
        auto* t = static_cast<HttpTransfer*>(self);
        std::size_t n = size * count;
        if (t->body_.size() + n > Http::kMaxBodyBytes) {
            t->tooLarge_ = true;
            // Returning fewer bytes than were offered makes libcurl abort the transfer with a
            // write error; tooLarge_ lets Finish report the real reason.
            return 0;
        }
        t->body_.append(data, n);
        return n;
    }

    Application& app_;
    std::shared_ptr<std::atomic<bool>> alive_;
    Http::Callback done_;
    std::string url_;
    std::string body_;
    bool tooLarge_ = false;
};

}  // namespace

Http::Http(Application& app)
    : app_(app), alive_(std::make_shared<std::atomic<bool>>(true)), worker_(std::make_unique<TransferWorker>()) {}

Http::~Http() {
    // The flag is cleared before the worker goes, so answers already posted, or posted while it
    // shuts down, do not reach their callbacks.
    alive_->store(false);
    worker_.reset();
}

std::size_t Http::inFlight() const { return worker_->inFlight(); }

std::string Http::FormEscape(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size() * 3);
    for (char ch : text) {
        auto c = static_cast<unsigned char>(ch);
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '*' || c == '-' ||
            c == '.' || c == '_') {
            out += ch;
        } else if (c == ' ') {
            out += '+';
        } else {
            // Works on bytes, not characters: an é in UTF-8 is C3 A9 and becomes "%C3%A9". Three
            // output characters per byte is the worst case, which the reserve above covers.
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

std::string Http::FormEncode(const HttpFields& fields) {
    std::string out;
    for (const auto& [name, value] : fields) {
        // After the first field out holds at least its '=', so this test works even for an empty
        // name. The field "a b" with value "1&2" gives "a+b=1%262".
        if (!out.empty()) out += '&';
        out += FormEscape(name);
        out += '=';
        out += FormEscape(value);
    }
    return out;
}

void Http::Start(const std::string& url, const std::string* formBody, Callback done, float timeoutSeconds) {
    auto t = std::make_unique<HttpTransfer>(app_, alive_, std::move(done));
    // A transfer that is not valid skips Setup but still goes to the worker; Finish checks valid()
    // again before it touches the handle.
    if (t->valid()) t->Setup(url, formBody, Millis(timeoutSeconds));
    worker_->Start(std::move(t));
}

void Http::PostForm(const std::string& url, const HttpFields& fields, Callback done, float timeoutSeconds) {
    std::string body = FormEncode(fields);
    Start(url, &body, std::move(done), timeoutSeconds);
}

void Http::Get(const std::string& url, Callback done, float timeoutSeconds) {
    // A null body leaves the POST options unset, so libcurl sends its default GET.
    Start(url, nullptr, std::move(done), timeoutSeconds);
}

}  // namespace engine
