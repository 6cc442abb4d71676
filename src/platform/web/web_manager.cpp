/*
 * Posts the game's forms to the game server and tells the caller the result through one of two
 * callbacks. Awake loads the addresses from the settings; Post checks the command words and the
 * address, builds the URL with GetUrl and counts the request until its answer arrives. A request
 * refused by the checks ends like a failed one, with the overlay hidden and networkError called,
 * but that happens before Post returns.
 */
#include "platform/web/web_manager.h"

#include <algorithm>
#include <charconv>
#include <utility>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/settings.h"
#include "engine/phone/java_bridge.h"
#include "shell/loading/loading.h"

namespace bistro {

engine::Ref<WebManager> WebManager::instance;

namespace {

bool IsAsciiAlnum(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

}  // namespace

WebManager* WebManager::GetInstance() {
    if (WebManager* found = instance.get()) return found;
    engine::SceneObject* obj = engine::SceneObject::Create(Tag);
    engine::DontDestroyOnLoad(obj);
    instance = obj->AddComponent<WebManager>();
    return instance.get();
}

void WebManager::Awake() {
    engine::Settings& settings = engine::Application::Current().settings();
    outerIP = settings.GetString(Outer_IP_Setting);
    innerIP = settings.GetString(Inner_IP_Setting);
    // Set only when empty, so a second manager leaves the first one in place.
    if (!instance.get()) instance = this;
}

// The empty text is refused here, which is why Post tests for an empty subCmd separately. A slash,
// dot or percent sign fails too, so one word cannot add path segments.
bool WebManager::IsPathWord(std::string_view text) {
    return !text.empty() && text.size() <= 64 && std::all_of(text.begin(), text.end(), IsAsciiAlnum);
}

bool WebManager::IsHostAndPort(std::string_view text) {
    // Splits at the last colon: "host:8080" gives "host" and "8080". In "a:b:80" the host part
    // "a:b" still holds a colon and is refused below.
    const std::size_t colon = text.rfind(':');
    if (colon == std::string_view::npos || colon == 0) return false;
    std::string_view host = text.substr(0, colon);
    std::string_view port = text.substr(colon + 1);
    if (!std::all_of(host.begin(), host.end(), [](char c) { return IsAsciiAlnum(c) || c == '.' || c == '-'; }))
        return false;
    // At most five digits means at most 99999, which fits an int, so the conversion below needs no
    // error check. The range test then refuses "0" and "65536".
    if (port.empty() || port.size() > 5 ||
        !std::all_of(port.begin(), port.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return false;
    int number = 0;
    std::from_chars(port.data(), port.data() + port.size(), number);
    return number >= 1 && number <= 65535;
}

// Nothing is escaped here; Post checks both words first. "a" and "b" end the URL in "/a/b/", and
// an empty subCmd ends it in "/a/" without a double slash.
std::string WebManager::GetUrl(const std::string& cmd, const std::string& subCmd) const {
    std::string url = "http://" + GetAddress() + "/" + cmd + "/";
    if (!subCmd.empty()) url += subCmd + "/";
    return url;
}

void WebManager::Post(const std::string& cmd, const std::string& subCmd, const Form& data, OnComplete complete,
                      OnNetworkError networkError) {
    const std::string& address = GetAddress();
    const bool pathOk = IsPathWord(cmd) && (subCmd.empty() || IsPathWord(subCmd));
    if (!pathOk || !IsHostAndPort(address)) {
        // Not sent: the answer is a failure, told as the transport would tell it.
        if (!pathOk)
            engine::Log::Error("WebManager::Post: the command \"{}\" / \"{}\" is not a plain path", cmd, subCmd);
        else if (address.empty())
            engine::Log::Debug("WebManager: no game server is set (setting {}); {}/{} not sent", Outer_IP_Setting,
                               cmd, subCmd);
        else
            engine::Log::Error("WebManager::Post: the server address \"{}\" (setting {}) is not host:port", address,
                               Outer_IP_Setting);
        HideBusyOverlay();
        if (networkError) networkError();
        return;
    }

    engine::Application& app = engine::Application::Current();
    const float timeout = engine::SettingSeconds(app, Timeout_Setting, Default_Timeout_Seconds);
    const std::string url = GetUrl(cmd, subCmd);
    // Raised before the request is handed over, so the decrement in the answer always has its
    // matching increment.
    ++pending_;
    engine::Ref<WebManager> self(this);
    // The form is not logged: it may carry a gift code.
    app.http().PostForm(
        url, data,
        [self, url, complete = std::move(complete),
         networkError = std::move(networkError)](const engine::HttpResponse& r) {
            // If the manager is gone only the count is skipped; the caller's callbacks still run,
            // so what they capture must stay valid without it.
            if (WebManager* web = self.get()) --web->pending_;
            // Hidden before the callbacks run, so an overlay that a callback shows for a follow-up
            // request stays up.
            HideBusyOverlay();
            if (r.ok) {
                if (complete) complete(r.body);
                return;
            }
            engine::Log::Warning("WebManager: {} failed: {}", url, r.error.empty() ? "no answer" : r.error);
            if (networkError) networkError();
        },
        timeout);
}

void WebManager::HideBusyOverlay() {
    // No overlay made yet: nothing is shown, so nothing to hide.
    if (Loading* overlay = Loading::instance.get()) overlay->HideLoading();
}

}  // namespace bistro
