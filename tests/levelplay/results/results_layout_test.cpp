// How the results window lays out what it draws from pictures: the gold amount's digits read at a
// useful size, sit next to each other and stay in the gold bar beside the coin; the words on the
// back and draw-again buttons fit inside their buttons in every language; a drawn prize's icon
// stays on its gift box.
#include "results_window_support.h"

#include <string>
#include <vector>

#include "engine/core/sprite.h"
#include "levelplay/results/aim_gift.h"
#include "support/drawn_box.h"
#include "engine/ui/image.h"
#include "framework/cache/sub_sprite_manager.h"
#include "shell/config/language_type.h"

namespace {

using bistro::GameOverWindow;
using engine::RectTransform;
using engine::SceneObject;

// A digit picture of the art pack is a cell with its numeral painted in the middle at this share of
// the cell's height (the numeral's font size); a numeral is about 0.7 of its font size wide.
constexpr float kNumeralShare = 0.28f;
constexpr float kNumeralWidth = 0.7f * kNumeralShare;
// The numerals should be at least this tall in canvas units to read in a bar about 110 high.
constexpr float kReadableFont = 36;

engine::Vec2 Size(SceneObject* obj) { return obj->GetComponent<RectTransform>()->sizeDelta; }
float X(SceneObject* obj) { return obj->transform().localPosition().x; }

class GoldRowTest : public results_test::ResultsWindowFixture, public ::testing::WithParamInterface<int> {};

TEST_P(GoldRowTest, TheDigitsReadSitSideBySideAndStayInTheBarBesideTheCoin) {
    app().prefs().SetInt(bistro::AdMgr::ADSCURPLAYCOUNTKEY, bistro::AdMgr::ADSMAXPLAYCOUNT);
    Open(2, GetParam());
    Step();
    const std::string expected = "+" + std::to_string(GetParam());
    ASSERT_EQ(window->GoldDigits(), expected);

    SceneObject* top = window->sceneObject()->Find("Top");
    SceneObject* row = top->Find("Gold");
    const float barHalf = Size(top->Find("Bar")).x / 2;
    const float coinRight = X(top->Find("Coin")) + Size(top->Find("Coin")).x / 2;
    std::vector<float> at;
    float height = 0;
    for (int i = 0; i < row->childCount(); ++i) {
        SceneObject* digit = row->GetChild(i);
        const float h = Size(digit).y;
        if (i == 0) height = h;
        EXPECT_FLOAT_EQ(h, height) << "digit " << i << " is drawn at the row's one size";
        at.push_back(X(row) + X(digit));
    }
    const float font = kNumeralShare * height;
    if (expected.size() <= 4) EXPECT_GE(font, kReadableFont) << "a short amount reads at full size";
    else EXPECT_GE(font, kReadableFont * 0.6f) << "a long amount shrinks only so far";
    for (std::size_t i = 1; i < at.size(); ++i) {
        const float gap = at[i] - at[i - 1];
        EXPECT_GE(gap, kNumeralWidth * height * 0.9f) << "numerals " << i - 1 << " and " << i << " do not overlap";
        EXPECT_LE(gap, kNumeralWidth * height * 1.3f) << "numerals " << i - 1 << " and " << i << " sit side by side";
    }
    const float half = kNumeralWidth * height / 2;
    EXPECT_GT(at.front() - half, coinRight) << "the amount starts right of the coin";
    EXPECT_LT(at.back() + half, barHalf) << "and ends inside the bar";
    EXPECT_NEAR((at.front() + at.back()) / 2, X(row), 1e-3f) << "centred on the row's point";
}

INSTANTIATE_TEST_SUITE_P(Amounts, GoldRowTest, ::testing::Values(7, 76, 120, 1234567));

struct WordCase {
    const char* name;
    bistro::LanguageType language;
    const char* button;
    const char* word;
};

class ButtonWordTest : public results_test::ResultsWindowFixture, public ::testing::WithParamInterface<WordCase> {};

TEST_P(ButtonWordTest, TheWordFitsInsideItsButton) {
    const WordCase& c = GetParam();
    Core().SetLanguageType(c.language);
    // The language's font pack, as the game loads it once the language is known.
    bistro::SubSpriteManager::GetInstance()->ResetLoadCommonResources();
    bistro::SubSpriteManager::GetInstance()->AddCommonResouces();
    app().prefs().SetInt(bistro::AdMgr::ADSCURPLAYCOUNTKEY, bistro::AdMgr::ADSMAXPLAYCOUNT);
    Open();
    Step();
    SceneObject* button = window->sceneObject()->Find(std::string("GameOverMenuBG/") + c.button);
    ASSERT_NE(button, nullptr);
    SceneObject* word = button->Find(c.word);
    ASSERT_NE(word, nullptr);
    auto* image = word->GetComponent<engine::Image>();
    ASSERT_NE(image, nullptr);
    ASSERT_NE(image->sprite, nullptr) << "the language's word picture is set";
    const engine::Vec2 box = Size(button), drawn = Size(word);
    EXPECT_LE(drawn.x, box.x) << "the word's picture is no wider than its button";
    EXPECT_LE(drawn.y, box.y) << "nor taller";
    EXPECT_FLOAT_EQ(drawn.x / drawn.y, image->sprite->size.x / image->sprite->size.y) << "and keeps its shape";
    EXPECT_NEAR(X(word), 0, 1e-3f) << "centred on the button";
}

INSTANTIATE_TEST_SUITE_P(
    Words, ButtonWordTest,
    ::testing::Values(WordCase{"BackEnglish", bistro::LanguageType::en_US, "OkButton", "Image"},
                      WordCase{"BackChinese", bistro::LanguageType::zh_CN, "OkButton", "Image"},
                      WordCase{"DrawAgainEnglish", bistro::LanguageType::en_US, "AdsButton", "ImageTxt"},
                      WordCase{"DrawAgainChinese", bistro::LanguageType::zh_CN, "AdsButton", "ImageTxt"}),
    [](const auto& info) { return std::string(info.param.name); });

using PrizeIconTest = results_test::ResultsWindowFixture;

TEST_F(PrizeIconTest, EachShownPrizeIconStaysOnItsBoxInItsOwnShape) {
    // The level's sprite packs (the items' icons among them), as the game loads them for a level.
    bistro::SubSpriteManager::GetInstance()->LoadResourcesByScene(bistro::SceneConstant::Scene_Operation);
    app().prefs().SetInt(bistro::AdMgr::ADSCURPLAYCOUNTKEY, bistro::AdMgr::ADSMAXPLAYCOUNT);
    Open();
    ReachStartAims();
    // The draws run and the boxes left closed show what they held.
    ASSERT_TRUE(RunUntil([&] { return ref && ref->IsFirstDrawStarted() && !ref->draw.IsRunning() &&
                                      ref->luckDrawState == bistro::LuckDrawState::NotCan && ref->luckDrawCount <= 0; },
                         40));
    StepSeconds(3);
    const engine::DrawList& frame = backend().lastFrame();
    int shown = 0;
    for (const auto& [index, gift] : window->allAimGiftDict) {
        engine::Image* icon = gift->itemImage.get();
        if (!icon || !icon->enabled() || !icon->sprite) continue;
        ++shown;
        const bistro_test::DrawnBox drawn = bistro_test::DrawnBox::Of(frame, icon->sceneObject());
        const bistro_test::DrawnBox box = bistro_test::DrawnBox::Of(frame, gift->sceneObject());
        ASSERT_FALSE(box.empty()) << "box " << int(index);
        EXPECT_TRUE(drawn.Inside(box)) << "box " << int(index) << ": the icon (" << drawn.width() << " x "
                                       << drawn.height() << ") stays on its box (" << box.width() << " x "
                                       << box.height() << ")";
        EXPECT_NEAR(drawn.width() / drawn.height(), icon->sprite->size.x / icon->sprite->size.y, 0.02f)
            << "box " << int(index) << " keeps the icon's shape";
    }
    EXPECT_GT(shown, 0) << "the draws revealed prizes";
}

}  // namespace
