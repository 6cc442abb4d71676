// The game's one modal message box: a message with a confirm button, or with confirm and cancel.
// Made from its template on first use and kept across scene changes; every screen reaches it
// through GetInstance. A tap on a button plays "Button", closes the box and then runs the button's
// callback, so a callback may show a follow-up message.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class SceneObject;
class Text;
}  // namespace engine

namespace bistro {

class PopUpWindow : public engine::Component {
public:
    using onConfirm = std::function<void()>;
    using onCancel = std::function<void()>;

    static constexpr const char* TemplatePath = "prefabs/PopUpWindow";

    // The one box; empty until the first GetInstance.
    static engine::Ref<PopUpWindow> instance;

    onConfirm _onConfirm;
    onCancel _onCancel;
    engine::Ref<engine::Text> text;
    engine::Ref<engine::SceneObject> confirmView;
    engine::Ref<engine::SceneObject> confirmOrCancelView;

    // Makes the box on first use (hidden); on every call gives its canvas the current scene's
    // "Main Camera" when the canvas has lost its camera. Null only when the template is missing.
    static PopUpWindow* GetInstance();

    // One button. The text of a key: its localised text, or the key itself when that is empty.
    // The cancel callback is left as it was.
    void ShowConfirmWindow(const std::string& content, onConfirm confirm = nullptr);
    // As ShowConfirmWindow, without falling back to the key; the two characters "\n" in the text
    // become a line break.
    void ShowConfirmWindowFontSize(const std::string& content, onConfirm confirm = nullptr);
    // One button showing the text as it stands.
    void ShowConfirmWindowWithText(const std::string& content, onConfirm confirm = nullptr);
    // Two buttons, with the localised text of the key.
    void ShowConfirmOrCancelWindow(const std::string& content, onConfirm confirm = nullptr,
                                   onCancel cancel = nullptr);
    // The same; fontSize is not used.
    void ShowConfirmOrCancelWindow(const std::string& fontSize, const std::string& content, onConfirm confirm,
                                   onCancel cancel);
    // Two buttons showing the text as it stands.
    void ShowConfirmOrCancelWindowWithText(const std::string& content, onConfirm confirm = nullptr,
                                           onCancel cancel = nullptr);
    // Forgets both callbacks and hides the box.
    void Hide();

    bool IsShowing() const;

protected:
    // Finds the panel, the label and the two layouts and binds the buttons.
    void Awake() override;
    // Sets the title and button pictures from the language's font pack, once for the box's life.
    void Start() override;

private:
    // A picture still waiting for its font-pack sprite.
    struct FontImage {
        std::string path;  // below the panel
        std::string sprite;
    };

    void FindParts();
    void SetFontImages();
    void Show(bool twoButtons, std::string shown);
    void OnButton(bool confirm);
    void Bind(engine::SceneObject* layout, const char* button, bool confirm);

    engine::Ref<engine::SceneObject> panel_;
    std::vector<FontImage> pendingFontImages_;
    bool partsFound_ = false;
};

}  // namespace bistro
