// At most one callback waiting per request type, until an answer of that type takes it. A callback
// that waits longer than the library's answer time-out ("sdk.answerSeconds" of unscaled time,
// default 30) is taken and told it failed, so that a request the platform never answers does not
// keep its type taken for the rest of the run. Used by the library's generic request and by the
// game's client of the library.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "framework/utils/json.h"

namespace bistro::Corvanel {

class WaitingCallbacks {
public:
    using Callback = std::function<void(const Json& answer)>;

    static constexpr const char* Timeout_Setting = "sdk.answerSeconds";
    static constexpr float Default_Timeout = 30.0f;

    // The failure a timed-out callback gets: {"type", "result": 0, "timeout": 1, "errmsg"}.
    static Json TimeoutAnswer(int type);
    static bool IsTimeoutAnswer(const Json& answer);
    // The time-out in seconds, from the setting.
    static float TimeoutSeconds();

    // name: who waits, for the log ("SDKManager", "GameSDKManager").
    explicit WaitingCallbacks(std::string name);
    ~WaitingCallbacks();
    WaitingCallbacks(const WaitingCallbacks&) = delete;
    WaitingCallbacks& operator=(const WaitingCallbacks&) = delete;

    // False (and nothing kept) when a callback already waits under the type. An empty callback
    // still takes the type.
    bool Add(int type, Callback callback);
    bool Has(int type) const;
    // The callback waiting under the type, no longer waiting; none when nothing waits.
    std::optional<Callback> Take(int type);
    void Clear();
    std::size_t size() const;

private:
    struct Entry {
        uint64_t serial = 0;
        Callback callback;
    };
    struct State {
        std::map<int, Entry> waiting;
        uint64_t nextSerial = 1;
    };
    void Expire(int type, uint64_t serial);

    std::string name_;
    std::shared_ptr<State> state_;
};

}  // namespace bistro::Corvanel
