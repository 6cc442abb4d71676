/*
 * Delivers each message on the sender's stack to the handlers listed under its key. owners_ leads
 * from a token to its key, so Unregister can find the right list. Removal first marks the entry
 * dead; while sendDepth_ is above 0 the erasing is left to Sweep, which the outermost Send runs as
 * it ends.
 */
#include "engine/bus/event_bus.h"

#include <algorithm>

#include "engine/core/log.h"

namespace engine {

BusMessage::~BusMessage() = default;

BusToken EventBus::Register(int key, Handler handler) {
    if (!handler) {
        Log::Debug("event bus: empty handler for key {} not registered", key);
        return 0;
    }
    BusToken token = nextToken_++;
    byKey_[key].push_back(std::make_shared<Entry>(Entry{token, std::move(handler)}));
    owners_.emplace(token, key);
    return token;
}

void EventBus::Unregister(BusToken token) {
    auto owner = owners_.find(token);
    if (owner == owners_.end()) return;
    auto list = byKey_.find(owner->second);
    // Erased only after its key has been read. From here on Has answers false and a second
    // Unregister returns early.
    owners_.erase(owner);
    for (auto& e : list->second)
        if (e->token == token) e->live = false;
    // The lists may be walked by a send further up the stack; they shrink once it is over.
    if (sendDepth_ > 0) {
        needsSweep_ = true;
        return;
    }
    std::erase_if(list->second, [](const auto& e) { return !e->live; });
    if (list->second.empty()) byKey_.erase(list);
}

void EventBus::Send(int key, const BusMessage& message) {
    auto found = byKey_.find(key);
    if (found == byKey_.end()) return;
    // Map nodes stay put while handlers add keys; entries are shared so one stays alive while it runs.
    auto& list = found->second;
    // Handlers registered while this send runs land past count and wait for the next one.
    const std::size_t count = list.size();
    struct Depth {
        EventBus& bus;
        explicit Depth(EventBus& b) : bus(b) { ++bus.sendDepth_; }
        // A destructor, so the depth also drops when a handler throws. A nested send leaves the
        // sweep to the outer one, whose loop still uses the indexes.
        ~Depth() {
            if (--bus.sendDepth_ == 0 && bus.needsSweep_) bus.Sweep();
        }
    } depth(*this);
    for (std::size_t i = 0; i < count && i < list.size(); ++i) {
        std::shared_ptr<Entry> entry = list[i];
        if (entry->live) entry->handler(key, message);
    }
}

void EventBus::Send(int key) { Send(key, BusMessage{}); }

// Counts live entries, as dead ones can linger until the sweep.
std::size_t EventBus::HandlerCount(int key) const {
    auto found = byKey_.find(key);
    if (found == byKey_.end()) return 0;
    return static_cast<std::size_t>(
        std::count_if(found->second.begin(), found->second.end(), [](const auto& e) { return e->live; }));
}

void EventBus::Sweep() {
    needsSweep_ = false;
    for (auto it = byKey_.begin(); it != byKey_.end();) {
        std::erase_if(it->second, [](const auto& e) { return !e->live; });
        if (it->second.empty()) it = byKey_.erase(it);
        else ++it;
    }
}

}  // namespace engine
