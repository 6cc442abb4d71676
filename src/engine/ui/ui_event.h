// A list of listeners called in the order they were added (button clicks, value changes). A
// listener may add or remove listeners while it runs: a removed one is not called afterwards, an
// added one waits for the next Invoke.
#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace engine {

template <class... A>
class UiEvent {
public:
    int AddListener(std::function<void(A...)> fn) {
        int token = next_++;
        entries_.push_back({token, std::move(fn)});
        return token;
    }
    void RemoveListener(int token) { std::erase_if(entries_, [&](const Entry& e) { return e.token == token; }); }
    void RemoveAllListeners() { entries_.clear(); }
    int listenerCount() const { return static_cast<int>(entries_.size()); }

    void Invoke(A... args) {
        std::vector<int> tokens;
        tokens.reserve(entries_.size());
        for (const auto& e : entries_) tokens.push_back(e.token);
        for (int t : tokens) {
            std::function<void(A...)> fn;
            for (const auto& e : entries_)
                if (e.token == t) fn = e.fn;
            if (fn) fn(args...);
        }
    }

private:
    struct Entry {
        int token;
        std::function<void(A...)> fn;
    };
    std::vector<Entry> entries_;
    int next_ = 1;
};

}  // namespace engine
