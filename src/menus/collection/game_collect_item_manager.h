// The collection book as the hub sees it: a top-bar menu that slides in from above (its close
// button from the right) and out again, reports to the navigation when it has shown or hidden,
// and answers whether an item was ever owned and whether an achievement is complete.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/tween/tween.h"

namespace engine {
class SceneObject;
}

namespace bistro {

class CollectItemWindow;
class PlayerCollectItemData;

class GameCollectItemManager : public engine::Component {
public:
    static constexpr float Slide_Time = 0.2f;
    static constexpr float Content_Shown_Y = 0;
    static constexpr float Content_Hidden_Y = 1600;
    static constexpr float Close_Shown_X = 415;
    static constexpr float Close_Hidden_X = 650;

    // ---- Set by the template ----
    engine::Ref<CollectItemWindow> collectItemWindow;
    engine::Ref<engine::SceneObject> closeButton;  // "CollectMenu/CloseBtn"

    PlayerCollectItemData* playerCollectItemData = nullptr;  // taken when the component starts
    bool isShowing = false;
    bool isHiding = false;

    void ShowCollectItemWindow();
    // Ignored while the book is opening or closing.
    void HideCollectItemWindow();
    // The navigation's close: asked during the opening slide, the book closes as soon as it has
    // opened (the navigation already counts it as closed, so it must not stay open).
    void CloseForHub();
    bool IsCollectItem(const std::string& itemRefId) const;
    // The row exists and the player's reach count is at least its count.
    bool IsCompleteAchievment(const std::string& achievementRefId) const;
    CollectItemWindow* GetCollectItemWindow() const { return collectItemWindow.get(); }
    // Open or opening (a closing book no longer counts).
    bool IsShown() const { return shown_; }

protected:
    void Start() override;

private:
    engine::Tween Run(engine::Tween tween);
    PlayerCollectItemData* Collection() const;
    bool shown_ = false;
    bool closeWhenOpen_ = false;
};

}  // namespace bistro
