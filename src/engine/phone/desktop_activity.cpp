/*
 * Turns JSON-text calls on the current activity into answers queued on the bridge. doInit stores
 * the object name that doShare answers go to, so it has to come first for a share to be answered;
 * doSDKAPI answers a fixed object and does not depend on it. Parsing never throws here: malformed
 * text becomes a discarded value, which the type checks then turn away.
 */
#include "engine/phone/desktop_activity.h"

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/phone/share_sheet.h"

namespace engine {
namespace {
// A missing key and a value that is not text both give "", so {"title": 5} reads as a share
// without a title.
std::string Field(const nlohmann::json& j, const char* key) {
    auto it = j.find(key);
    return it != j.end() && it->is_string() ? it->get<std::string>() : std::string();
}
}  // namespace

DesktopActivity::DesktopActivity(JavaBridge& bridge) : bridge_(bridge) {
    Define("doInit", [this](const JavaValue& a) { return DoInit(JavaText(a)); });
    Define("doShare", [this](const JavaValue& a) { return DoShare(JavaText(a)); });
    Define("doSDKAPI", [this](const JavaValue& a) { return DoSdkApi(JavaText(a)); });
}

void DesktopActivity::SetLibraryResponder(int type, LibraryResponder responder) {
    if (responder) responders_[type] = std::move(responder);
    else responders_.erase(type);
}

JavaValue DesktopActivity::DoInit(const std::string& json) {
    nlohmann::json j = nlohmann::json::parse(json, nullptr, false);
    std::string name = j.is_object() ? Field(j, "objName") : std::string();
    if (name.empty()) {
        Log::Warning("activity doInit: the request has no \"objName\" text: {}", json);
        return {};
    }
    facadeObject_ = name;
    return {};
}

JavaValue DesktopActivity::DoShare(const std::string& json) {
    nlohmann::json j = nlohmann::json::parse(json, nullptr, false);
    ShareRequest req;
    bool readable = j.is_object() && j.contains("type") && j["type"].is_number_integer();
    if (readable) {
        req.type = j["type"].get<int>();
        req.title = Field(j, "title");
        req.content = Field(j, "content");
        req.imagePath = Field(j, "imagePath");
        req.url = Field(j, "url");
    } else {
        Log::Warning("activity doShare: the request is not a JSON object with an integer \"type\": {}", json);
    }
    // Copied into the answer below, so a doInit that arrives before the share ends does not
    // redirect this answer to another object.
    std::string target = facadeObject_;
    if (target.empty()) Log::Debug("activity doShare before doInit: nobody to answer");
    auto answer = [this, target, type = req.type](bool ok) {
        if (target.empty()) return;
        // For type 3 and a successful share the text is {"type":3,"result":1}; ordered_json keeps
        // that order, where plain json would sort "result" first.
        nlohmann::ordered_json a{{"type", type}, {"result", ok ? 1 : 0}};
        bridge_.SendLater(target, "OnShare", a.dump());
    };
    // An unreadable request still gets a failure answer, under the default type of ShareRequest,
    // so a caller waiting for OnShare is not left hanging.
    if (!readable) {
        answer(false);
        return {};
    }
    bridge_.share().Share(std::move(req), answer);
    return {};
}

JavaValue DesktopActivity::DoSdkApi(const std::string& json) {
    nlohmann::json j = nlohmann::json::parse(json, nullptr, false);
    if (!j.is_object() || !j.contains("type") || !j["type"].is_number_integer()) {
        Log::Warning("activity doSDKAPI: the request is not a JSON object with an integer \"type\": {}", json);
        return false;
    }
    const int type = j["type"].get<int>();
    std::optional<std::string> answer = json;
    if (auto it = responders_.find(type); it != responders_.end()) {
        LibraryResponder responder = it->second;  // it may replace itself while it runs
        answer = responder(json);
    }
    // A responder that returns nothing leaves the request unanswered, yet the call still returns
    // true: the result says that the request was readable, not that an answer is coming.
    if (answer) bridge_.SendLater(kLibraryObject, kLibraryAnswer, *answer);
    return true;
}

}  // namespace engine
