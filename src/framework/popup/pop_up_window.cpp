#include "framework/popup/pop_up_window.h"

#include <utility>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/resources/resources.h"
#include "engine/ui/button.h"
#include "engine/ui/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/mvc/mvc_view.h"
#include "framework/mvc/view_animation.h"
#include "framework/audio/audio_constant.h"
#include "framework/audio/game_audio_manager.h"
#include "framework/ui/local_string.h"
#include "framework/utils/common_utils.h"

namespace bistro {

engine::Ref<PopUpWindow> PopUpWindow::instance;

namespace {

// The text of a key in the current language ("[unset]" for an empty key, the key when the table
// has no text for it).
std::string Localised(const std::string& key) { return CommonUtils::GetStr(LocalString::TryGet(key)); }


}  // namespace

PopUpWindow* PopUpWindow::GetInstance() {
    PopUpWindow* box = instance.get();
    if (box && (box->destroying() || box->sceneObject()->destroying())) box = nullptr;
    if (!box) {
        engine::SceneObject* obj = engine::Resources::Current().Instantiate(TemplatePath);
        if (!obj) {
            engine::Log::Error("the message box cannot be made: no template {}", TemplatePath);
            return nullptr;
        }
        engine::DontDestroyOnLoad(obj);
        box = obj->AddComponent<PopUpWindow>();
        instance = box;
        // Made on the first call, shown by the next show operation.
        obj->SetActive(false);
    }
    if (engine::SceneObject* canvasObj = box->sceneObject()->Find("Canvas"))
        if (auto* canvas = canvasObj->GetComponent<engine::Canvas>(); canvas && !canvas->worldCamera) {
            // After a scene change the canvas has lost the camera of the old scene.
            engine::SceneObject* cam = engine::Application::Current().scenes().FindActive("Main Camera");
            if (cam) canvas->worldCamera = cam->GetComponent<engine::Camera>();
        }
    return box;
}

void PopUpWindow::Awake() { FindParts(); }

void PopUpWindow::FindParts() {
    // Also asked by the first show: a box made while a scene is being built wakes only when the
    // build ends, and a show before then must still find its parts.
    if (partsFound_) return;
    partsFound_ = true;
    panel_ = sceneObject()->Find("Canvas/View/Panel");
    engine::SceneObject* panel = panel_.get();
    if (!panel) {
        engine::Log::Error("{}: the message box has no Canvas/View/Panel", name());
        return;
    }
    if (engine::SceneObject* label = panel->Find("Text")) text = label->GetComponent<engine::Text>();
    if (!text) engine::Log::Error("{}: the message box has no Text label", name());
    confirmView = panel->Find("TypeConfirm");
    confirmOrCancelView = panel->Find("TypeConfirmOrCancel");
    Bind(confirmView.get(), "ConfirmButton", true);
    Bind(confirmOrCancelView.get(), "ConfirmButton", true);
    Bind(confirmOrCancelView.get(), "CancelButton", false);
}

void PopUpWindow::Bind(engine::SceneObject* layout, const char* button, bool confirm) {
    engine::SceneObject* obj = layout ? layout->Find(button) : nullptr;
    engine::Button* b = obj ? obj->GetComponent<engine::Button>() : nullptr;
    if (!b) {
        engine::Log::Error("{}: the message box has no {} in {}", name(), button,
                           layout ? layout->name() : "its panel");
        return;
    }
    engine::Ref<PopUpWindow> self(this);
    b->onClick.AddListener([self, confirm] {
        if (self) self->OnButton(confirm);
    });
}

void PopUpWindow::Start() {
    pendingFontImages_ = {{"TextImg", "Attention_Word_Title"},
                          {"TypeConfirm/ConfirmButton/TextImage", "Attention_Word_Yes"},
                          {"TypeConfirmOrCancel/ConfirmButton/TextImage", "Attention_Word_Yes"},
                          {"TypeConfirmOrCancel/CancelButton/TextImage", "Attention_Word_No"}};
    SetFontImages();
}

void PopUpWindow::SetFontImages() {
    engine::SceneObject* panel = panel_.get();
    if (!panel) return;
    // A first frame in a scene whose sprite cache holds no font pack yet (the title scene) would
    // leave the neutral marks for the box's whole life; such pictures are tried again at each show
    // until the pack has them. Pictures once set keep their language.
    std::erase_if(pendingFontImages_, [&](const FontImage& f) {
        engine::SceneObject* target = panel->Find(f.path);
        auto* image = target ? target->GetComponent<engine::Image>() : nullptr;
        if (!image) return true;
        const engine::SpritePtr before = image->sprite;
        MVCView::SetFontPack(target, f.sprite);
        return image->sprite != before;
    });
}

void PopUpWindow::ShowConfirmWindow(const std::string& content, onConfirm confirm) {
    std::string shown = Localised(content);
    if (shown.empty()) shown = content;
    _onConfirm = std::move(confirm);
    Show(false, std::move(shown));
}

void PopUpWindow::ShowConfirmWindowFontSize(const std::string& content, onConfirm confirm) {
    _onConfirm = std::move(confirm);
    Show(false, CommonUtils::BreakLines(Localised(content)));
}

void PopUpWindow::ShowConfirmWindowWithText(const std::string& content, onConfirm confirm) {
    _onConfirm = std::move(confirm);
    Show(false, content);
}

void PopUpWindow::ShowConfirmOrCancelWindow(const std::string& content, onConfirm confirm, onCancel cancel) {
    _onConfirm = std::move(confirm);
    _onCancel = std::move(cancel);
    Show(true, Localised(content));
}

void PopUpWindow::ShowConfirmOrCancelWindow(const std::string& /*fontSize*/, const std::string& content,
                                            onConfirm confirm, onCancel cancel) {
    ShowConfirmOrCancelWindow(content, std::move(confirm), std::move(cancel));
}

void PopUpWindow::ShowConfirmOrCancelWindowWithText(const std::string& content, onConfirm confirm, onCancel cancel) {
    _onConfirm = std::move(confirm);
    _onCancel = std::move(cancel);
    Show(true, content);
}

void PopUpWindow::Hide() {
    _onConfirm = nullptr;
    _onCancel = nullptr;
    sceneObject()->SetActive(false);
}

bool PopUpWindow::IsShowing() const { return sceneObject()->activeSelf(); }

void PopUpWindow::Show(bool twoButtons, std::string shown) {
    FindParts();
    sceneObject()->SetActive(true);
    if (started() && !pendingFontImages_.empty()) SetFontImages();
    if (engine::SceneObject* v = confirmOrCancelView.get()) v->SetActive(twoButtons);
    if (engine::SceneObject* v = confirmView.get()) v->SetActive(!twoButtons);
    if (engine::Text* label = text.get()) label->text = std::move(shown);
    // Real time: the box also opens while the game is paused.
    engine::SceneObject* panel = panel_.get();
    engine::SceneObject* backdrop = panel ? panel->parent() : nullptr;
    engine::CanvasGroup* group = backdrop ? backdrop->GetComponent<engine::CanvasGroup>() : nullptr;
    ViewAnimation::PopIn(panel, group, {nullptr, true});
}

void PopUpWindow::OnButton(bool confirm) {
    // Silent in scenes without a sound manager (title, loading).
    if (GameAudioManager* audio = GameAudioManager::instance.get()) audio->PlaySFX(AudioConstant::Button);
    // Closed before the callback runs, so that a callback may show the next message.
    std::function<void()> callback = confirm ? _onConfirm : _onCancel;
    Hide();
    if (callback) callback();
}

}  // namespace bistro
