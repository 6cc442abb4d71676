#include "platform/sdk_library/waiting_callbacks.h"

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/phone/java_bridge.h"
#include "engine/routine/routine.h"
#include "platform/sdk_library/sdk_manager.h"

namespace bistro::Corvanel {

Json WaitingCallbacks::TimeoutAnswer(int type) {
    Json answer;
    answer["type"] = type;
    answer["result"] = 0;
    answer["timeout"] = 1;
    answer["errmsg"] = "no answer in time";
    return answer;
}

bool WaitingCallbacks::IsTimeoutAnswer(const Json& answer) {
    auto it = answer.find("timeout");
    return answer.is_object() && it != answer.end() && *it == 1;
}

float WaitingCallbacks::TimeoutSeconds() {
    engine::Application* app = engine::Application::CurrentOrNull();
    return app ? engine::SettingSeconds(*app, Timeout_Setting, Default_Timeout) : Default_Timeout;
}

WaitingCallbacks::WaitingCallbacks(std::string name) : name_(std::move(name)), state_(std::make_shared<State>()) {}

WaitingCallbacks::~WaitingCallbacks() = default;

bool WaitingCallbacks::Add(int type, Callback callback) {
    if (state_->waiting.count(type)) return false;
    const uint64_t serial = state_->nextSerial++;
    state_->waiting[type] = Entry{serial, std::move(callback)};
    // The library's object keeps the clock: it lives for the whole run, whoever waits.
    const float seconds = TimeoutSeconds();
    std::weak_ptr<State> alive = state_;
    auto expire = [this, alive, type, serial] {
        if (auto held = alive.lock()) Expire(type, serial);
    };
    if (!engine::DelayedCall(SDKManager::GetInstance(), seconds, expire, true))
        engine::Log::Warning("{}: no clock for the time-out of type {}; it waits for its answer", name_, type);
    return true;
}

void WaitingCallbacks::Expire(int type, uint64_t serial) {
    auto it = state_->waiting.find(type);
    if (it == state_->waiting.end() || it->second.serial != serial) return;  // answered meanwhile
    Callback callback = std::move(it->second.callback);
    state_->waiting.erase(it);
    engine::Log::Warning("{}: no answer of type {} came in {} s; its request is given up as failed", name_, type,
                         TimeoutSeconds());
    if (callback) callback(TimeoutAnswer(type));
}

bool WaitingCallbacks::Has(int type) const { return state_->waiting.count(type) != 0; }

std::optional<WaitingCallbacks::Callback> WaitingCallbacks::Take(int type) {
    auto it = state_->waiting.find(type);
    if (it == state_->waiting.end()) return std::nullopt;
    Callback callback = std::move(it->second.callback);
    state_->waiting.erase(it);
    return callback;
}

void WaitingCallbacks::Clear() { state_->waiting.clear(); }

std::size_t WaitingCallbacks::size() const { return state_->waiting.size(); }

}  // namespace bistro::Corvanel
