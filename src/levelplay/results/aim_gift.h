// One of the four gift boxes of the results window's lucky draws: its reveal (backdrop, shadow,
// the prize's small icon and count) and its opening.
#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace engine {
class Image;
class SceneObject;
}  // namespace engine

namespace bistro {

struct ItemData;

class AimGift : public engine::Component {
public:
    static constexpr float Get_Delay = 0.5f;
    // The sprite pack of the items' icons.
    static constexpr const char* Item_Pack = "Item";

    engine::Ref<engine::Image> itemImage;
    engine::Ref<engine::SceneObject> effectObj;
    engine::Ref<engine::SceneObject> BGObj;
    engine::Ref<engine::SceneObject> shadowObj;
    engine::Ref<engine::SceneObject> getObj;

    void DisplayBG(bool show);
    // The item's small icon at its native size, shrunk (in proportion) to the room the box gives
    // it so that it stays on its box; a missing item or icon leaves the box without one.
    void ShowItemImage(const ItemData* item);
    // "×" and the count: "×3".
    void ShowItemNum(int n);
    // The box opens: 0.5 s later "Get" plays "Play" once.
    void ShowGet();
    engine::SceneObject* GetEffectObj() const { return effectObj.get(); }
    // The count "Num" shows.
    std::string NumText() const;

protected:
    void Awake() override;

private:
    engine::Vec2 itemRoom_;  // the icon's room: its place's size in the template (0: no limit)
};

}  // namespace bistro
