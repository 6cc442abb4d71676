// Draws a sprite in the world at its object's transform, sorted by sorting layer and order.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/sprite.h"
#include "engine/ui/graphic.h"
#include "engine/ui/renderer.h"
#include "engine/ui/sorting_layer_name.h"
#include "engine/ui/ui_geometry.h"

namespace engine {

enum class SpriteDrawMode { Simple, Sliced };

class SpriteRenderer : public Component, public RenderItem {
public:
    SpritePtr sprite;
    Color color = Color::White();
    bool flipX = false;
    bool flipY = false;
    SortingLayerName sortingLayerName;
    int sortingOrder = 0;
    SpriteDrawMode drawMode = SpriteDrawMode::Simple;
    Vec2 size{1, 1};  // world units, for the sliced mode
    MaterialLook look = MaterialLook::Normal;

    // The drawn rectangle in local units (before flips), around the sprite's pivot.
    Rect LocalBounds() const;

    SortKey renderSortKey() const override;
    void EmitDraw(DrawList& out, const RenderContext& ctx) override;
    int renderSourceId() const override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    SpriteLookCache lookCache_;
};

}  // namespace engine
