// The worker thread behind Http and Mail: runs libcurl transfers side by side (one curl multi
// handle) and tells each its outcome on that thread. libcurl is opened with the first transfer;
// without it every transfer fails at once, saying so. Internal to engine/net.
#pragma once

#include <curl/curl.h>

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

namespace engine {

// One transfer: a configured easy handle and what to do with its result.
class Transfer {
public:
    Transfer();
    virtual ~Transfer();
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    CURL* easy() const { return easy_; }
    bool valid() const { return easy_ != nullptr; }
    // curl's own words on a failure, else the generic text of the code.
    std::string ErrorText(CURLcode code) const;
    // On the worker thread, once the transfer is over. Not called for transfers abandoned at shutdown.
    virtual void Finish(CURLcode code) = 0;

private:
    CURL* easy_ = nullptr;
    char errorBuffer_[CURL_ERROR_SIZE] = {};
};

class TransferWorker {
public:
    TransferWorker();
    // Abandons the transfers still running (their Finish is never called) and joins the thread.
    ~TransferWorker();
    TransferWorker(const TransferWorker&) = delete;
    TransferWorker& operator=(const TransferWorker&) = delete;

    // On the main loop.
    void Start(std::unique_ptr<Transfer> transfer);
    // Transfers started whose Finish has not returned yet.
    std::size_t inFlight() const { return inFlight_.load(); }

private:
    void Loop();

    CURLM* multi_ = nullptr;
    std::thread thread_;
    std::mutex mutex_;
    std::vector<std::unique_ptr<Transfer>> incoming_;
    bool stop_ = false;
    bool toldMissing_ = false;
    std::atomic<std::size_t> inFlight_{0};
    std::unordered_map<CURL*, std::unique_ptr<Transfer>> running_;  // worker thread only
};

}  // namespace engine
