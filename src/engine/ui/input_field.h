// A one-line text entry: a tap focuses it, typed text and backspace edit it at the caret, Return,
// Escape or a tap elsewhere end the editing. Shows its text in a label (with a caret while
// focused) and a placeholder while empty.
#pragma once

#include <string>

#include "engine/ui/selectable.h"
#include "engine/ui/ui_event.h"

namespace engine {

class Graphic;
class Text;

enum class ContentType { Standard, IntegerNumber, DecimalNumber, Alphanumeric };

class InputField : public Selectable,
                   public ISelectHandler,
                   public IDeselectHandler,
                   public IKeyInputHandler {
public:
    Ref<Text> textComponent;
    Ref<Graphic> placeholder;
    // Characters (code points) at most; 0 for no limit.
    int characterLimit = 0;
    ContentType contentType = ContentType::Standard;
    bool readOnly = false;
    UiEvent<const std::string&> onValueChanged;
    UiEvent<const std::string&> onEndEdit;

    const std::string& text() const { return text_; }
    // Sets the text (cut to the limit, filtered by the content type) and tells onValueChanged.
    void SetText(const std::string& t) { Assign(t, true); }
    void SetTextWithoutNotify(const std::string& t) { Assign(t, false); }
    bool isFocused() const { return focused_; }
    int caretPosition() const { return caret_; }
    void SetCaretPosition(int p);

    void ActivateInputField();
    void DeactivateInputField();
    // Inserts the clipboard's text at the caret.
    void Paste();

    void OnPointerDown(PointerEventData& e) override;
    void OnSelect() override;
    void OnDeselect() override;
    void OnKeyDown(int key) override;
    void OnTextInput(const std::string& typed) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Assign(const std::string& t, bool notify);
    bool Accepts(char32_t c, int position, const std::u32string& current) const;
    void Insert(const std::string& typed);
    void UpdateLabel();
    std::string text_;
    int caret_ = 0;
    bool focused_ = false;
};

}  // namespace engine
