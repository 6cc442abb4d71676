// HTTP requests for the game's web server: form posts and plain GETs run on a worker thread;
// each answer reaches its callback on the main loop, at the start of a later frame. The
// Application owns one (Application::http()); any other instance must not outlive its Application.
#pragma once

#include <atomic>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class Application;
class TransferWorker;

struct HttpResponse {
    bool ok = false;        // an answer came with a 2xx status
    int status = 0;         // the HTTP status; 0 when no answer came
    std::string body;       // the answer's body, also for error statuses
    std::string error;      // why it is not ok; empty when ok
    bool timedOut = false;  // the time-out ended it
};

// Form fields in the order they are sent.
using HttpFields = std::vector<std::pair<std::string, std::string>>;

class Http {
public:
    static constexpr float kDefaultTimeoutSeconds = 20.0f;
    // Answers larger than this are cut off with an error rather than filling memory.
    static constexpr std::size_t kMaxBodyBytes = 16u << 20;
    using Callback = std::function<void(const HttpResponse&)>;

    explicit Http(Application& app);
    // Answers not delivered yet are dropped; running transfers are abandoned.
    ~Http();
    Http(const Http&) = delete;
    Http& operator=(const Http&) = delete;

    // POST as application/x-www-form-urlencoded. The whole request, connecting included, ends
    // after timeoutSeconds.
    void PostForm(const std::string& url, const HttpFields& fields, Callback done,
                  float timeoutSeconds = kDefaultTimeoutSeconds);
    void Get(const std::string& url, Callback done, float timeoutSeconds = kDefaultTimeoutSeconds);

    // Requests whose answer has not been handed to the main loop yet.
    std::size_t inFlight() const;

    // Form encoding: letters, digits and "*-._" stay, a space becomes '+', every other byte %XX.
    static std::string FormEscape(std::string_view text);
    static std::string FormEncode(const HttpFields& fields);

private:
    void Start(const std::string& url, const std::string* formBody, Callback done, float timeoutSeconds);

    Application& app_;
    std::shared_ptr<std::atomic<bool>> alive_;
    std::unique_ptr<TransferWorker> worker_;
};

}  // namespace engine
