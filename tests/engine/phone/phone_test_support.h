// A scene object that records the by-name answers the phone side sends it.
#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/scene_object.h"

namespace phone_test {

class Recorder : public engine::Component {
public:
    // Publishes each method; an arrival is recorded as "method(text)".
    void Listen(std::initializer_list<const char*> methods) {
        for (const char* m : methods) {
            std::string name = m;
            Publish(name, std::function<void(const std::string&)>(
                              [this, name](const std::string& text) { got.push_back(name + "(" + text + ")"); }));
        }
    }
    std::vector<std::string> got;
};

inline Recorder* MakeRecorder(const std::string& objectName, std::initializer_list<const char*> methods) {
    auto* r = engine::SceneObject::Create(objectName)->AddComponent<Recorder>();
    r->Listen(methods);
    return r;
}

}  // namespace phone_test
