// The busy overlay: a window over every screen while a purchase, an ad, a web request or a cloud
// transfer is pending. Made from its template on first use and kept across scene changes; its
// window is hidden until shown.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class SceneObject;
}

namespace bistro {

class Loading : public engine::Component {
public:
    static constexpr const char* TemplatePath = "prefabs/Loading";
    // Seconds of game time between HideLoading and the window going.
    static constexpr float Hide_Delay = 1.0f;

    // The one overlay; empty until the first GetInstance.
    static engine::Ref<Loading> instance;

    // "Canvas/LoadingWindow" of the overlay.
    engine::Ref<engine::SceneObject> loadingWindow;

    // Makes the overlay on first use; on every call gives its canvas the current scene's "Main
    // Camera" when the canvas has none. Null only when the template is missing.
    static Loading* GetInstance();

    // Shows the window at once.
    void ShowLoading();
    // Hides the window 1 s of game time later. A show in between does not cancel it.
    void HideLoading();
    bool IsShowing() const;

protected:
    void Awake() override;
    // The overlay's animated word in the current language.
    void Start() override;

private:
    void FindWindow();
};

}  // namespace bistro
