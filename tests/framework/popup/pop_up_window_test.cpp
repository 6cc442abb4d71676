// The message box as players meet it: made on first use, its one- and two-button forms tapped
// through the input layer, its texts, its sound, and its life across scene changes.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/content.h"
#include "engine/core/application.h"
#include "engine/core/scene_object.h"
#include "engine/pool/object_pool.h"
#include "engine/ui/button.h"
#include "engine/ui/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_query.h"
#include "framework/audio/audio_constant.h"
#include "framework/audio/game_audio_manager.h"
#include "framework/cache/sub_sprite_manager.h"
#include "framework/popup/pop_up_window.h"
#include "shell/config/game_data_manager.h"
#include "shell/config/language_loader.h"
#include "shell/game_manager.h"
#include "support/headless_fixture.h"

namespace {

using bistro::PopUpWindow;
using Trace = std::vector<std::string>;

// Numbers under which the two scenes are registered. A later test registers a third scene as 7, so
// new ones need another number.
constexpr int kSceneA = 5;
constexpr int kSceneB = 6;

// A scene as the game's scenes are: a "Main Camera" and a screen canvas with a button behind the box.
void BuildBoxScene() {
    engine::SceneObject* camObj = engine::SceneObject::Create("Main Camera");
    camObj->SetTag("MainCamera");
    camObj->transform().SetPosition({0, 0, -10});
    camObj->AddComponent<engine::Camera>();
    engine::SceneObject* canvasObj = engine::SceneObject::Create("SceneCanvas");
    canvasObj->AddComponent<engine::RectTransform>();
    canvasObj->AddComponent<engine::Canvas>();
    engine::SceneObject* under = engine::SceneObject::Create("UnderButton", canvasObj);
    // Large enough to lie under the panel at its centre, so a tap there would reach this button if
    // the box let it through.
    under->AddComponent<engine::RectTransform>()->sizeDelta = {300, 300};
    under->AddComponent<engine::Image>();
    under->AddComponent<engine::Button>();
}

// Sets up content, a small language table and two scenes, and starts each test in the first one.
// The box itself is not made here: the first call of Box() does that, so a test can prepare
// managers, language or pause beforehand.
class PopUpWindowTest : public bistro_test::HeadlessFixture {
protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        RegisterContent();
        auto language = std::make_shared<bistro::LanguageLoader>();
        // In this raw string the doubled backslash is a JSON escape, so the parsed text of
        // Pop_Lines holds a backslash followed by the letter n and no line break. It has no
        // Chinese entry on purpose of the fallback check, and Pop_Empty exists with empty texts,
        // which differs from a missing key.
        language->ChangeGameRecordData(bistro::Json::parse(R"({
            "Pop_Hello": {"en-US": "Hello", "Zh-CN": "你好"},
            "Pop_Empty": {"en-US": "", "Zh-CN": ""},
            "Pop_Lines": {"en-US": "one\\ntwo\\nthree"}
        })"));
        bistro::LoaderMap loaders;
        loaders[bistro::LanguageLoader::File_Name] = language;
        bistro::GameDataManager::GetInstance().RegisterLoader(std::move(loaders));

        app().scenes().RegisterScene(kSceneA, "BoxSceneA", BuildBoxScene);
        app().scenes().RegisterScene(kSceneB, "BoxSceneB", BuildBoxScene);
        app().scenes().LoadScene(kSceneA);
        Step();
    }

    // Goes through GetInstance, which makes the box if there is none and also gives its canvas the
    // current main camera. The check is an EXPECT because gtest's ASSERT macros cannot be used in
    // a function that returns a value.
    PopUpWindow* Box() {
        PopUpWindow* box = PopUpWindow::GetInstance();
        EXPECT_NE(box, nullptr);
        return box;
    }

    // Reads the static instance directly and so never makes a box. Box() must have been called
    // before, here and in the helpers that build on this one.
    engine::SceneObject* Part(const std::string& path) {
        return PopUpWindow::instance->sceneObject()->Find("Canvas/View/Panel/" + path);
    }

    // A tap where the button shows on the screen.
    void TapButton(const std::string& path) {
        // The tap goes to a screen position through the input layer and not to the button's
        // handler, so the camera, the layout and whatever covers the button all take part. A
        // failed ASSERT leaves this helper only; the test itself goes on.
        engine::SceneObject* button = Part(path);
        ASSERT_NE(button, nullptr) << path;
        ASSERT_TRUE(button->activeInHierarchy()) << path << " is not showing";
        auto at = engine::ui::ScreenPositionOf(button);
        ASSERT_TRUE(at.has_value()) << path;
        Tap(*at);
    }

    std::string Shown() { return PopUpWindow::instance->text->text; }

    // Scenes in these tests have no sound manager unless this is called, so the other tests also
    // cover clicks without one. Only the button sound is registered.
    bistro::GameAudioManager* MakeSoundManager() {
        engine::SceneObject* obj = Make("GameAudioManager");
        auto* audio = obj->AddComponent<bistro::GameAudioManager>();
        audio->AddAudioPrefab(bistro::AudioConstant::Button_Path, 0, true, 2, 30, 5, -1);
        return audio;
    }

    // The start-up's part: the font pack of the language into the common set, then into the scene's.
    void LoadFontPack(bistro::LanguageType language) {
        if (!bistro::GameManager::instance) Make("GameManager")->AddComponent<bistro::GameManager>();
        // The language has to be set before the cache is filled, because it decides which pack is
        // loaded: zh_CN gives "UI/FontPack/2" and en_US gives "UI/FontPack/1". An existing
        // GameManager is reused, so a second call changes the language of the same game.
        bistro::GameManager::instance->curLanguageType = language;
        bistro::SubSpriteManager* cache = bistro::SubSpriteManager::GetInstance();
        cache->ResetLoadCommonResources();
        cache->AddCommonResouces();
    }

    engine::Image* Picture(const std::string& path) { return Part(path)->GetComponent<engine::Image>(); }

    // Callbacks append to this list in the order they run, so comparing it shows both which ones
    // ran and that none ran twice.
    Trace trace;
    // The label is copied into the callback, which may run long after this call. The callback also
    // holds the fixture and must not be run once the test has ended.
    std::function<void()> Note(std::string what) {
        return [this, what] { trace.push_back(what); };
    }
};

TEST_F(PopUpWindowTest, FirstUseMakesOneHiddenPersistentBox) {
    PopUpWindow* box = Box();
    EXPECT_FALSE(box->IsShowing());
    EXPECT_EQ(box->sceneObject()->name(), "PopUpWindow(Clone)");
    // Living in the persistent scene is what carries the box across scene loads.
    EXPECT_EQ(box->sceneObject()->scene(), app().scenes().PersistentScene());
    EXPECT_EQ(Box(), box);
    EXPECT_EQ(app().FindAll<PopUpWindow>(true).size(), 1u);
}

struct FormCase {
    const char* name;
    bool twoButtons;
    const char* tap;  // below the panel
    bool withCallbacks;
    Trace expected;
};

// gtest finds this by the argument's type and prints the case name in failure messages. Without
// it, the raw bytes of the struct would be shown.
void PrintTo(const FormCase& c, std::ostream* os) { *os << c.name; }

class PopUpFormTest : public PopUpWindowTest, public ::testing::WithParamInterface<FormCase> {};

TEST_P(PopUpFormTest, TheTappedButtonRunsItsCallbackAndClosesTheBox) {
    const FormCase& c = GetParam();
    PopUpWindow* box = Box();
    // An empty function stands for a caller that passes no callback. The click then has nothing to
    // run but must still close the box.
    std::function<void()> confirm = c.withCallbacks ? Note("confirm") : nullptr;
    std::function<void()> cancel = c.withCallbacks ? Note("cancel") : nullptr;
    if (c.twoButtons) box->ShowConfirmOrCancelWindowWithText("Sure?", confirm, cancel);
    else box->ShowConfirmWindowWithText("Done.", confirm);
    ASSERT_TRUE(box->IsShowing());
    // The two button groups exclude each other: each form switches its own group on and the other
    // one off.
    EXPECT_EQ(box->confirmOrCancelView->activeSelf(), c.twoButtons);
    EXPECT_EQ(box->confirmView->activeSelf(), !c.twoButtons);

    TapButton(c.tap);
    EXPECT_EQ(trace, c.expected);
    EXPECT_FALSE(box->IsShowing());
    // A click drops both callbacks, not just the one it ran, so nothing from this message is left
    // for the next one.
    EXPECT_FALSE(box->_onConfirm);
    EXPECT_FALSE(box->_onCancel);
}

// Each case names the button to tap and the trace it should leave. The case names become part of
// the test names, so they may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Forms, PopUpFormTest,
    ::testing::Values(FormCase{"one_button_confirm", false, "TypeConfirm/ConfirmButton", true, {"confirm"}},
                      FormCase{"two_buttons_confirm", true, "TypeConfirmOrCancel/ConfirmButton", true, {"confirm"}},
                      FormCase{"two_buttons_cancel", true, "TypeConfirmOrCancel/CancelButton", true, {"cancel"}},
                      FormCase{"one_button_without_callback", false, "TypeConfirm/ConfirmButton", false, {}},
                      FormCase{"cancel_without_callback", true, "TypeConfirmOrCancel/CancelButton", false, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PopUpWindowTest, TheBackdropTakesTapsMeantForTheSceneBelow) {
    engine::SceneObject* under = app().scenes().FindActive("SceneCanvas/UnderButton");
    ASSERT_NE(under, nullptr);
    int clicks = 0;
    under->GetComponent<engine::Button>()->onClick.AddListener([&] { ++clicks; });
    // Taken from the scene's button itself, so the taps below are aimed at the place where it
    // really shows.
    auto at = engine::ui::ScreenPositionOf(under);
    ASSERT_TRUE(at.has_value());

    Box()->ShowConfirmWindowWithText("Wait.", Note("confirm"));
    // Gives the box time to finish opening before it is tapped.
    StepSeconds(0.5f);
    Tap(*at + engine::Vec2{0, 700});  // on the backdrop, away from the panel
    Tap(*at);                          // on the panel, above the scene's button
    // The box swallows both taps without acting on them: the scene's button hears nothing, the
    // message stays open and its callback does not run.
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(Box()->IsShowing());
    EXPECT_TRUE(trace.empty());

    Box()->Hide();
    // The same tap gets through once the box is hidden. This proves that the position was right
    // and that a hidden box no longer blocks the scene.
    Tap(*at);
    EXPECT_EQ(clicks, 1);
}

struct TextCase {
    const char* name;
    // Picks the show method in the switch of the test below; 5 is handled by its default branch.
    int call;  // 0 ShowConfirmWindow, 1 ...FontSize, 2 ...WithText, 3 ShowConfirmOrCancelWindow,
               // 4 its fontSize form, 5 ShowConfirmOrCancelWindowWithText
    std::string content;
    std::string shown;
};

void PrintTo(const TextCase& c, std::ostream* os) { *os << c.name; }

class PopUpTextTest : public PopUpWindowTest, public ::testing::WithParamInterface<TextCase> {};

// The callbacks are left out or null here, as only the resulting text matters.
TEST_P(PopUpTextTest, ShowsTheTextOfItsForm) {
    const TextCase& c = GetParam();
    PopUpWindow* box = Box();
    switch (c.call) {
        case 0: box->ShowConfirmWindow(c.content); break;
        case 1: box->ShowConfirmWindowFontSize(c.content); break;
        case 2: box->ShowConfirmWindowWithText(c.content); break;
        case 3: box->ShowConfirmOrCancelWindow(c.content); break;
        // This overload takes the font size first and the key second. Swapping the two strings
        // would still compile and look up "36" as a key.
        case 4: box->ShowConfirmOrCancelWindow("36", c.content, nullptr, nullptr); break;
        default: box->ShowConfirmOrCancelWindowWithText(c.content); break;
    }
    EXPECT_EQ(Shown(), c.shown);
}

// Forms that take a key look it up, fall back to the key when its text is missing or empty, and
// show "[unset]" for an empty key. The literal forms show their argument untouched, even if it
// equals a key. Only the one-button font size form turns a written backslash and n into a line
// break: Pop_Lines becomes three lines with call 1 but keeps the two characters with call 4.
INSTANTIATE_TEST_SUITE_P(
    Texts, PopUpTextTest,
    ::testing::Values(TextCase{"key", 0, "Pop_Hello", "Hello"},
                      TextCase{"key_with_an_empty_text_shows_the_key", 0, "Pop_Empty", "Pop_Empty"},
                      TextCase{"unknown_key_shows_the_key", 0, "Pop_Nothing", "Pop_Nothing"},
                      TextCase{"empty_key", 0, "", "[unset]"},
                      TextCase{"font_size_breaks_lines", 1, "Pop_Lines", "one\ntwo\nthree"},
                      TextCase{"font_size_key_with_an_empty_text", 1, "Pop_Empty", "Pop_Empty"},
                      TextCase{"literal_text_unchanged", 2, "Pop_Hello \\n <b>5</b>", "Pop_Hello \\n <b>5</b>"},
                      TextCase{"two_buttons_key", 3, "Pop_Hello", "Hello"},
                      TextCase{"two_buttons_font_size_is_not_used", 4, "Pop_Lines", "one\\ntwo\\nthree"},
                      TextCase{"two_buttons_literal", 5, "Pop_Hello", "Pop_Hello"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PopUpWindowTest, TextsFollowTheCurrentLanguage) {
    // Without a GameManager the texts come in English, as in the other text tests, so this one
    // needs the object that holds the language.
    engine::SceneObject* core = Make("GameManager");
    core->AddComponent<bistro::GameManager>()->curLanguageType = bistro::LanguageType::zh_CN;
    Box()->ShowConfirmWindow("Pop_Hello");
    EXPECT_EQ(Shown(), "你好");
    // No Chinese text: the English one.
    Box()->ShowConfirmWindowFontSize("Pop_Lines");
    EXPECT_EQ(Shown(), "one\ntwo\nthree");
}

TEST_F(PopUpWindowTest, TwoShowsInARowKeepOnlyTheSecond) {
    PopUpWindow* box = Box();
    box->ShowConfirmOrCancelWindowWithText("First", Note("first confirm"), Note("first cancel"));
    // The second call replaces the text and both callbacks while the box is open. The first
    // message counts as neither confirmed nor cancelled, and none of its callbacks run.
    box->ShowConfirmOrCancelWindowWithText("Second", Note("second confirm"), Note("second cancel"));
    EXPECT_EQ(Shown(), "Second");
    TapButton("TypeConfirmOrCancel/CancelButton");
    EXPECT_EQ(trace, (Trace{"second cancel"}));
}

TEST_F(PopUpWindowTest, OneButtonAfterTwoButtonsKeepsTheOldCancelUntilTheNextClick) {
    PopUpWindow* box = Box();
    box->ShowConfirmOrCancelWindowWithText("Buy?", Note("buy"), Note("old cancel"));
    box->ShowConfirmWindowWithText("Done.", Note("done"));
    EXPECT_FALSE(box->confirmOrCancelView->activeSelf());
    EXPECT_TRUE(box->_onCancel) << "the one-button form sets only the confirm callback";

    // This click runs the confirm callback and clears both, so the leftover cancel is dropped
    // without being run.
    TapButton("TypeConfirm/ConfirmButton");
    EXPECT_EQ(trace, (Trace{"done"}));
    EXPECT_FALSE(box->_onCancel);

    // A later two-button box without callbacks does not find the old cancel.
    box->ShowConfirmOrCancelWindowWithText("Again?");
    TapButton("TypeConfirmOrCancel/CancelButton");
    EXPECT_EQ(trace, (Trace{"done"}));
}

TEST_F(PopUpWindowTest, ACallbackCanShowTheNextMessage) {
    PopUpWindow* box = Box();
    // This callback opens the same box again while the click is still being handled. The click
    // therefore has to close the box and clear the old callbacks before it runs this one; doing so
    // afterwards would hide "Bought!" and lose its callback.
    box->ShowConfirmOrCancelWindowWithText("Spend 100 gold?", [this] {
        trace.push_back("bought");
        PopUpWindow::GetInstance()->ShowConfirmWindowWithText("Bought!", Note("thanks"));
    });
    TapButton("TypeConfirmOrCancel/ConfirmButton");
    EXPECT_EQ(trace, (Trace{"bought"}));
    ASSERT_TRUE(box->IsShowing()) << "the follow-up message stays on screen";
    EXPECT_EQ(Shown(), "Bought!");
    EXPECT_TRUE(box->confirmView->activeSelf());

    StepSeconds(0.5f);
    TapButton("TypeConfirm/ConfirmButton");
    // "thanks" shows that the callback set from inside the first click outlived that click's
    // clean-up.
    EXPECT_EQ(trace, (Trace{"bought", "thanks"}));
    EXPECT_FALSE(box->IsShowing());
}

TEST_F(PopUpWindowTest, AClickPlaysTheButtonSoundWhereTheSceneHasASoundManager) {
    bistro::GameAudioManager* audio = MakeSoundManager();
    Box()->ShowConfirmWindowWithText("Ding.");
    TapButton("TypeConfirm/ConfirmButton");
    // The sound was registered by its path but is counted by its name. One spawned instance means
    // that the click took a sound from the pool and it is still out.
    EXPECT_EQ(audio->spawnPool->SpawnedCount(bistro::AudioConstant::Button), 1);
    EXPECT_FALSE(Box()->IsShowing());
}

TEST_F(PopUpWindowTest, TheSoundSwitchSilencesTheClick) {
    engine::SceneObject* core = Make("GameManager");
    // The switch sits on the GameManager, while the sound manager is present and able to play. A
    // count of 0 is therefore due to the switch, and the callback still runs.
    core->AddComponent<bistro::GameManager>()->IsOpenSFX = false;
    bistro::GameAudioManager* audio = MakeSoundManager();
    Box()->ShowConfirmWindowWithText("Quiet.", Note("confirm"));
    TapButton("TypeConfirm/ConfirmButton");
    EXPECT_EQ(audio->spawnPool->SpawnedCount(bistro::AudioConstant::Button), 0);
    EXPECT_EQ(trace, (Trace{"confirm"}));
}

TEST_F(PopUpWindowTest, TheBoxSurvivesASceneChangeAndTakesTheNewMainCamera) {
    PopUpWindow* box = Box();
    auto* canvas = box->sceneObject()->Find("Canvas")->GetComponent<engine::Canvas>();
    engine::Camera* first = app().scenes().FindActive("Main Camera")->GetComponent<engine::Camera>();
    EXPECT_EQ(canvas->worldCamera.get(), first);
    // The id is kept because the camera dies with its scene: the pointer may not be followed
    // afterwards, and a new camera could even get the same address.
    const int firstId = first->GetInstanceID();

    app().scenes().LoadScene(kSceneB);
    Step();
    EXPECT_FALSE(canvas->worldCamera) << "the old scene's camera is gone";
    // Asking for the box is what gives its canvas the new camera. Between the scene change and
    // this call the canvas has none, so code should go through GetInstance and not keep a pointer
    // to the box.
    EXPECT_EQ(Box(), box);
    engine::Camera* second = app().scenes().FindActive("Main Camera")->GetComponent<engine::Camera>();
    EXPECT_NE(second->GetInstanceID(), firstId);
    EXPECT_EQ(canvas->worldCamera.get(), second);

    box->ShowConfirmWindowWithText("Still here.", Note("confirm"));
    // The tap needs a working camera to land on the button, so it tests the new camera in use and
    // not just the reference.
    TapButton("TypeConfirm/ConfirmButton");
    EXPECT_EQ(trace, (Trace{"confirm"}));
}

TEST_F(PopUpWindowTest, ADestroyedBoxIsMadeAgain) {
    PopUpWindow* box = Box();
    const int firstId = box->GetInstanceID();
    engine::Destroy(box->sceneObject());
    // No frame has run since the destroy call, so the request has to treat the old box as gone
    // already and make another one.
    PopUpWindow* again = Box();
    ASSERT_NE(again, nullptr);
    EXPECT_NE(again->GetInstanceID(), firstId);
    Step();
    // Once the frame has passed, the old box is removed and just the new one is left.
    EXPECT_EQ(app().FindAll<PopUpWindow>(true).size(), 1u);
    again->ShowConfirmWindowWithText("New.", Note("confirm"));
    TapButton("TypeConfirm/ConfirmButton");
    EXPECT_EQ(trace, (Trace{"confirm"}));
}

TEST_F(PopUpWindowTest, ABoxShownWhileASceneIsBuiltWorks) {
    // The box is first made and shown inside the builder, while the scene is still loading. It has
    // to keep its message and its callbacks when the load ends. The camera is built before it, so
    // there is one to take.
    app().scenes().RegisterScene(7, "BuiltWithABox", [this] {
        BuildBoxScene();
        PopUpWindow::GetInstance()->ShowConfirmOrCancelWindowWithText("Welcome!", Note("confirm"), Note("cancel"));
    });
    app().scenes().LoadScene(7);
    Step();
    ASSERT_TRUE(Box()->IsShowing());
    EXPECT_EQ(Shown(), "Welcome!");
    EXPECT_FALSE(Box()->confirmView->activeSelf());
    TapButton("TypeConfirmOrCancel/CancelButton");
    EXPECT_EQ(trace, (Trace{"cancel"}));
}

TEST_F(PopUpWindowTest, TheBoxOpensWhileTheGameIsPaused) {
    // With a time scale of 0 no game time passes, so the opening has to run on unscaled time.
    // Otherwise the alpha checked below would not reach 1.
    app().clock().timeScale = 0;
    Box()->ShowConfirmWindowWithText("Paused.", Note("confirm"));
    StepSeconds(0.5f);
    engine::SceneObject* view = PopUpWindow::instance->sceneObject()->Find("Canvas/View");
    EXPECT_FLOAT_EQ(view->GetComponent<engine::CanvasGroup>()->alpha, 1);
    TapButton("TypeConfirm/ConfirmButton");
    EXPECT_EQ(trace, (Trace{"confirm"}));
}

struct FontImageCase {
    const char* path;
    const char* sprite;
};

// Covers the title and the buttons of both forms. The pictures are checked together, so those of
// the form that is switched off must be set as well.
const FontImageCase kFontImages[] = {
    {"TextImg", "Attention_Word_Title"},
    {"TypeConfirm/ConfirmButton/TextImage", "Attention_Word_Yes"},
    {"TypeConfirmOrCancel/ConfirmButton/TextImage", "Attention_Word_Yes"},
    {"TypeConfirmOrCancel/CancelButton/TextImage", "Attention_Word_No"},
};

TEST_F(PopUpWindowTest, TheFirstFrameSetsTheWordPicturesOfTheLanguageForTheBoxsLife) {
    LoadFontPack(bistro::LanguageType::zh_CN);
    Box()->ShowConfirmWindowWithText("Hi.");
    // The pictures are set in the box's first frame, not by the call that shows it, so the checks
    // need this step.
    Step();
    for (const FontImageCase& c : kFontImages) {
        engine::Image* image = Picture(c.path);
        ASSERT_NE(image->sprite, nullptr) << c.path;
        EXPECT_EQ(image->sprite->name, c.sprite) << c.path;
        EXPECT_EQ(image->sprite->pack, "UI/FontPack/2") << c.path;
        // The rectangle has to follow the sprite's own size, since word pictures differ in width
        // between languages.
        EXPECT_EQ(image->rectTransform()->sizeDelta, image->NativeSize()) << c.path;
    }

    // A later change of language leaves the box's pictures as they are.
    LoadFontPack(bistro::LanguageType::en_US);
    Box()->Hide();
    Box()->ShowConfirmOrCancelWindowWithText("Again.");
    // The box has been closed, reopened and given another frame with the English pack loaded,
    // which is when a second setting of the pictures would show.
    Step();
    for (const FontImageCase& c : kFontImages) EXPECT_EQ(Picture(c.path)->sprite->pack, "UI/FontPack/2") << c.path;
}

TEST_F(PopUpWindowTest, WithoutTheFontPackTheBoxShowsNeutralMarksUntilThePackIsThere) {
    // The title scene's cache holds no font pack yet.
    Box()->ShowConfirmWindowWithText("Early.");
    Step();
    // Without the pack the pictures fall back to marks, also on the cancel button of the form that
    // is not showing.
    EXPECT_EQ(Picture("TextImg")->sprite->name, "TitleMark");
    EXPECT_EQ(Picture("TypeConfirm/ConfirmButton/TextImage")->sprite->name, "ConfirmMark");
    EXPECT_EQ(Picture("TypeConfirmOrCancel/CancelButton/TextImage")->sprite->name, "CancelMark");

    LoadFontPack(bistro::LanguageType::en_US);
    // No frame is stepped after this call, so the word pictures must be in place as soon as it
    // returns. Marks do not count as the final choice; only pictures from a pack stay for the
    // box's life.
    Box()->ShowConfirmWindowWithText("Later.");
    for (const FontImageCase& c : kFontImages) {
        EXPECT_EQ(Picture(c.path)->sprite->name, c.sprite) << c.path;
        EXPECT_EQ(Picture(c.path)->sprite->pack, "UI/FontPack/1") << c.path;
    }
}

}  // namespace
