// The message box "prefabs/PopUpWindow": a dimmed full-screen backdrop that takes every tap, and on
// it a rounded panel with a title picture, the message and either one button (confirm) or two
// (confirm and cancel). The title and button pictures come from the language's font pack when the
// box first shows; until then (or when that pack lacks them) they show neutral marks.
#include <string>

#include "content/templates/templates.h"
#include "engine/core/scene_object.h"
#include "engine/resources/resources.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace bistro {

namespace {

using engine::SceneObject;
using engine::Vec2;

constexpr const char* kPack = "UI/PopUp";

engine::RectTransform* Rect(SceneObject* obj, Vec2 size, Vec2 position) {
    auto* rt = obj->AddComponent<engine::RectTransform>();
    rt->sizeDelta = size;
    rt->SetAnchoredPosition(position);
    return rt;
}

engine::SpritePtr Sprite(const std::string& name) { return engine::Resources::Current().FindSprite(kPack, name); }

// A picture that only decorates: taps go through it to the button or backdrop below.
engine::Image* Picture(SceneObject* obj, const std::string& sprite) {
    auto* img = obj->AddComponent<engine::Image>();
    img->sprite = Sprite(sprite);
    img->raycastTarget = false;
    img->SetNativeSize();
    return img;
}

SceneObject* MakeButton(const std::string& name, SceneObject* parent, Vec2 position, const std::string& face,
                        const std::string& mark) {
    SceneObject* obj = SceneObject::Create(name, parent);
    Rect(obj, {330, 128}, position);
    auto* img = obj->AddComponent<engine::Image>();
    img->sprite = Sprite(face);
    img->type = engine::ImageType::Sliced;
    obj->AddComponent<engine::Button>();
    SceneObject* label = SceneObject::Create("TextImage", obj);
    Rect(label, {220, 220}, {0, 4});
    Picture(label, mark);
    return obj;
}

SceneObject* MakeLayout(const std::string& name, SceneObject* panel) {
    SceneObject* obj = SceneObject::Create(name, panel);
    Rect(obj, {860, 160}, {0, -212});
    return obj;
}

SceneObject* BuildPopUpWindow(SceneObject* parent) {
    SceneObject* root = SceneObject::Create("PopUpWindow", parent);

    SceneObject* canvasObj = SceneObject::Create("Canvas", root);
    canvasObj->AddComponent<engine::RectTransform>();
    auto* canvas = canvasObj->AddComponent<engine::Canvas>();
    canvas->renderMode = engine::RenderMode::ScreenSpaceCamera;
    // Above every screen, the busy overlay and a level's windows (pause, results, prizes, up to
    // 32100 on this layer) included: the box is modal.
    canvas->sortingLayerName = "Top";
    canvas->sortingOrder = 32500;
    auto* scaler = canvasObj->AddComponent<engine::CanvasScaler>();
    scaler->uiScaleMode = engine::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {1080, 1920};
    scaler->matchWidthOrHeight = 0;

    // The backdrop: full screen, dimming what lies behind and taking every tap meant for it.
    SceneObject* view = SceneObject::Create("View", canvasObj);
    view->AddComponent<engine::RectTransform>()->Stretch();
    auto* dim = view->AddComponent<engine::Image>();
    dim->color = {0.10f, 0.06f, 0.03f, 0.62f};
    dim->raycastTarget = true;
    view->AddComponent<engine::CanvasGroup>();

    SceneObject* panel = SceneObject::Create("Panel", view);
    Rect(panel, {860, 640}, {0, 40});
    auto* face = panel->AddComponent<engine::Image>();
    face->sprite = Sprite("Panel");
    face->type = engine::ImageType::Sliced;

    SceneObject* title = SceneObject::Create("TextImg", panel);
    Rect(title, {220, 220}, {0, 236});
    Picture(title, "TitleMark");

    SceneObject* textObj = SceneObject::Create("Text", panel);
    Rect(textObj, {740, 300}, {0, 28});
    auto* text = textObj->AddComponent<engine::Text>();
    text->fontSize = 46;
    text->fontStyle = engine::FontStyle::Bold;
    text->alignment = engine::TextAlign::MiddleCenter;
    text->color = {0.36f, 0.22f, 0.11f, 1};
    text->richText = true;
    text->lineSpacing = 1.15f;
    text->horizontalOverflow = engine::HorizontalWrap::Wrap;
    text->verticalOverflow = engine::VerticalWrap::Truncate;
    text->raycastTarget = false;

    SceneObject* confirm = MakeLayout("TypeConfirm", panel);
    MakeButton("ConfirmButton", confirm, {0, 0}, "ConfirmButton", "ConfirmMark");

    SceneObject* both = MakeLayout("TypeConfirmOrCancel", panel);
    MakeButton("ConfirmButton", both, {-200, 0}, "ConfirmButton", "ConfirmMark");
    MakeButton("CancelButton", both, {200, 0}, "CancelButton", "CancelMark");
    both->SetActive(false);

    return root;
}

}  // namespace

void RegisterPopUpWindowTemplate() { engine::Resources::RegisterTemplate("prefabs/PopUpWindow", BuildPopUpWindow); }

}  // namespace bistro
