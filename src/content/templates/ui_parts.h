// Small builders the shell's scenes and templates share: cameras, canvases, rectangles, pictures
// from sprite packs, labels and buttons, each placed in its parent's rectangle.
#pragma once

#include <string>

#include "engine/core/math.h"

namespace engine {
class Camera;
class Canvas;
class Image;
class SceneObject;
class SkeletonGraphic;
class Text;
}  // namespace engine

namespace bistro::ui_parts {

// The shell's palette: warm brown ink and cream paper.
inline constexpr engine::Color kBrown{0.36f, 0.22f, 0.11f, 1};
inline constexpr engine::Color kCream{1.0f, 0.95f, 0.84f, 1};

// "Main Camera", tagged as the main camera, seeing 10.8 x 19.2 world units.
engine::Camera* MakeMainCamera(engine::Color background);
// A camera canvas scaled from 1080 x 1920, matching the width.
engine::Canvas* MakeCanvas(const std::string& name, engine::SceneObject* parent, engine::Camera* camera,
                           int sortingOrder, const std::string& sortingLayer = "Default");
// An object with a rectangle of that size at that anchored position.
engine::SceneObject* Rect(const std::string& name, engine::SceneObject* parent, engine::Vec2 size,
                          engine::Vec2 position = {0, 0});
// The same, filling its parent.
engine::SceneObject* Stretched(const std::string& name, engine::SceneObject* parent);
// The same with a canvas of its own, sorted on that layer at that order whatever the canvas it lies
// in: a window drawn over everything below that order.
engine::SceneObject* SortedOver(const std::string& name, engine::SceneObject* parent, const std::string& sortingLayer,
                                int sortingOrder);
// A picture of a pack's sprite, at the rectangle's size; it lets taps through unless it is a target.
engine::Image* Picture(engine::SceneObject* obj, const std::string& pack, const std::string& sprite,
                       bool raycastTarget = false);
// A decorating picture of a pack's sprite in a new rectangle.
engine::SceneObject* Art(const std::string& name, engine::SceneObject* parent, engine::Vec2 size,
                         engine::Vec2 position, const std::string& pack, const std::string& sprite);
// A UI skeleton playing a looping animation; unscaled keeps it moving while the game is paused.
engine::SkeletonGraphic* Skeleton(engine::SceneObject* obj, const std::string& path, const std::string& animation,
                                  bool unscaled = false);
// A flat colour over the rectangle.
engine::Image* Flat(engine::SceneObject* obj, engine::Color color, bool raycastTarget = false);
// A label; its text is set by whoever shows it (a text id's text, a number).
engine::Text* Label(engine::SceneObject* obj, int fontSize, engine::Color color, bool bold = true);
// A label of that size and colour centred in its rectangle.
engine::Text* CenteredLabel(engine::SceneObject* obj, int fontSize, engine::Color color);
// A label that shows the localised text of textId (StringTable), filled in as it is made once
// the language table is loaded.
engine::Text* KeyLabel(engine::SceneObject* obj, const std::string& textId, int fontSize, engine::Color color,
                       bool bold = true);
// A label in a new rectangle of that name, size and place.
engine::Text* NamedLabel(const std::string& name, engine::SceneObject* parent, engine::Vec2 size, engine::Vec2 position,
                         int fontSize, engine::Color color, bool bold = true);
// A word picture of the English font pack at its own size, scaled; the screen shows the current
// language's word when it opens.
engine::SceneObject* FontWord(const std::string& name, engine::SceneObject* parent, engine::Vec2 position,
                              const std::string& word, float scale);
// An invisible rectangle filling its parent that takes the taps, with a button on it.
engine::SceneObject* HitArea(engine::SceneObject* parent, const std::string& name = "Button");
// A vertical scroll list in a rectangle: "Viewport" (clipping the list's taps and drawing) holds
// "Content", anchored to the top and as wide as the viewport, whose cells stack downwards with
// that spacing. Answers the content.
engine::SceneObject* ScrollList(engine::SceneObject* scrollView, float spacing);
// A button whose face is a pack's sprite.
engine::SceneObject* Button(const std::string& name, engine::SceneObject* parent, engine::Vec2 size,
                            engine::Vec2 position, const std::string& pack, const std::string& face);

}  // namespace bistro::ui_parts
