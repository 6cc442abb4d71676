/*
 * Checks the component that shows a text, chosen by id, in the Text label of its own object. A
 * test registers a language table from JSON, and the GameManager holds the current language.
 * SetStringID stores the id and writes the label at once, but a later change of language shows
 * only after SetDisplayText is called.
 */
#include <gtest/gtest.h>

#include "engine/ui/text.h"
#include "framework/ui/string_table.h"
#include "text_fixture.h"

namespace {

using bistro::LanguageType;
using bistro::StringTable;

class StringTableTest : public text_test::TextFixture {
protected:
    void SetUp() override {
        TextFixture::SetUp();
        label = Make("Title")->AddComponent<engine::Text>();
        // In no table, so an untouched label can be told from a written one.
        label->text = "placeholder";
        table = label->sceneObject()->AddComponent<StringTable>();
    }
    engine::Text* label = nullptr;
    StringTable* table = nullptr;
};

TEST_F(StringTableTest, SetStringIDShowsTheTextInTheCurrentLanguage) {
    UseLanguageTable(R"({"Start": {"en-US": "Start", "Zh-CN": "开始"}})");
    core->curLanguageType = LanguageType::zh_CN;
    table->SetStringID("Start");
    EXPECT_EQ(table->stringID, "Start");
    EXPECT_EQ(label->text, "开始");
    core->curLanguageType = LanguageType::en_US;
    table->SetDisplayText();
    EXPECT_EQ(label->text, "Start");
}

TEST_F(StringTableTest, StartingDoesNothingAndAMissingTextShowsTheId) {
    UseLanguageTable(R"({"Start": {"en-US": "Start"}})");
    // Sets the field directly, which stores the id without writing the label.
    table->stringID = "Start";
    Step(2);
    EXPECT_EQ(label->text, "placeholder");
    table->SetStringID("Unknown_Text");
    EXPECT_EQ(label->text, "Unknown_Text");
}

TEST_F(StringTableTest, NothingHappensWhileTheLanguageTableIsNotRegistered) {
    // Without a table the label is left alone; the id is shown only when a table lacks the text.
    table->SetStringID("Start");
    EXPECT_EQ(table->stringID, "Start");
    EXPECT_EQ(label->text, "placeholder");
}

TEST_F(StringTableTest, AnObjectWithoutALabelIsLeftAlone) {
    UseLanguageTable(R"({"Start": {"en-US": "Start"}})");
    auto* bare = Make("Bare")->AddComponent<StringTable>();
    bare->SetStringID("Start");
    EXPECT_EQ(bare->stringID, "Start");
}

}  // namespace
