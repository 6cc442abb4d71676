/*
 * Types into an InputField through injected input and checks its text, its focus and the two
 * callbacks. The fixture builds a background image with the field on it and two child texts, one
 * for the content and one for the hint. A tap on the background focuses the field; from then on
 * text and key events reach it until the edit ends. The listeners record the reported values in
 * order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/event_system.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "ui_test_util.h"

namespace {
using namespace engine;
using namespace ui_test;

class InputFieldTest : public bistro_test::HeadlessFixture {
protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        Canvas* canvas = MakeCanvas("Canvas", RenderMode::ScreenSpaceOverlay);
        Image* bg = MakeImage("CodeInput", canvas->sceneObject(), {400, 80});
        field = bg->sceneObject()->AddComponent<InputField>();
        label = MakeRect("Text", bg->sceneObject(), {380, 70})->sceneObject()->AddComponent<Text>();
        // Keeps the label out of hit testing, so a tap lands on the background that holds the
        // field.
        label->raycastTarget = false;
        hint = MakeRect("Placeholder", bg->sceneObject(), {380, 70})->sceneObject()->AddComponent<Text>();
        hint->text = "Enter a code";
        hint->raycastTarget = false;
        field->textComponent = label;
        field->placeholder = hint;
        field->onValueChanged.AddListener([this](const std::string& t) { changes.push_back(t); });
        field->onEndEdit.AddListener([this](const std::string& t) { ends.push_back(t); });
        Step();
    }
    void Type(const std::string& t) {
        app().InjectInput(InputEvent::Text(t));
        Step();
    }
    // Sends press and release in one frame. Callers can still write Key::Left, since a name before
    // :: is looked up among types and namespaces, not functions.
    void Key(int k) {
        app().InjectInput(InputEvent::Key(k));
        app().InjectInput(InputEvent::Key(k, false));
        Step();
    }
    InputField* field = nullptr;
    Text* label = nullptr;
    Text* hint = nullptr;
    std::vector<std::string> changes, ends;
};

TEST_F(InputFieldTest, TapFocusesThenTypingStopsAtTheLimit) {
    field->characterLimit = 8;
    Type("ignored");  // not focused yet
    EXPECT_EQ(field->text(), "");
    EXPECT_TRUE(hint->enabled());
    Tap({540, 960});
    EXPECT_TRUE(field->isFocused());
    Type("hello world");
    EXPECT_EQ(field->text(), "hello wo");
    EXPECT_EQ(label->text, "hello wo|");
    EXPECT_FALSE(hint->enabled());
    Type("!");
    EXPECT_EQ(field->text(), "hello wo");
    Key(Key::Backspace);
    EXPECT_EQ(field->text(), "hello w");
    // Several bytes in UTF-8 but one character, so it still fits: 7 + 1 = 8.
    Type("金");
    EXPECT_EQ(field->text(), "hello w金");
    Key(Key::Return);
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(label->text, "hello w金");
    // The refused "!" left the text as it was and so is not reported.
    EXPECT_EQ(changes, (std::vector<std::string>{"hello wo", "hello w", "hello w金"}));
    EXPECT_EQ(ends, (std::vector<std::string>{"hello w金"}));
}

TEST_F(InputFieldTest, TapElsewhereEndsTheEditAndTypingGoesNowhere) {
    Tap({540, 960});
    Type("abc");
    Tap({100, 100});
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ends, (std::vector<std::string>{"abc"}));
    Type("d");
    EXPECT_EQ(field->text(), "abc");
    EXPECT_EQ(app().events().currentSelected(), nullptr);
}

TEST_F(InputFieldTest, ContentTypesFilterWhatIsTypedAndSet) {
    field->contentType = ContentType::IntegerNumber;
    Tap({540, 960});
    Type("-12a3-4");
    EXPECT_EQ(field->text(), "-1234");
    // Two steps left from the end of -1234 put the caret before the 3, so the 9 lands there.
    // Earlier, the letter and the second minus were dropped.
    Key(Key::Left);
    Key(Key::Left);
    Type("9");
    EXPECT_EQ(field->text(), "-12934");
    field->contentType = ContentType::Alphanumeric;
    field->characterLimit = 4;
    // Filtering comes before the limit: "abcd1e" is cut to "abcd". Cutting to four first would
    // leave "abc".
    field->SetText("ab-c d1e");
    EXPECT_EQ(field->text(), "abcd");
}

TEST_F(InputFieldTest, PasteInsertsTheClipboard) {
    app().backend().SetClipboard("GIFT-CODE");
    Tap({540, 960});
    Key(Key::Paste);  // Ctrl+V
    EXPECT_EQ(field->text(), "GIFT-CODE");
    EXPECT_EQ(changes.back(), "GIFT-CODE");
}

TEST_F(InputFieldTest, NotInteractableFieldDoesNotFocus) {
    field->interactable = false;
    Tap({540, 960});
    EXPECT_FALSE(field->isFocused());
    field->interactable = true;
    Tap({540, 960});
    EXPECT_TRUE(field->isFocused());
    // Switching the object off ends the edit at once, without a frame, and reports it. The tap
    // refused earlier added no entry.
    field->sceneObject()->SetActive(false);
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ends.size(), 1u);
}

}  // namespace
