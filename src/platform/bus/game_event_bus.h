// The game's event bus: one per process, reached through BaseSingleton. Screens and managers
// register for integer kinds (SDKMessageKind, GameMessageKind, the level's hint key 10001) and get
// the payloads sent under them, synchronously and in registration order. Nothing is queued: a
// message sent while no one listens is lost.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>
#include <utility>

#include "engine/bus/event_bus.h"
#include "engine/core/log.h"
#include "framework/base/base_singleton.h"

namespace bistro {

class GameEventBus : public BaseSingleton<GameEventBus> {
public:
    using Handler = engine::EventBus::Handler;

    // A registration that ends when the value goes (or on Reset): the member a listening component
    // keeps, so that it stops listening when it is destroyed. It never touches a newer bus made
    // after the one it registered on was disposed.
    class Subscription {
    public:
        Subscription() = default;
        Subscription(Subscription&& o) noexcept
            : token_(std::exchange(o.token_, 0)), generation_(std::exchange(o.generation_, 0)) {}
        Subscription& operator=(Subscription&& o) noexcept;
        Subscription(const Subscription&) = delete;
        Subscription& operator=(const Subscription&) = delete;
        ~Subscription() { Reset(); }

        void Reset();
        // Registered on the live bus.
        bool active() const;
        engine::BusToken token() const { return token_; }

    private:
        friend class GameEventBus;
        Subscription(engine::BusToken token, uint64_t generation) : token_(token), generation_(generation) {}
        engine::BusToken token_ = 0;
        uint64_t generation_ = 0;
    };

    // The bus if one has been made, else null; never makes one.
    static GameEventBus* Existing() { return instance.get(); }

    engine::BusToken Register(int key, Handler handler) { return bus_.Register(key, std::move(handler)); }
    // Safe inside a handler; an unknown token does nothing.
    void Unregister(engine::BusToken token) { bus_.Unregister(token); }
    void Send(int key, const engine::BusMessage& message) { bus_.Send(key, message); }
    void Send(int key) { bus_.Send(key); }
    std::size_t HandlerCount(int key) const { return bus_.HandlerCount(key); }

    // The same, keyed by the game's kind enumerations.
    template <class E>
        requires std::is_enum_v<E>
    engine::BusToken Register(E key, Handler handler) {
        return Register(static_cast<int>(key), std::move(handler));
    }
    template <class E>
        requires std::is_enum_v<E>
    void Send(E key, const engine::BusMessage& message) {
        Send(static_cast<int>(key), message);
    }
    template <class E>
        requires std::is_enum_v<E>
    void Send(E key) {
        Send(static_cast<int>(key));
    }
    template <class E>
        requires std::is_enum_v<E>
    std::size_t HandlerCount(E key) const {
        return HandlerCount(static_cast<int>(key));
    }

    // A handler for one payload type; a message of another type under that key is skipped with a
    // debug line instead of reaching the handler as the wrong record.
    template <class M, class K>
    engine::BusToken RegisterFor(K key, std::function<void(const M&)> handler);

    // Register, wrapped in a subscription.
    template <class K>
    Subscription Listen(K key, Handler handler) {
        return Subscription(Register(key, std::move(handler)), generation_);
    }
    template <class M, class K>
    Subscription ListenFor(K key, std::function<void(const M&)> handler) {
        return Subscription(RegisterFor<M>(key, std::move(handler)), generation_);
    }

private:
    friend class BaseSingleton<GameEventBus>;
    GameEventBus();

    engine::EventBus bus_;
    uint64_t generation_;  // tells this bus from one made after a Dispose
};

template <class M, class K>
engine::BusToken GameEventBus::RegisterFor(K key, std::function<void(const M&)> handler) {
    static_assert(std::is_base_of_v<engine::BusMessage, M>, "bus payloads derive from engine::BusMessage");
    if (!handler) return Register(key, Handler());
    return Register(key, [fn = std::move(handler)](int k, const engine::BusMessage& message) {
        if (const auto* typed = dynamic_cast<const M*>(&message)) {
            fn(*typed);
            return;
        }
        engine::Log::Debug("event bus: the message under key {} is not of the payload type its handler takes", k);
    });
}

}  // namespace bistro
