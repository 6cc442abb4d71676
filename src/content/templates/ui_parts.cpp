/*
 * Creates scene objects under a given parent and puts configured UI components on them, answering
 * the object or component so that the caller can adjust it further. Rect and Stretched supply the
 * rectangle, Picture, Flat and Label add a graphic to an object that already exists, and the
 * larger builders chain the two steps. Picture compares the rectangle with the sprite, so the size
 * has to be set before the picture is added. Graphics let taps through unless asked to catch them.
 */
#include "content/templates/ui_parts.h"

#include "engine/anim/skeleton_graphic.h"
#include "engine/core/scene_object.h"
#include "engine/resources/resources.h"
#include "engine/ui/button.h"
#include "engine/ui/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/horizontal_or_vertical_layout_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_mask_2d.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "framework/ui/string_table.h"

namespace bistro::ui_parts {

engine::Camera* MakeMainCamera(engine::Color background) {
    engine::SceneObject* cam = engine::SceneObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    cam->transform().SetPosition({0, 0, -10});
    auto* camera = cam->AddComponent<engine::Camera>();
    // This is half the visible height: 9.6 gives 19.2 world units from bottom to top. The width
    // follows from the screen's shape, 19.2 * 1080 / 1920 = 10.8 on a 9:16 screen.
    camera->orthographicSize = 9.6f;
    camera->backgroundColor = background;
    return camera;
}

engine::Canvas* MakeCanvas(const std::string& name, engine::SceneObject* parent, engine::Camera* camera,
                           int sortingOrder, const std::string& sortingLayer) {
    engine::SceneObject* obj = engine::SceneObject::Create(name, parent);
    obj->AddComponent<engine::RectTransform>();
    auto* canvas = obj->AddComponent<engine::Canvas>();
    canvas->renderMode = engine::RenderMode::ScreenSpaceCamera;
    canvas->worldCamera = camera;
    canvas->sortingLayerName = sortingLayer;
    canvas->sortingOrder = sortingOrder;
    auto* scaler = obj->AddComponent<engine::CanvasScaler>();
    scaler->uiScaleMode = engine::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {1080, 1920};
    // With 0 the width alone sets the scale. A 1440 x 2560 screen scales by 1440 / 1080 = 1.33,
    // while a 1080 x 2400 one keeps scale 1 and gains 480 units of height.
    scaler->matchWidthOrHeight = 0;
    return canvas;
}

engine::SceneObject* Rect(const std::string& name, engine::SceneObject* parent, engine::Vec2 size,
                          engine::Vec2 position) {
    engine::SceneObject* obj = engine::SceneObject::Create(name, parent);
    auto* rt = obj->AddComponent<engine::RectTransform>();
    rt->sizeDelta = size;
    rt->SetAnchoredPosition(position);
    return obj;
}

engine::SceneObject* Stretched(const std::string& name, engine::SceneObject* parent) {
    engine::SceneObject* obj = engine::SceneObject::Create(name, parent);
    obj->AddComponent<engine::RectTransform>()->Stretch();
    return obj;
}

engine::SceneObject* SortedOver(const std::string& name, engine::SceneObject* parent, const std::string& sortingLayer,
                                int sortingOrder) {
    engine::SceneObject* obj = Stretched(name, parent);
    auto* canvas = obj->AddComponent<engine::Canvas>();
    // Without this the nested canvas would be sorted along with the one around it, and the layer
    // and order set below would have no effect.
    canvas->overrideSorting = true;
    canvas->sortingLayerName = sortingLayer;
    canvas->sortingOrder = sortingOrder;
    return obj;
}

engine::Image* Picture(engine::SceneObject* obj, const std::string& pack, const std::string& sprite,
                       bool raycastTarget) {
    auto* image = obj->AddComponent<engine::Image>();
    image->sprite = engine::Resources::Current().FindSprite(pack, sprite);
    // Slicing only where the rectangle is not the picture's own size: a picture at its size is
    // drawn whole.
    auto* rt = obj->GetComponent<engine::RectTransform>();
    // A sliced 100 x 100 sprite in a 300 x 100 rectangle becomes Sliced, so its borders keep their
    // size while the middle stretches. A sprite that was not found leaves the type alone. The size
    // is read once, here, so a later resize does not change the choice.
    if (image->sprite && image->sprite->sliced() && rt && (rt->sizeDelta.x != image->sprite->size.x ||
                                                           rt->sizeDelta.y != image->sprite->size.y))
        image->type = engine::ImageType::Sliced;
    image->raycastTarget = raycastTarget;
    return image;
}

engine::SceneObject* Art(const std::string& name, engine::SceneObject* parent, engine::Vec2 size,
                         engine::Vec2 position, const std::string& pack, const std::string& sprite) {
    engine::SceneObject* obj = Rect(name, parent, size, position);
    Picture(obj, pack, sprite);
    return obj;
}

engine::SkeletonGraphic* Skeleton(engine::SceneObject* obj, const std::string& path, const std::string& animation,
                                  bool unscaled) {
    auto* skeleton = obj->AddComponent<engine::SkeletonGraphic>();
    skeleton->LoadSkeletonData(path);
    skeleton->startingAnimation = animation;
    skeleton->startingLoop = true;
    skeleton->raycastTarget = false;
    skeleton->unscaledTime = unscaled;
    return skeleton;
}

engine::Image* Flat(engine::SceneObject* obj, engine::Color color, bool raycastTarget) {
    auto* image = obj->AddComponent<engine::Image>();
    // No sprite is set, so the colour fills the rectangle. Alpha 0 with raycastTarget on gives an
    // unseen tap surface, which HitArea and ScrollList rely on.
    image->color = color;
    image->raycastTarget = raycastTarget;
    return image;
}

engine::Text* Label(engine::SceneObject* obj, int fontSize, engine::Color color, bool bold) {
    auto* label = obj->AddComponent<engine::Text>();
    label->fontSize = fontSize;
    label->fontStyle = bold ? engine::FontStyle::Bold : engine::FontStyle::Normal;
    label->alignment = engine::TextAlign::MiddleCenter;
    label->color = color;
    label->richText = true;
    // Long text breaks at the rectangle's width and may run past its height, so it spills over
    // what lies below rather than being cut off.
    label->horizontalOverflow = engine::HorizontalWrap::Wrap;
    label->verticalOverflow = engine::VerticalWrap::Overflow;
    label->raycastTarget = false;
    return label;
}

engine::Text* CenteredLabel(engine::SceneObject* obj, int fontSize, engine::Color color) {
    // No weight is passed, so the text takes Label's default and is bold.
    engine::Text* text = Label(obj, fontSize, color);
    text->alignment = engine::TextAlign::MiddleCenter;
    return text;
}

engine::Text* KeyLabel(engine::SceneObject* obj, const std::string& textId, int fontSize, engine::Color color,
                       bool bold) {
    engine::Text* label = Label(obj, fontSize, color, bold);
    // The label is made with its text, as a window drawn by hand would carry it; a window whose
    // language can change under it asks again through ShowLabelTexts.
    obj->AddComponent<StringTable>()->SetStringID(textId);
    return label;
}

engine::SceneObject* Button(const std::string& name, engine::SceneObject* parent, engine::Vec2 size,
                            engine::Vec2 position, const std::string& pack, const std::string& face) {
    engine::SceneObject* obj = Rect(name, parent, size, position);
    // The face has to be a raycast target, because the button gets its taps through this graphic.
    Picture(obj, pack, face, true);
    obj->AddComponent<engine::Button>();
    return obj;
}

engine::Text* NamedLabel(const std::string& name, engine::SceneObject* parent, engine::Vec2 size, engine::Vec2 position,
                         int fontSize, engine::Color color, bool bold) {
    return Label(Rect(name, parent, size, position), fontSize, color, bold);
}

engine::SceneObject* FontWord(const std::string& name, engine::SceneObject* parent, engine::Vec2 position,
                              const std::string& word, float scale) {
    engine::SceneObject* obj = Rect(name, parent, {100, 100}, position);
    Picture(obj, "UI/FontPack/1", word)->SetNativeSize();
    // Scaling the transform leaves sizeDelta at the native size: a 400 x 120 word at scale 0.5
    // shows as 200 x 60 but still measures 400 x 120.
    obj->transform().SetLocalScale({scale, scale, 1});
    return obj;
}

engine::SceneObject* HitArea(engine::SceneObject* parent, const std::string& name) {
    engine::SceneObject* hit = Stretched(name, parent);
    Flat(hit, {0, 0, 0, 0}, true);
    hit->AddComponent<engine::Button>();
    return hit;
}

engine::SceneObject* ScrollList(engine::SceneObject* scrollView, float spacing) {
    // The scroll view takes the drags anywhere over it, also between the cells.
    Flat(scrollView, {0, 0, 0, 0}, true);
    auto* scroll = scrollView->AddComponent<engine::ScrollRect>();
    scroll->horizontal = false;
    scroll->movementType = engine::MovementType::Clamped;
    engine::SceneObject* viewport = Stretched("Viewport", scrollView);
    viewport->AddComponent<engine::RectMask2D>();
    engine::SceneObject* content = Rect("Content", viewport, {0, 0});
    auto* rect = content->GetComponent<engine::RectTransform>();
    // Both anchors lie on the viewport's top edge, from its left to its right, so a sizeDelta.x of
    // 0 means exactly the viewport's width. The pivot at the top keeps that edge in place while
    // added height grows downwards: content 1000 high in a viewport 600 high can scroll by 400.
    rect->anchorMin = {0, 1};
    rect->anchorMax = {1, 1};
    rect->pivot = {0.5f, 1};
    rect->sizeDelta = {0, 0};
    rect->SetAnchoredPosition({0, 0});
    auto* layout = content->AddComponent<engine::VerticalLayoutGroup>();
    layout->spacing = spacing;
    layout->childAlignment = engine::TextAlign::UpperCenter;
    // The layout places the cells but leaves their sizes alone: cells 200 high with a spacing of
    // 20 start 220 apart.
    layout->childControlWidth = false;
    layout->childControlHeight = false;
    layout->childForceExpandWidth = false;
    layout->childForceExpandHeight = false;
    scroll->viewport = viewport->GetComponent<engine::RectTransform>();
    scroll->content = rect;
    return content;
}

}  // namespace bistro::ui_parts
