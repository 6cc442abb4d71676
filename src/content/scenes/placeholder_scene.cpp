/*
 * Builds a simple title screen from shapes drawn by code, with no picture packs for its own art.
 * The scene first makes sure the services behind the message box exist, then lays out world
 * sprites under a fixed camera and a canvas above them. Taps drive the rest: the start button only
 * changes its own label, while the notice button plays a sound and opens a quit question. The
 * services must come first, since the notice handler relies on them.
 */
#include "content/scenes/placeholder_scene.h"

#include <memory>
#include <string>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/sprite_renderer.h"
#include "engine/ui/text.h"
#include "framework/audio/audio_constant.h"
#include "framework/audio/game_audio_manager.h"
#include "framework/cache/sub_sprite_manager.h"
#include "framework/popup/pop_up_window.h"
#include "shell/config/game_data_manager.h"
#include "shell/config/language_loader.h"

namespace {

using engine::Color;
using engine::SceneObject;
using engine::SpriteShape;
using engine::Vec2;
using engine::Vec3;

const Color kWood{0.55f, 0.36f, 0.20f, 1};
const Color kDark{0.30f, 0.18f, 0.09f, 1};

// Describes a sprite by shape, size in pixels and colours instead of loading one. Without the last
// two arguments it has a clear outline and no label. The result is shared, so the renderer or
// image that receives it keeps it alive.
engine::SpritePtr MakeSprite(std::string name, Vec2 size, SpriteShape shape, Color color, Color outline = Color::Clear(),
                             std::string label = {}) {
    auto s = std::make_shared<engine::Sprite>();
    s->name = std::move(name);
    s->size = size;
    s->shape = shape;
    s->color = color;
    s->outline = outline;
    s->label = std::move(label);
    s->labelColor = {0.18f, 0.11f, 0.06f, 1};
    return s;
}

// Makes a root object with no parent, so the position is in world units while the sprite's size is
// in pixels. A higher order is drawn in front.
void WorldSprite(const std::string& name, Vec3 position, engine::SpritePtr sprite, int order) {
    SceneObject* obj = SceneObject::Create(name);
    obj->transform().SetPosition(position);
    auto* r = obj->AddComponent<engine::SpriteRenderer>();
    r->sprite = std::move(sprite);
    r->sortingOrder = order;
}

engine::RectTransform* UiRect(const std::string& name, SceneObject* parent, Vec2 size, Vec2 anchoredPosition) {
    SceneObject* obj = SceneObject::Create(name, parent);
    auto* rt = obj->AddComponent<engine::RectTransform>();
    rt->sizeDelta = size;
    rt->SetAnchoredPosition(anchoredPosition);
    return rt;
}

// Centred bold text that ignores taps. With raycastTarget left on, a label lying over a button
// could catch the tap meant for the button.
engine::Text* UiText(const std::string& name, SceneObject* parent, Vec2 size, Vec2 position, std::string text,
                     int fontSize, Color color) {
    auto* label = UiRect(name, parent, size, position)->sceneObject()->AddComponent<engine::Text>();
    label->text = std::move(text);
    label->fontSize = fontSize;
    label->fontStyle = engine::FontStyle::Bold;
    label->alignment = engine::TextAlign::MiddleCenter;
    label->color = color;
    label->raycastTarget = false;
    return label;
}

// What the start-up will provide before the box can speak: the language table, the font pack's word
// pictures and a sound manager that knows "Button". Only what is missing is made.
void StandInForTheStartUp() {
    bistro::GameDataManager& tables = bistro::GameDataManager::GetInstance();
    // A table registered earlier is kept. Otherwise the loader reads its data before it is
    // registered, so nobody can fetch an empty table from the manager.
    if (!tables.HasLoader(bistro::LanguageLoader::File_Name)) {
        auto language = std::make_shared<bistro::LanguageLoader>();
        language->LoaderData();
        bistro::LoaderMap loaders;
        loaders[bistro::LanguageLoader::File_Name] = language;
        tables.RegisterLoader(std::move(loaders));
    }
    bistro::SubSpriteManager* sprites = bistro::SubSpriteManager::GetInstance();
    sprites->LoadCommonResources();
    sprites->AddCommonResouces();
    // The check keeps a single sound manager: building the scene again while one is alive adds no
    // second one.
    if (!bistro::GameAudioManager::instance)
        SceneObject::Create("GameAudioManager")->AddComponent<bistro::GameAudioManager>();
}

// The message box on a tap of the notice button: the question the platform's back key asks.
void ShowNotice() {
    // The sound is optional: with no manager the tap is silent, but the question below is still
    // asked.
    if (bistro::GameAudioManager* audio = bistro::GameAudioManager::instance.get()) {
        // The title scene registers no sounds of its own.
        if (audio->spawnPool && !audio->spawnPool->HasTemplate(bistro::AudioConstant::Button))
            audio->AddAudioPrefab(bistro::AudioConstant::Button_Path, 0, true, 2, 30, 5, -1);
        // Played after the registration above, which happens only while the pool lacks the
        // template. The first tap adds it and later taps reuse it.
        audio->PlaySFX(bistro::AudioConstant::Button);
    }
    // Quitting is passed as a callback, so the tap itself only opens the box. If there is no box,
    // nothing happens.
    if (bistro::PopUpWindow* box = bistro::PopUpWindow::GetInstance())
        box->ShowConfirmOrCancelWindow("Quit_Tip", [] { engine::Application::Current().Quit(); });
}

}  // namespace

void BuildPlaceholderScene() {
    StandInForTheStartUp();

    SceneObject* cam = SceneObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    cam->transform().SetPosition({0, 0, -10});
    auto* camera = cam->AddComponent<engine::Camera>();
    // Half the visible height: 1920 pixels at 100 per unit make 19.2 units, and half of that is
    // 9.6.
    camera->orthographicSize = 9.6f;
    camera->backgroundColor = {0.96f, 0.90f, 0.78f, 1};

    // World units: 100 screen pixels each; the camera sees x -5.4..5.4 and y -9.6..9.6.
    WorldSprite("Floor", {0, -5.5f, 0}, MakeSprite("Floor", {1080, 820}, SpriteShape::Rect, {0.80f, 0.62f, 0.42f, 1}), 0);
    // Order 1 puts the chef behind the counter at order 2. The circle reaches from y -0.6 to 1.6
    // and the counter from -1.7 to -0.1, so the lowest half unit of the chef is hidden and he
    // seems to stand behind it.
    WorldSprite("Chef", {0, 0.5f, 0}, MakeSprite("Chef", {220, 220}, SpriteShape::Circle, Color::White(), kDark, "Chef"), 1);
    WorldSprite("Counter", {0, -0.9f, 0}, MakeSprite("Counter", {900, 160}, SpriteShape::RoundRect, kWood, kDark), 2);
    WorldSprite("Table", {-2.6f, -4.2f, 0}, MakeSprite("Table", {300, 300}, SpriteShape::Circle, kWood, kDark, "Table"), 2);
    WorldSprite("Plate", {2.6f, -4.2f, 0},
                MakeSprite("Plate", {260, 180}, SpriteShape::Ellipse, Color::White(), {0.6f, 0.6f, 0.6f, 1}, "Dish"), 2);
    WorldSprite("Star", {3.7f, 6.6f, 0}, MakeSprite("Star", {170, 170}, SpriteShape::Star, {1.0f, 0.80f, 0.20f, 1}, kDark), 1);

    SceneObject* canvasObj = SceneObject::Create("Canvas");
    canvasObj->AddComponent<engine::RectTransform>();
    auto* canvas = canvasObj->AddComponent<engine::Canvas>();
    canvas->renderMode = engine::RenderMode::ScreenSpaceCamera;
    canvas->worldCamera = camera;
    canvas->sortingOrder = 10;
    auto* scaler = canvasObj->AddComponent<engine::CanvasScaler>();
    scaler->uiScaleMode = engine::ScaleMode::ScaleWithScreenSize;
    // The same 1080 by 1920 frame the camera shows, so canvas units and world sprites at 100
    // pixels per unit line up in one layout.
    scaler->referenceResolution = {1080, 1920};
    scaler->matchWidthOrHeight = 1;

    engine::Text* title = UiText("Title", canvasObj, {1000, 260}, {0, 520}, "Bistro", 180, {0.62f, 0.12f, 0.10f, 1});
    title->outlineColor = Color::White();

    engine::RectTransform* buttonRect = UiRect("StartButton", canvasObj, {480, 150}, {0, -730});
    SceneObject* buttonObj = buttonRect->sceneObject();
    auto* face = buttonObj->AddComponent<engine::Image>();
    face->sprite = MakeSprite("ButtonFace", {480, 150}, SpriteShape::RoundRect, {0.95f, 0.55f, 0.15f, 1}, kDark);
    auto* button = buttonObj->AddComponent<engine::Button>();
    engine::Text* label = UiText("Text", buttonObj, {460, 140}, {0, 0}, "Play", 72, Color::White());
    // The listener outlives this function, so it holds a Ref and tests it before use. If the label
    // is gone by the time of the tap, only the log line is written.
    engine::Ref<engine::Text> labelRef(label);
    button->onClick.AddListener([labelRef] {
        engine::Log::Debug("placeholder title: start pressed");
        if (labelRef) labelRef->text = "Soon";
    });

    // On the same row as the start button. That one ends at x 240 and this one begins at 325, so
    // their tap areas stay apart.
    engine::RectTransform* noticeRect = UiRect("NoticeButton", canvasObj, {150, 150}, {400, -730});
    SceneObject* noticeObj = noticeRect->sceneObject();
    noticeObj->AddComponent<engine::Image>()->sprite =
        MakeSprite("NoticeFace", {150, 150}, SpriteShape::Circle, {1.0f, 0.84f, 0.36f, 1}, kDark, "!");
    noticeObj->AddComponent<engine::Button>()->onClick.AddListener(ShowNotice);
}
