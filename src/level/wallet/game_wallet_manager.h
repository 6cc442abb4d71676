// The level's wallet: names the object coins fly to (the top bar's gold icon) and keeps a count of the
// gold that coins have brought in this level (the same amount the top bar shows).
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class SceneObject;
}

namespace bistro {

class GameWalletManager : public engine::Component {
public:
    int goldCount = 0;
    // Set by the scene; the first is where coins fly to (the top bar's gold icon "GoldBar/Coin" when the
    // scene set none).
    std::vector<engine::Ref<engine::SceneObject>> scaleObj;
    // One flag per scaleObj.
    std::vector<bool> scaleObjState;

    // The first scaleObj, else the top bar's gold icon; null (logged) when neither exists.
    engine::SceneObject* GetScaleTargetObj() const;
    void AddGoldCount(int amount);
    int GetGlodCount() const { return goldCount; }
    // False (logged) for a kind without an object.
    bool IsScaleIng(uint8_t kind);
    void SetScaleState(uint8_t kind, bool state);

protected:
    void Awake() override;

private:
    // scaleObj may be filled after the component was made; the flags follow its length.
    void FitStates();
};

}  // namespace bistro
