#include "engine/net/transfer_worker.h"

#include "engine/core/log.h"
#include "engine/net/curl_library.h"

namespace engine {

using net::Curl;

Transfer::Transfer() {
    const net::CurlLibrary* curl = Curl();
    if (!curl || !(easy_ = curl->easy_init())) return;
    curl->easy_setopt(easy_, CURLOPT_ERRORBUFFER, errorBuffer_);
    // Signals cannot be used for time-outs off the main thread.
    curl->easy_setopt(easy_, CURLOPT_NOSIGNAL, 1L);
}

Transfer::~Transfer() {
    if (easy_) Curl()->easy_cleanup(easy_);
}

std::string Transfer::ErrorText(CURLcode code) const {
    if (errorBuffer_[0]) return errorBuffer_;
    const net::CurlLibrary* curl = Curl();
    return curl ? curl->easy_strerror(code) : net::CurlMissing();
}

TransferWorker::TransferWorker() = default;

TransferWorker::~TransferWorker() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stop_ = true;
    }
    if (multi_) Curl()->multi_wakeup(multi_);
    if (thread_.joinable()) thread_.join();
    for (auto& [easy, t] : running_) Curl()->multi_remove_handle(multi_, easy);
    running_.clear();
    incoming_.clear();
    if (multi_) Curl()->multi_cleanup(multi_);
}

void TransferWorker::Start(std::unique_ptr<Transfer> transfer) {
    const net::CurlLibrary* curl = Curl();
    if (curl && !multi_) multi_ = curl->multi_init();
    if (!curl) {
        if (!toldMissing_) Log::Error("network: {}", net::CurlMissing());
        toldMissing_ = true;
    }
    if (!multi_ || !transfer || !transfer->valid()) {
        if (curl) Log::Error("network transfer could not be set up");
        if (transfer) transfer->Finish(CURLE_FAILED_INIT);
        return;
    }
    ++inFlight_;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        incoming_.push_back(std::move(transfer));
        if (!thread_.joinable()) thread_ = std::thread([this] { Loop(); });
    }
    curl->multi_wakeup(multi_);
}

void TransferWorker::Loop() {
    const net::CurlLibrary& curl = *Curl();
    for (;;) {
        std::vector<std::unique_ptr<Transfer>> added;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            if (stop_) return;
            added.swap(incoming_);
        }
        for (auto& t : added) {
            CURL* easy = t->easy();
            if (curl.multi_add_handle(multi_, easy) != CURLM_OK) {
                t->Finish(CURLE_FAILED_INIT);
                --inFlight_;
                continue;
            }
            running_.emplace(easy, std::move(t));
        }
        int still = 0;
        curl.multi_perform(multi_, &still);
        int left = 0;
        while (CURLMsg* msg = curl.multi_info_read(multi_, &left)) {
            if (msg->msg != CURLMSG_DONE) continue;
            CURL* easy = msg->easy_handle;
            CURLcode code = msg->data.result;
            curl.multi_remove_handle(multi_, easy);
            auto it = running_.find(easy);
            if (it == running_.end()) continue;
            std::unique_ptr<Transfer> done = std::move(it->second);
            running_.erase(it);
            done->Finish(code);
            done.reset();
            --inFlight_;
        }
        // Sleeps until a socket is ready, a time-out is due or Start/shutdown wakes it.
        curl.multi_poll(multi_, nullptr, 0, 1000, nullptr);
    }
}

}  // namespace engine
