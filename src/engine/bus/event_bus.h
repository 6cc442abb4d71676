// A synchronous message bus keyed by int: handlers run in registration order inside Send; nothing
// is queued, so a message sent while no one listens is lost. The game keeps its own instances.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

namespace engine {

// Base of the payloads sent on a bus; handlers dynamic_cast to the kind they expect.
struct BusMessage {
    virtual ~BusMessage();
};

using BusToken = std::uint64_t;  // 0 is never handed out

class EventBus {
public:
    using Handler = std::function<void(int key, const BusMessage& message)>;

    EventBus() = default;
    EventBus(const EventBus&) = delete;
    EventBus& operator=(const EventBus&) = delete;

    BusToken Register(int key, Handler handler);
    // Safe inside a handler: an unregistered handler that has not run yet in this send is skipped.
    // An unknown or already removed token does nothing.
    void Unregister(BusToken token);
    // Calls the handlers of the key registered before this call began, in registration order.
    void Send(int key, const BusMessage& message);
    void Send(int key);  // with an empty message

    std::size_t HandlerCount(int key) const;
    bool Has(BusToken token) const { return owners_.count(token) != 0; }

private:
    struct Entry {
        BusToken token;
        Handler handler;
        bool live = true;
    };
    void Sweep();

    std::unordered_map<int, std::vector<std::shared_ptr<Entry>>> byKey_;
    std::unordered_map<BusToken, int> owners_;  // live token -> key
    BusToken nextToken_ = 1;
    int sendDepth_ = 0;
    bool needsSweep_ = false;
};

}  // namespace engine
