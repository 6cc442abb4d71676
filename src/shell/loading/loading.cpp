/*
 * Keeps one busy window available across scene changes, building it from a template when first
 * requested. Callers go through GetInstance, which also renews the canvas camera, then switch the
 * window on or off. Showing takes effect at once, while hiding waits for a delay. Both act on the
 * window reference that FindWindow fills, and do nothing to the window if it is empty.
 */
#include "shell/loading/loading.h"

#include <string>

#include "engine/anim/skeleton_graphic.h"
#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/resources/resources.h"
#include "engine/routine/routine.h"
#include "engine/ui/camera.h"
#include "engine/ui/canvas.h"
#include "shell/game_manager.h"

namespace bistro {

engine::Ref<Loading> Loading::instance;

Loading* Loading::GetInstance() {
    Loading* overlay = instance.get();
    // An overlay already marked for destruction can still be reached through the reference, so it
    // counts as absent and a new one is made.
    if (overlay && (overlay->destroying() || overlay->sceneObject()->destroying())) overlay = nullptr;
    if (!overlay) {
        engine::SceneObject* obj = engine::Resources::Current().Instantiate(TemplatePath);
        if (!obj) {
            engine::Log::Error("the busy overlay cannot be made: no template {}", TemplatePath);
            return nullptr;
        }
        engine::DontDestroyOnLoad(obj);
        overlay = obj->AddComponent<Loading>();
        instance = overlay;
        // Inside a build scope the component wakes later; a show before then must find its window.
        overlay->FindWindow();
    }
    // Checked on every call, not just at creation; if no active Main Camera is found, the field
    // stays empty until a later call.
    if (engine::SceneObject* canvasObj = overlay->sceneObject()->Find("Canvas"))
        if (auto* canvas = canvasObj->GetComponent<engine::Canvas>(); canvas && !canvas->worldCamera) {
            // Each scene has its own camera; the old one went with the old scene.
            engine::SceneObject* cam = engine::Application::Current().scenes().FindActive("Main Camera");
            if (cam) canvas->worldCamera = cam->GetComponent<engine::Camera>();
        }
    return overlay;
}

void Loading::Awake() { FindWindow(); }

void Loading::FindWindow() {
    // GetInstance and Awake both come here; once the window is found, the second call changes
    // nothing.
    if (loadingWindow) return;
    loadingWindow = sceneObject()->Find("Canvas/LoadingWindow");
    if (!loadingWindow) engine::Log::Error("{}: the busy overlay has no Canvas/LoadingWindow", name());
}

void Loading::Start() {
    engine::SceneObject* window = loadingWindow.get();
    engine::SceneObject* word = window ? window->Find("Loading") : nullptr;
    auto* skeleton = word ? word->GetComponent<engine::SkeletonGraphic>() : nullptr;
    if (!skeleton) {
        engine::Log::Debug("{}: the busy overlay has no animated word \"Loading\"", name());
        return;
    }
    // Skins are named by the language's number, so a language with value 2 selects skin "2".
    skeleton->SetSkin(std::to_string(static_cast<int>(GameManager::CurrentLanguage())));
}

void Loading::ShowLoading() {
    if (engine::SceneObject* window = loadingWindow.get()) window->SetActive(true);
}

void Loading::HideLoading() {
    // The callback holds its own reference instead of the overlay, and tests it when it runs
    // because the window may be gone by then.
    engine::Ref<engine::SceneObject> window = loadingWindow;
    auto hide = [window] {
        if (window) window->SetActive(false);
    };
    if (!engine::DelayedCall(this, Hide_Delay, hide)) {
        // The overlay's own object is off (it never is in play); do not leave the window standing.
        engine::Log::Debug("{}: the busy overlay is not active; its window is hidden at once", name());
        hide();
    }
}

bool Loading::IsShowing() const {
    engine::SceneObject* window = loadingWindow.get();
    // Also false when the window itself is on but a parent is off.
    return window && window->activeInHierarchy();
}

}  // namespace bistro
