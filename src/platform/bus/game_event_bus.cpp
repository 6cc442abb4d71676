/*
 * Gives each bus its own generation number, so that a subscription can tell whether the live bus
 * is still the one it registered on.
 */
#include "platform/bus/game_event_bus.h"

namespace bistro {

namespace {
uint64_t nextGeneration = 1;
}  // namespace

GameEventBus::GameEventBus() : generation_(nextGeneration++) {}

GameEventBus::Subscription& GameEventBus::Subscription::operator=(Subscription&& o) noexcept {
    if (this != &o) {
        // The old registration has to end before its token is overwritten, or its handler would
        // stay registered with no subscription left to end it.
        Reset();
        token_ = std::exchange(o.token_, 0);
        generation_ = std::exchange(o.generation_, 0);
    }
    return *this;
}

void GameEventBus::Subscription::Reset() {
    if (token_ != 0)
        if (GameEventBus* bus = Existing(); bus && bus->generation_ == generation_) bus->Unregister(token_);
    token_ = 0;
    generation_ = 0;
}

bool GameEventBus::Subscription::active() const {
    GameEventBus* bus = Existing();
    return token_ != 0 && bus && bus->generation_ == generation_ && bus->bus_.Has(token_);
}

}  // namespace bistro
