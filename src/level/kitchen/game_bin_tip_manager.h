// The bin at the right edge of the level where an unwanted dish is thrown away: it slides in while a
// chef dish is held and out again when the dish is let go. The level switches its drop target off
// for the fever stage.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/tween/tween.h"

namespace bistro {

class GameBinTipManager : public engine::Component {
public:
    static constexpr float Wallet_Window_Time = 0.3f;
    static constexpr const char* Open_Animation = "Open";
    static constexpr const char* Close_Animation = "Close";
    // World x of the bin's object when shown and when put away.
    static constexpr float Show_X = 28.0f;
    static constexpr float Hide_X = 35.8f;
    // The bin's template, made under the manager when the scene gave it no bin of its own, and the
    // height it then stands at (beside the kitchen counter).
    static constexpr const char* Bin_Path = "prefabs/OperationPrefab/BinTips";
    static constexpr float Bin_Y = 28.0f;

    // The bin itself: the manager's first child (a drop target whose name holds "BinTips").
    engine::Ref<engine::SceneObject> binTipTransform;
    // Further drop targets switched with the bin, set by the scene.
    std::vector<engine::Ref<engine::SceneObject>> binObjList;
    engine::Tween tween;

    // Switches the bin's box colliders off (true) or on (false).
    void CloseAllDishesBoxCollider(bool isClose);
    void ShowWindow();
    void HideWindow();
    void DoBinTipAnimation(bool open);
    // The bin is sliding.
    bool IsSliding() const { return tween.IsActive() && tween.IsPlaying(); }

protected:
    void Awake() override;
};

}  // namespace bistro
