// A scene behaviour reached through the one-object rule of BaseSingletonComponent: the smallest
// example of that rule; nothing of the game uses it.
#pragma once

#include "framework/base/base_scene_behaviour.h"
#include "framework/base/base_singleton_component.h"

namespace bistro {

class TestSingletonComponent : public BaseSceneBehaviour, public BaseSingletonComponent<TestSingletonComponent> {
    friend class BaseSingletonComponent<TestSingletonComponent>;
    TestSingletonComponent() = default;
};

}  // namespace bistro
