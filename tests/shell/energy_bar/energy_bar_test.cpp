// The energy bar: "∞" over "5" on a full bar while energy is unlimited, as it is in this game, and
// the count with its refill countdown when energy is counted.
#include <gtest/gtest.h>

#include <optional>

#include "content/content.h"
#include "engine/core/scene_object.h"
#include "engine/resources/resources.h"
#include "engine/store/pref_store.h"
#include "engine/ui/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_query.h"
#include "shell/energy/energy_manager.h"
#include "shell/energy_bar/common_energy_bar.h"
#include "support/headless_fixture.h"

namespace {

using bistro::CommonEnergyBar;
using bistro::EnergyManager;

// Builds the bar from its template under a canvas, with a camera in the scene. The bar shows what
// the shared EnergyManager holds, so a test sets the model's fields directly and then steps a
// frame before reading the texts, the slider and which nodes are shown.
class EnergyBarTest : public bistro_test::HeadlessFixture {
protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        RegisterContent();
        Make("Main Camera")->AddComponent<engine::Camera>();
        engine::SceneObject* canvas = Make("Canvas");
        canvas->AddComponent<engine::RectTransform>();
        canvas->AddComponent<engine::Canvas>();
        root = engine::Resources::Current().Instantiate(CommonEnergyBar::TemplatePath, canvas);
        // A fatal failure in SetUp skips the test body, so the tests can use root and bar without
        // checking them.
        ASSERT_NE(root, nullptr);
        bar = root->GetComponent<CommonEnergyBar>();
        ASSERT_NE(bar, nullptr);
    }
    void TearDown() override {
        // The model is one for the process: leave it unlimited, as the game has it.
        EnergyManager* energy = EnergyManager::Instance();
        energy->infiniteEnergy = true;
        energy->curEnergy = EnergyManager::MAX_ENERGY;
        energy->energyStateEnum = bistro::EnergyAutoRestoreEnum::Stop;
        HeadlessFixture::TearDown();
    }
    // The path is relative to the bar's root and must name an existing node that carries a Text.
    std::string TextOf(const char* path) { return root->Find(path)->GetComponent<engine::Text>()->text; }
    // A node under a hidden parent counts as hidden, even if it is active itself.
    bool Shown(const char* path) { return root->Find(path)->activeInHierarchy(); }
    float SliderValue() { return root->Find("Scrollbar")->GetComponent<engine::Slider>()->value(); }

    engine::SceneObject* root = nullptr;
    CommonEnergyBar* bar = nullptr;
};

TEST_F(EnergyBarTest, UnlimitedEnergyShowsInfinityOverFiveOnAFullBarWithoutAddButtonOrCountdown) {
    Step(2);
    EXPECT_TRUE(EnergyManager::Instance()->IsInfiniteY());
    EXPECT_EQ(TextOf("NowNum"), "∞");
    EXPECT_EQ(TextOf("MaxNum"), "5");
    EXPECT_FLOAT_EQ(SliderValue(), 1);
    EXPECT_TRUE(Shown("Scrollbar/Fill Area/Fill"));
    EXPECT_FALSE(Shown("AddBtn"));
    EXPECT_FALSE(Shown("TipNode"));
}

TEST_F(EnergyBarTest, ATapWhereTheAddButtonWouldBeChangesNothing) {
    Step();
    // -7 stands for an absent key, so a first write by the tap would show up as well as a changed
    // count.
    const int stored = app().prefs().GetInt(EnergyManager::SAVE_KEY_ENERGY_NUM, -7);
    engine::SceneObject* add = root->Find("AddBtn");
    // The button is shown just long enough to ask for its screen position and is hidden again
    // before the tap, with no frame in between.
    add->SetActive(true);
    const std::optional<engine::Vec2> at = engine::ui::ScreenPositionOf(add);
    add->SetActive(false);
    ASSERT_TRUE(at.has_value());
    Tap(*at);
    // The handler is also called directly, so the check does not depend on the tap reaching a
    // hidden button.
    bar->OnAdd();
    Step();
    EXPECT_FALSE(Shown("AddBtn"));
    EXPECT_EQ(app().prefs().GetInt(EnergyManager::SAVE_KEY_ENERGY_NUM, -7), stored);
    EXPECT_EQ(TextOf("NowNum"), "∞");
}

TEST_F(EnergyBarTest, CountedEnergyShowsTheCountTheBarAndTheRefillCountdown) {
    EnergyManager* energy = EnergyManager::Instance();
    // The count and the countdown appear only once the unlimited flag is off.
    energy->infiniteEnergy = false;
    energy->curEnergy = 3;
    energy->restoreItemNum = 0;
    energy->energyStateEnum = bistro::EnergyAutoRestoreEnum::Normal;
    energy->lastRestoreTime = EnergyManager::Now() - 100;  // 1700 s to the next heart
    Step();
    EXPECT_EQ(TextOf("NowNum"), "3");
    EXPECT_EQ(TextOf("MaxNum"), "5");
    // 3 of 5 units fill 0.6 of the bar.
    EXPECT_NEAR(SliderValue(), 0.6f, 1e-5);
    EXPECT_TRUE(Shown("AddBtn"));
    ASSERT_TRUE(Shown("TipNode"));
    EXPECT_EQ(TextOf("TipNode/MinTime"), energy->GetEnergyRestoreMin());
    EXPECT_EQ(TextOf("TipNode/SecTime"), energy->GetTicketRestoreSec());
    // 1700 s is 28 min 20 s. This class does not fix the clock, so 27 is accepted for a run that
    // takes longer than those 20 s.
    EXPECT_TRUE(TextOf("TipNode/MinTime") == "28" || TextOf("TipNode/MinTime") == "27");

    energy->curEnergy = 0;
    // The bar follows the changed count on the next frame.
    Step();
    EXPECT_FALSE(Shown("Scrollbar/Fill Area/Fill")) << "an empty bar hides its fill";
    EXPECT_FLOAT_EQ(SliderValue(), 0);
}

}  // namespace
