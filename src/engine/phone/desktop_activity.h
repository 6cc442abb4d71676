// The engine's player activity on a desktop: the "current activity" whose methods game code calls
// with a JSON text. It carries two phone-side services:
//  - the maker's SDK library transport, "doSDKAPI": a JSON request with an integer "type" is answered
//    with a JSON text of the same "type", by name to "SDKManager".onSDKAPI on a later frame. By default
//    the answer is the request itself; tests and tools set other answers per type;
//  - sharing, "doShare": {"type", "title", "content", "imagePath", "url"}, answered {"type", "result"}
//    to "OnShare" of the object named by "objName" in the last "doInit" request.
// Other methods are unknown here: the bridge writes a debug line and answers empty.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "engine/phone/java_bridge.h"

namespace engine {

class DesktopActivity : public JavaClass {
public:
    static constexpr const char* kLibraryObject = "SDKManager";
    static constexpr const char* kLibraryAnswer = "onSDKAPI";

    // The answer text to a request (given as its JSON text), or nothing to answer at all.
    using LibraryResponder = std::function<std::optional<std::string>(const std::string& request)>;

    explicit DesktopActivity(JavaBridge& bridge);

    // Replaces the answer to requests of one type; a null responder restores the echo.
    void SetLibraryResponder(int type, LibraryResponder responder);
    // The object named at doInit ("" before).
    const std::string& facadeObject() const { return facadeObject_; }

private:
    JavaValue DoInit(const std::string& json);
    JavaValue DoShare(const std::string& json);
    JavaValue DoSdkApi(const std::string& json);

    JavaBridge& bridge_;
    std::string facadeObject_;
    std::map<int, LibraryResponder> responders_;
};

}  // namespace engine
