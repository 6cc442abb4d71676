// A list of handlers without arguments, run in the order they were added. Adding returns a
// token by which the handler is removed again; the same function added twice runs twice.
#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace bistro {

class ActionEvent {
public:
    using Handler = std::function<void()>;

    int Add(Handler handler) {
        handlers_.push_back({nextToken_, std::move(handler)});
        return nextToken_++;
    }
    // Answers whether a handler of that token was there.
    bool Remove(int token) {
        for (auto it = handlers_.begin(); it != handlers_.end(); ++it)
            if (it->token == token) {
                handlers_.erase(it);
                return true;
            }
        return false;
    }
    void Clear() { handlers_.clear(); }
    int Count() const { return static_cast<int>(handlers_.size()); }
    bool Empty() const { return handlers_.empty(); }

    // Runs the handlers present when the call starts; a handler may add or remove handlers.
    void Invoke() const {
        auto snapshot = handlers_;
        for (const auto& h : snapshot)
            if (h.fn) h.fn();
    }

private:
    struct Entry {
        int token;
        Handler fn;
    };
    std::vector<Entry> handlers_;
    int nextToken_ = 1;
};

}  // namespace bistro
