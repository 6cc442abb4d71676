/*
 * Holds the registered toggles and turns the others off when one comes on. It writes their isOn_
 * directly instead of calling Toggle::Set, so the switch-off rule there cannot block the change
 * and no call loops back into the group.
 */
#include "engine/ui/toggle_group.h"

#include <algorithm>

#include "engine/ui/toggle.h"

namespace engine {

void ToggleGroup::Register(Toggle* t) {
    for (auto& r : toggles_)
        if (r.get() == t) return;
    toggles_.emplace_back(t);
}

void ToggleGroup::Unregister(Toggle* t) {
    // Also drops references whose toggle no longer exists.
    std::erase_if(toggles_, [&](const Ref<Toggle>& r) { return !r || r.get() == t; });
}

void ToggleGroup::NotifyToggleOn(Toggle* on, bool notify) {
    // Works on a copy, because a listener may enable or disable toggles and so change toggles_
    // during the loop.
    std::vector<Ref<Toggle>> list = toggles_;
    for (auto& r : list) {
        Toggle* t = r.get();
        if (!t || t == on || !t->isOn_) continue;
        t->isOn_ = false;
        t->ShowGraphic();
        if (notify) t->onValueChanged.Invoke(false);
    }
}

bool ToggleGroup::AnyTogglesOn() const { return !ActiveToggles().empty(); }

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (auto& r : toggles_)
        if (Toggle* t = r.get(); t && t->isOn_) out.push_back(t);
    return out;
}

// Does not consult allowSwitchOff, so it can leave the group with none on.
void ToggleGroup::SetAllTogglesOff(bool notify) {
    std::vector<Ref<Toggle>> list = toggles_;
    for (auto& r : list) {
        Toggle* t = r.get();
        if (!t || !t->isOn_) continue;
        t->isOn_ = false;
        t->ShowGraphic();
        if (notify) t->onValueChanged.Invoke(false);
    }
}

void ToggleGroup::EnsureValidState() {
    if (allowSwitchOff || AnyTogglesOn()) return;
    for (auto& r : toggles_)
        if (Toggle* t = r.get()) {
            // Goes through the normal setter, so this toggle's listeners are called.
            t->SetIsOn(true);
            return;
        }
}

}  // namespace engine
