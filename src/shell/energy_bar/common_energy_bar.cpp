/*
 * Shows the energy model on a bar made of named child objects. Awake finds the parts, ties the add
 * button to OnAdd and draws once; after that Refresh copies the model's state into the parts on
 * each update. The bar keeps no count of its own, and a part that was not found is skipped.
 */
#include "shell/energy_bar/common_energy_bar.h"

#include <algorithm>
#include <string>

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "menus/misc/recovery_menu.h"
#include "shell/energy/energy_manager.h"

namespace bistro {

namespace {

// Finds a child by path and returns its component. A missing object and a missing component are
// treated alike: logged, then null.
template <class T>
T* Part(engine::SceneObject* root, const char* path) {
    engine::SceneObject* obj = root->Find(path);
    T* part = obj ? obj->GetComponent<T>() : nullptr;
    if (!part) engine::Log::Error("{}: the energy bar has no {}", root->name(), path);
    return part;
}

// Writes only a text that differs, because Refresh comes here every frame with mostly unchanged
// values.
void SetText(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (engine::Text* t = label.get(); t && t->text != text) t->text = text;
}

void SetActive(const engine::Ref<engine::SceneObject>& obj, bool on) {
    if (engine::SceneObject* o = obj.get(); o && o->activeSelf() != on) o->SetActive(on);
}

}  // namespace

void CommonEnergyBar::Awake() {
    engine::SceneObject* root = sceneObject();
    barSlider = Part<engine::Slider>(root, "Scrollbar");
    fillNode = root->Find("Scrollbar/Fill Area/Fill");
    addBtn = root->Find("AddBtn");
    nowNumText = Part<engine::Text>(root, "NowNum");
    maxNumText = Part<engine::Text>(root, "MaxNum");
    tipNode = root->Find("TipNode");
    minTime = Part<engine::Text>(root, "TipNode/MinTime");
    secTime = Part<engine::Text>(root, "TipNode/SecTime");
    // Instance also reads the stored values, so the first Refresh already shows them.
    energyManager = EnergyManager::Instance();
    if (engine::SceneObject* add = addBtn.get())
        if (auto* button = add->GetComponent<engine::Button>()) {
            // A weak reference: a click that arrives after the bar is gone does nothing.
            engine::Ref<CommonEnergyBar> self(this);
            button->onClick.AddListener([self] {
                if (self) self->OnAdd();
            });
        }
    Refresh();
}

void CommonEnergyBar::OnAdd() {
    EnergyManager* energy = energyManager;
    if (!energy || energy->IsInfiniteY()) {
        engine::Log::Debug("CommonEnergyBar::OnAdd: energy is unlimited; no refill window");
        return;
    }
    if (RecoveryMenu* refill = RecoveryMenu::Instance()) refill->DoShow();
}

void CommonEnergyBar::Refresh() {
    EnergyManager* energy = energyManager;
    if (!energy) return;
    const bool infinite = energy->IsInfiniteY();
    // Hidden while energy is unlimited, in step with OnAdd, which then opens no window.
    SetActive(addBtn, !infinite);
    SetText(maxNumText, std::to_string(energy->GetEnergyMaxNum()));
    if (infinite) {
        SetActive(fillNode, true);
        // Set without notifying, so drawing the bar does not set off the slider's change
        // listeners.
        if (engine::Slider* slider = barSlider.get()) slider->SetValueWithoutNotify(1);
        SetText(nowNumText, EnergyManager::Infinite_Text);
    } else {
        const int count = energy->GetEnergyNowNum();
        // At 0 the fill object is switched off as well; 3 of 5 gives 0.6, and a count above the
        // cap gives a full bar.
        SetActive(fillNode, count > 0);
        if (engine::Slider* slider = barSlider.get())
            slider->SetValueWithoutNotify(std::min(static_cast<float>(count) / energy->GetEnergyMaxNum(), 1.0f));
        SetText(nowNumText, std::to_string(count));
    }
    // The left time is 0 while unlimited or stopped, so this one test hides the countdown in both
    // cases.
    const bool counting = energy->GetEnergyLeftTime() > 0;
    SetActive(tipNode, counting);
    if (counting) {
        SetText(minTime, energy->GetEnergyRestoreMin());
        SetText(secTime, energy->GetTicketRestoreSec());
    }
}

}  // namespace bistro
