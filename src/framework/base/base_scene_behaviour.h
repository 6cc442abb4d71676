// Scene-component base whose first-frame hook calls OnStart; the base of the scene singletons.
#pragma once

#include "engine/core/component.h"

namespace bistro {

class BaseSceneBehaviour : public engine::Component {
public:
    // Called once, on the component's first active frame.
    virtual void OnStart() {}
    // Not called by the base; kept for derived classes that drive it themselves.
    virtual void OnUpdate() {}

protected:
    void Start() final { OnStart(); }
};

}  // namespace bistro
