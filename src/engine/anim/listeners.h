// A list of callbacks of one signature. A callback may add or remove callbacks (itself included)
// while the list is being called: additions wait for the next call, removals take effect at once.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

template <class... Args>
class Listeners {
public:
    using Fn = std::function<void(Args...)>;

    // Answers a token for Remove.
    int Add(Fn fn) {
        int token = next_++;
        entries_.push_back(std::make_shared<Entry>(Entry{token, std::move(fn)}));
        return token;
    }
    int operator+=(Fn fn) { return Add(std::move(fn)); }
    void Remove(int token) {
        for (std::size_t i = 0; i < entries_.size(); ++i)
            if (entries_[i]->token == token) {
                entries_[i]->fn = nullptr;
                entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(i));
                return;
            }
    }
    void Clear() {
        for (auto& e : entries_) e->fn = nullptr;
        entries_.clear();
    }
    bool empty() const { return entries_.empty(); }
    std::size_t size() const { return entries_.size(); }

    void Call(Args... args) const {
        auto snapshot = entries_;
        for (const auto& e : snapshot)
            if (e->fn) {
                Fn fn = e->fn;  // the callback may remove itself while it runs
                fn(args...);
            }
    }

private:
    struct Entry {
        int token;
        Fn fn;
    };
    std::vector<std::shared_ptr<Entry>> entries_;
    int next_ = 1;
};

}  // namespace engine
