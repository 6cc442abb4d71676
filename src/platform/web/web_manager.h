// The client of the game's own web server (friend invitations and gift codes): posts HTML forms to
// "http://" + the server's address + "/" + command + "/" [+ sub-command + "/"] and hands the answer
// text to the caller. A component on the object "WebManager", made on first use and kept across
// scene changes. Every answer, and every failure, hides the busy overlay.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/net/http.h"

namespace bistro {

class WebManager : public engine::Component {
public:
    static constexpr const char* Tag = "WebManager";
    // Settings (resources/config/settings.json, overridable by BISTRO_WEB_OUTERIP and friends).
    static constexpr const char* Outer_IP_Setting = "web.outerIP";
    static constexpr const char* Inner_IP_Setting = "web.innerIP";
    static constexpr const char* Timeout_Setting = "web.timeoutSeconds";
    static constexpr float Default_Timeout_Seconds = 20.0f;

    using OnComplete = std::function<void(const std::string& answer)>;
    using OnNetworkError = std::function<void()>;
    // Form fields in the order they are sent.
    using Form = engine::HttpFields;

    // The one client; empty until the first GetInstance.
    static engine::Ref<WebManager> instance;
    // First call: makes the object "WebManager", keeps it across scene changes, adds the client.
    static WebManager* GetInstance();

    // The server's address as host ":" port, from the setting "web.outerIP". The desktop product
    // has no server of its own: empty by default, and then no request is ever made.
    std::string outerIP;
    // A local test address ("web.innerIP"); not used while useOuter holds.
    std::string innerIP;
    bool useOuter = true;

    // Posts the form. Each post keeps its own callbacks: its answer reaches the complete callback
    // of this post (also when other posts are in flight), a transport failure (no connection, an
    // HTTP error status, the time-out) its networkError callback when there is one. A command or
    // sub-command that is not a plain path word, or an address that is not host:port, is refused
    // as a failure without a request, so that no text can change where the form goes. With no
    // address set at all the post is a failure too, without a request and without an error line.
    void Post(const std::string& cmd, const std::string& subCmd, const Form& data, OnComplete complete,
              OnNetworkError networkError = nullptr);

    // "http://" + the address in use + "/" + cmd + "/" and, when subCmd is not empty, subCmd + "/".
    std::string GetUrl(const std::string& cmd, const std::string& subCmd) const;
    // The address posts go to (outerIP while useOuter holds).
    const std::string& GetAddress() const { return useOuter ? outerIP : innerIP; }

    // A path word: 1 to 64 ASCII letters and digits.
    static bool IsPathWord(std::string_view text);
    // host ":" port, the host made of letters, digits, "." and "-", the port 1 to 65535.
    static bool IsHostAndPort(std::string_view text);

    // Posts started and not answered yet.
    int pendingPosts() const { return pending_; }

protected:
    void Awake() override;

private:
    static void HideBusyOverlay();
    int pending_ = 0;
};

}  // namespace bistro
