// The energy bar of the hub's screens (level menu, ready menu, refill window): hearts as a full bar
// with "∞" while energy is unlimited, as it is in this game; with counted energy the count, a bar
// and the refill countdown. Refreshed every frame from the energy model.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class SceneObject;
class Slider;
class Text;
}  // namespace engine

namespace bistro {

class EnergyManager;

class CommonEnergyBar : public engine::Component {
public:
    // The bar's object template, placed by the screens that show it.
    static constexpr const char* TemplatePath = "prefabs/Pass/Common/EnergyBar";

    // Found under the bar's own object when it wakes.
    engine::Ref<engine::Slider> barSlider;      // "Scrollbar"
    engine::Ref<engine::SceneObject> fillNode;  // "Scrollbar/Fill Area/Fill"
    engine::Ref<engine::SceneObject> addBtn;    // "AddBtn"
    engine::Ref<engine::Text> nowNumText;       // "NowNum"
    engine::Ref<engine::Text> maxNumText;       // "MaxNum"
    engine::Ref<engine::SceneObject> tipNode;   // "TipNode", the refill countdown
    engine::Ref<engine::Text> minTime;          // "TipNode/MinTime"
    engine::Ref<engine::Text> secTime;          // "TipNode/SecTime"
    EnergyManager* energyManager = nullptr;     // the process's one model

    // The add button: the refill window of the hub opens only while energy is counted, which in
    // this game it never is.
    void OnAdd();
    // The bar as the model stands now.
    void Refresh();

protected:
    void Awake() override;
    void Update() override { Refresh(); }
};

}  // namespace bistro
