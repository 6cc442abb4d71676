#include "engine/ui/input_field.h"

#include "engine/core/application.h"
#include "engine/core/scene_object.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"

namespace engine {
namespace {

std::u32string Decode(const std::string& s) {
    std::u32string out;
    std::size_t i = 0;
    while (i < s.size()) {
        auto b = static_cast<unsigned char>(s[i]);
        int extra = b >= 0xf0 ? 3 : b >= 0xe0 ? 2 : b >= 0xc0 ? 1 : 0;
        char32_t cp = extra == 0 ? b : extra == 1 ? (b & 0x1f) : extra == 2 ? (b & 0x0f) : (b & 0x07);
        ++i;
        for (int k = 0; k < extra && i < s.size(); ++k, ++i) cp = (cp << 6) | (static_cast<unsigned char>(s[i]) & 0x3f);
        out.push_back(cp);
    }
    return out;
}

std::string Encode(const std::u32string& s) {
    std::string out;
    for (char32_t c : s) {
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xc0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3f));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xe0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3f));
            out += static_cast<char>(0x80 | (c & 0x3f));
        } else {
            out += static_cast<char>(0xf0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3f));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3f));
            out += static_cast<char>(0x80 | (c & 0x3f));
        }
    }
    return out;
}

}  // namespace

bool InputField::Accepts(char32_t c, int position, const std::u32string& current) const {
    if (c < 0x20 || c == 0x7f) return false;  // one line: no control characters
    switch (contentType) {
        case ContentType::Standard: return true;
        case ContentType::IntegerNumber:
            if (c >= '0' && c <= '9') return !(position == 0 && !current.empty() && current[0] == '-');
            return c == '-' && position == 0 && current.find(U'-') == std::u32string::npos;
        case ContentType::DecimalNumber:
            if (c >= '0' && c <= '9') return !(position == 0 && !current.empty() && current[0] == '-');
            if (c == '-') return position == 0 && current.find(U'-') == std::u32string::npos;
            return c == '.' && current.find(U'.') == std::u32string::npos;
        case ContentType::Alphanumeric:
            return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    }
    return false;
}

void InputField::Assign(const std::string& t, bool notify) {
    std::u32string in = Decode(t), kept;
    for (char32_t c : in) {
        if (characterLimit > 0 && static_cast<int>(kept.size()) >= characterLimit) break;
        if (Accepts(c, static_cast<int>(kept.size()), kept)) kept.push_back(c);
    }
    std::string v = Encode(kept);
    bool changed = v != text_;
    text_ = v;
    caret_ = std::min(caret_, static_cast<int>(kept.size()));
    if (focused_) caret_ = static_cast<int>(kept.size());
    UpdateLabel();
    if (changed && notify) onValueChanged.Invoke(text_);
}

void InputField::SetCaretPosition(int p) {
    int n = static_cast<int>(Decode(text_).size());
    caret_ = std::max(0, std::min(p, n));
    UpdateLabel();
}

void InputField::Insert(const std::string& typed) {
    if (!focused_ || readOnly || !IsInteractable()) return;
    std::u32string cur = Decode(text_);
    bool changed = false;
    for (char32_t c : Decode(typed)) {
        if (characterLimit > 0 && static_cast<int>(cur.size()) >= characterLimit) break;
        if (!Accepts(c, caret_, cur)) continue;
        cur.insert(cur.begin() + caret_, c);
        ++caret_;
        changed = true;
    }
    if (!changed) return;
    text_ = Encode(cur);
    UpdateLabel();
    onValueChanged.Invoke(text_);
}

void InputField::OnTextInput(const std::string& typed) { Insert(typed); }

void InputField::OnKeyDown(int key) {
    if (!focused_) return;
    if (key == Key::Return || key == Key::Escape) {
        DeactivateInputField();
        return;
    }
    if (key == Key::Paste) {
        Paste();
        return;
    }
    if (key == Key::Left) {
        SetCaretPosition(caret_ - 1);
        return;
    }
    if (key == Key::Right) {
        SetCaretPosition(caret_ + 1);
        return;
    }
    if (key == Key::Backspace && !readOnly && IsInteractable() && caret_ > 0) {
        std::u32string cur = Decode(text_);
        cur.erase(cur.begin() + (caret_ - 1));
        --caret_;
        text_ = Encode(cur);
        UpdateLabel();
        onValueChanged.Invoke(text_);
    }
}

void InputField::Paste() {
    if (!focused_) return;
    Insert(Application::Current().backend().GetClipboard());
}

void InputField::ActivateInputField() {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    EventSystem& es = Application::Current().events();
    if (es.currentSelected() == sceneObject()) OnSelect();
    else es.SetSelected(sceneObject());
}

void InputField::DeactivateInputField() {
    if (Application* app = Application::CurrentOrNull(); app && app->events().currentSelected() == sceneObject())
        app->events().SetSelected(nullptr);
    // A switched-off field gets no deselect call from the event system; end the editing here.
    OnDeselect();
}

void InputField::OnPointerDown(PointerEventData& e) {
    Selectable::OnPointerDown(e);
    ActivateInputField();
}

void InputField::OnSelect() {
    if (focused_ || !IsInteractable()) return;
    focused_ = true;
    caret_ = static_cast<int>(Decode(text_).size());
    UpdateLabel();
}

void InputField::OnDeselect() {
    if (!focused_) return;
    focused_ = false;
    UpdateLabel();
    onEndEdit.Invoke(text_);
}

void InputField::UpdateLabel() {
    if (Text* t = textComponent.get()) {
        t->richText = false;
        if (focused_) {
            std::u32string cur = Decode(text_);
            cur.insert(cur.begin() + std::min(caret_, static_cast<int>(cur.size())), U'|');
            t->text = Encode(cur);
        } else {
            t->text = text_;
        }
    }
    if (Graphic* p = placeholder.get()) {
        bool show = text_.empty();
        if (p->enabled() != show) p->SetEnabled(show);
    }
}

void InputField::OnEnable() {
    Selectable::OnEnable();
    UpdateLabel();
}

void InputField::OnDisable() {
    DeactivateInputField();
    Selectable::OnDisable();
}

}  // namespace engine
