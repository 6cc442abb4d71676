#include <gtest/gtest.h>

#include "shell/game_manager.h"
#include "support/headless_fixture.h"

namespace {

using bistro::GameManager;
using bistro::LanguageType;

using GameManagerTest = bistro_test::HeadlessFixture;

TEST_F(GameManagerTest, SwitchesStartOnAndTheFirstCoreIsTheOne) {
    auto* core = Make("GameManager")->AddComponent<GameManager>();
    EXPECT_EQ(GameManager::instance.get(), core);
    EXPECT_TRUE(core->IsOpenMusic);
    EXPECT_TRUE(core->IsOpenSFX);
    core->curLanguageType = LanguageType::zh_CN;
    EXPECT_EQ(GameManager::CurrentLanguage(), LanguageType::zh_CN);
    EXPECT_TRUE(core->IsLanguageType(LanguageType::zh_CN));

    engine::Ref<engine::SceneObject> second = Make("GameManager");
    second->AddComponent<GameManager>();
    EXPECT_EQ(GameManager::instance.get(), core);
    Step();
    EXPECT_FALSE(second);
    EXPECT_EQ(GameManager::instance.get(), core);
    EXPECT_EQ(GameManager::CurrentLanguage(), LanguageType::zh_CN);
    EXPECT_EQ(engine::FindAll<GameManager>().size(), 1u);
}

TEST_F(GameManagerTest, ASecondCoreMadeDuringAFrameGoesAtItsEnd) {
    auto* core = Make("GameManager")->AddComponent<GameManager>();
    engine::Ref<engine::SceneObject> second;
    int hook = app().AddPhaseHook(engine::FramePhase::Update, [&] {
        if (second) return;
        second = Make("GameManager");
        second->AddComponent<GameManager>();
    });
    Step();
    app().RemovePhaseHook(hook);
    EXPECT_FALSE(second);
    EXPECT_EQ(GameManager::instance.get(), core);
}

TEST_F(GameManagerTest, WithoutACoreTheLanguageIsEnglish) {
    EXPECT_FALSE(GameManager::instance);
    EXPECT_EQ(GameManager::CurrentLanguage(), LanguageType::en_US);
}

}  // namespace
