// The sound manager: which effects each scene registers and with which pool options, effects played
// only with the switch on and returned once they have ended, and the level's named music sources.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "audio_test_fixture.h"
#include "engine/audio/audio_source.h"
#include "engine/time/time.h"
#include "framework/audio/audio_constant.h"
#include "framework/audio/common_audio_source.h"

namespace {

using bistro::AudioConstant;
using bistro::AudioState;
using bistro::CommonAudioSource;
using bistro::GameAudioManager;

// Built on the first call, so it doesn't depend on the order in which the strings of other source
// files are initialised. The registration tests walk this list, so an effect missing from it is
// not checked by them.
const std::vector<std::string>& AllEffectKeys() {
    using A = AudioConstant;
    static const std::vector<std::string> keys{
        A::BinClose, A::ChefClick, A::CollectItem, A::Combo,      A::Customer_1,  A::Customer_2,    A::Customer_Leaving,
        A::Ding,     A::Door,      A::DrawPoint,   A::GameOverAim, A::GameOverFrame, A::GameOverGet, A::Gold,
        A::Grass,    A::Patient,   A::StarEnd,     A::StarStart,  A::Waiter_1,    A::Waiter_2,      A::Yeah,
        A::Mouse,    A::Tutorial,  A::UIEnter,     A::Button,     A::UnlockLevel};
    return keys;
}

class GameAudioManagerTest : public bistro_test::AudioFixture {};

// Loads each template straight from the resources, without a manager or pool. The pointers are
// asserted before use, and each message carries the key, since one test covers the whole list.
TEST_F(GameAudioManagerTest, EveryEffectTemplateCarriesItsMadeClip) {
    for (const std::string& key : AllEffectKeys()) {
        engine::SceneObject* obj = app().resources().Instantiate(AudioConstant::Audio_SFX_Path + key);
        ASSERT_NE(obj, nullptr) << key;
        auto* source = obj->GetComponent<engine::AudioSource>();
        ASSERT_NE(source, nullptr) << key;
        ASSERT_TRUE(source->clip) << key << ": no clip; were the sounds made at build time?";
        EXPECT_GT(source->clip->duration, 0.05f) << key;
        EXPECT_FALSE(source->clip->filePath.empty()) << key;
        // An effect must start only when it is played and must come to an end by itself, because
        // its end is what sends it back to the pool. A looping clip would stay out for good.
        EXPECT_FALSE(source->playOnAwake) << key;
        EXPECT_FALSE(source->loop) << key;
        EXPECT_NE(obj->GetComponent<CommonAudioSource>(), nullptr) << key;
    }
    // The last path is put together from folder and name, the others are whole paths.
    for (const std::string& music : {AudioConstant::Open_Path, AudioConstant::OperationBGM_Path, AudioConstant::Fever_Path,
                                     AudioConstant::Audio_Music_Path + AudioConstant::MainBGM}) {
        engine::AudioClipPtr clip = app().resources().LoadAudioClip(music);
        ASSERT_TRUE(clip) << music;
        EXPECT_GT(clip->duration, 2.0f) << music;
    }
}

TEST_F(GameAudioManagerTest, TheHubRegistersItsSixEffects) {
    Load(1);
    // Pool() goes through Audio() without a check, so a missing manager has to end the test here.
    ASSERT_NE(Audio(), nullptr);
    EXPECT_EQ(Audio()->poolName, "GameAudioManager");
    using A = AudioConstant;
    const std::vector<std::string> hub{A::Tutorial, A::UIEnter, A::Button, A::UnlockLevel, A::Waiter_1, A::GameOverGet};
    // Walks all the keys, not just the hub's, so an effect registered by mistake fails as well as
    // a missing one.
    for (const std::string& key : AllEffectKeys()) {
        const bool expected = std::find(hub.begin(), hub.end(), key) != hub.end();
        EXPECT_EQ(Pool().HasTemplate(key), expected) << key;
    }
    EXPECT_TRUE(Audio()->musicAudios.empty());
}

TEST_F(GameAudioManagerTest, TheLevelRegistersItsEffectsAndMakesItsMusic) {
    Load(3);
    ASSERT_NE(Audio(), nullptr);
    using A = AudioConstant;
    // The results window registers these three itself when it opens.
    const std::vector<std::string> later{A::DrawPoint, A::GameOverAim, A::GameOverFrame, A::UIEnter, A::UnlockLevel};
    // The list names the exceptions: a key is expected when it is not found there. With 26 keys
    // and 5 exceptions, 21 must be registered.
    for (const std::string& key : AllEffectKeys()) {
        const bool expected = std::find(later.begin(), later.end(), key) == later.end();
        EXPECT_EQ(Pool().HasTemplate(key), expected) << key;
    }
    engine::AudioSource* open = Audio()->GetMusic(A::BG_Open);
    engine::AudioSource* bgm = Audio()->GetMusic(A::OperationBGM);
    ASSERT_NE(open, nullptr);
    ASSERT_NE(bgm, nullptr);
    EXPECT_EQ(open->sceneObject()->name(), "Open");
    // The music objects hang below the manager, so they go when its object goes.
    EXPECT_EQ(open->sceneObject()->parent(), Audio()->sceneObject());
    EXPECT_FALSE(open->loop);
    EXPECT_TRUE(bgm->loop);
    // Loading the level only prepares the music; it stays silent until PlayMusic asks for it.
    EXPECT_FALSE(open->isPlaying());
    EXPECT_FALSE(bgm->isPlaying());
}

TEST_F(GameAudioManagerTest, TitleAndLoadingScenesHaveNoSoundManager) {
    Load(0);
    EXPECT_EQ(Audio(), nullptr);
    Load(1);
    EXPECT_NE(Audio(), nullptr);
    // Leaving the hub must also clear the static instance, or later callers would reach a manager
    // whose scene is gone.
    Load(2);
    EXPECT_EQ(Audio(), nullptr);
}

// Pool options of the level's effects: after n effects have ended together, the idle ones shrink
// by the per-pass count every delay seconds down to the kept count.
struct EffectOptions {
    std::string key;
    // The trimming stops at this many idle objects; 0 lets the pool run empty.
    int keep;
    // In seconds, counted from the moment the effects are back.
    int delay;
    int perPass;
};

// GoogleTest finds this function by its name and the parameter's namespace, and uses it to
// describe a failing case. Without it the struct would be printed as raw bytes.
void PrintTo(const EffectOptions& o, std::ostream* os) {
    *os << o.key << " (keep " << o.keep << ", every " << o.delay << " s, " << o.perPass << " a pass)";
}

// The fixture already derives from testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would add a second Test base.
class EffectOptionsTest : public bistro_test::AudioFixture, public ::testing::WithParamInterface<EffectOptions> {};

// Traces three passes from seven idle effects. Button (keep 2, 5 a pass) goes 7, 2, 2, 2;
// Customer_1 (keep 0, 2 a pass) goes 7, 5, 3, 1; Grass (keep 0, 3 a pass) goes 7, 4, 1, 0.
TEST_P(EffectOptionsTest, IdleEffectsAreTrimmedByTheirOptions) {
    const EffectOptions& o = GetParam();
    Load(3);
    const int n = 7;
    // All seven start in the same frame with the same clip, so they end together and share one
    // trimming clock.
    for (int i = 0; i < n; ++i) Audio()->PlaySFX(o.key);
    ASSERT_EQ(Pool().SpawnedCount(o.key), n);
    ASSERT_TRUE(StepUntilReturned(o.key));
    ASSERT_EQ(Pool().IdleCount(o.key), n);
    int expected = n;
    for (int pass = 1; pass <= 3; ++pass) {
        // Looks half a second before the pass is due and one frame after it. Each round thus lasts
        // one frame longer than the delay, and three frames of drift stay far inside the half
        // second.
        StepSeconds(static_cast<float>(o.delay) - 0.5f);
        EXPECT_EQ(Pool().IdleCount(o.key), expected) << o.key << " before pass " << pass;
        StepSeconds(0.5f + kFrame);
        // The last pass may remove fewer than perPass, since the count never drops below keep.
        expected = std::max(o.keep, expected - o.perPass);
        EXPECT_EQ(Pool().IdleCount(o.key), expected) << o.key << " after pass " << pass;
    }
}

// The keys double as test names, so each may appear only once. They must also be among the effects
// the level registers, as the test adds none itself.
INSTANTIATE_TEST_SUITE_P(LevelEffects, EffectOptionsTest,
                         ::testing::Values(EffectOptions{"Button", 2, 30, 5}, EffectOptions{"Door", 2, 30, 5},
                                           EffectOptions{"Customer_1", 0, 15, 2}, EffectOptions{"Ding", 3, 30, 5},
                                           EffectOptions{"Grass", 0, 10, 3}, EffectOptions{"CollectItem", 0, 30, 2},
                                           EffectOptions{"Mouse", 0, 30, 2}),
                         [](const auto& info) { return info.param.key; });

TEST_F(GameAudioManagerTest, AudioPrefabsNeverGetALimit) {
    Load(3);
    // DrawPoint is not registered by the level on loading, so the options given here are the ones
    // in force.
    Audio()->AddAudioPrefab(AudioConstant::DrawPoint_Path, 0, true, 0, 10, 3, 5);
    for (int i = 0; i < 8; ++i) Audio()->PlaySFX(AudioConstant::DrawPoint);
    // Eight plays in one frame give eight objects: none is refused, and none that is still playing
    // is taken over.
    EXPECT_EQ(Pool().SpawnedCount(AudioConstant::DrawPoint), 8);
}

TEST_F(GameAudioManagerTest, AnEffectPlaysOnlyWithTheSwitchOn) {
    Load(1);
    Core().IsOpenSFX = false;
    Audio()->PlaySFX(AudioConstant::Button);
    // The total counts idle objects too, so 0 means that the pool wasn't even asked to make one.
    EXPECT_EQ(Pool().TotalCount(AudioConstant::Button), 0);
    EXPECT_EQ(Sound().playingCount(), 0);

    Core().IsOpenSFX = true;
    Audio()->PlaySFX(AudioConstant::Button);
    EXPECT_EQ(Pool().SpawnedCount(AudioConstant::Button), 1);
    EXPECT_EQ(Sound().playingCount(), 1);
}

TEST_F(GameAudioManagerTest, AnEndedEffectGoesBackOnTheFrameAfterItsEndIsSeen) {
    // Runs at normal speed and with time stopped: sounds play on while the game is paused, so
    // seeing their end must not depend on scaled time.
    for (float scale : {1.0f, 0.0f}) {
        Load(1);
        engine::Time::SetTimeScale(scale);
        Audio()->PlaySFX(AudioConstant::Button);
        // The hub has no music objects and the scene was just loaded, so the first child is the
        // effect played above.
        engine::SceneObject* effect = Audio()->sceneObject()->GetChild(0);
        auto* source = effect->GetComponent<engine::AudioSource>();
        auto* common = effect->GetComponent<CommonAudioSource>();
        EXPECT_EQ(common->audioState, AudioState::Playing);
        // Gives up after 600 frames, about 10 s, so a sound that never ends fails the assertion
        // below instead of hanging the run.
        int guard = 0;
        while (source->isPlaying() && guard++ < 600) Step();
        ASSERT_FALSE(source->isPlaying());
        Step();  // this frame sees the end
        EXPECT_EQ(common->audioState, AudioState::End) << "time scale " << scale;
        EXPECT_TRUE(Pool().IsSpawned(effect)) << "time scale " << scale;
        Step();  // and this one returns it
        EXPECT_FALSE(Pool().IsSpawned(effect)) << "time scale " << scale;
        // The state is reset on return, so the next play from the pool doesn't start out as ended.
        EXPECT_EQ(common->audioState, AudioState::Init);
        EXPECT_FALSE(effect->activeSelf());
        // The time scale is global and would otherwise carry over into whatever runs next.
        engine::Time::SetTimeScale(1);
    }
}

TEST_F(GameAudioManagerTest, AReturnedEffectIsReusedAndPlaysAgain) {
    Load(1);
    Audio()->PlaySFX(AudioConstant::Button);
    ASSERT_TRUE(StepUntilReturned(AudioConstant::Button));
    Audio()->PlaySFX(AudioConstant::Button);
    // A total of 1 after two plays shows that the first object was used again; the playing count
    // shows that its source really restarted.
    EXPECT_EQ(Pool().TotalCount(AudioConstant::Button), 1);
    EXPECT_EQ(Sound().playingCount(), 1);
}

TEST_F(GameAudioManagerTest, MusicIsMutedNotStoppedAndPlaysOnFromWhereItWas) {
    Load(3);
    GameAudioManager& a = *Audio();
    a.PlayMusic(AudioConstant::OperationBGM);
    StepSeconds(1.0f);
    a.VoiceAudiocSource(AudioConstant::OperationBGM, false);
    EXPECT_TRUE(a.GetMusic(AudioConstant::OperationBGM)->mute);
    EXPECT_TRUE(a.IsMusicPlaying(AudioConstant::OperationBGM));
    StepSeconds(1.0f);
    a.VoiceAudiocSource(AudioConstant::OperationBGM, true);
    EXPECT_FALSE(a.GetMusic(AudioConstant::OperationBGM)->mute);
    // One second heard and one muted make about 2 s, so the music ran on while it was muted.
    EXPECT_GT(a.GetMusic(AudioConstant::OperationBGM)->time(), 1.9f);

    a.PlayAudioWithoutSwitch(AudioConstant::OperationBGM);  // already playing: not restarted
    EXPECT_GT(a.GetMusic(AudioConstant::OperationBGM)->time(), 1.9f);
    a.PlayMusic(AudioConstant::OperationBGM);  // from its start
    EXPECT_LT(a.GetMusic(AudioConstant::OperationBGM)->time(), 0.05f);
}

// There is no "Fever" music until CreatMusicObj makes it, so each call here takes the path of a
// name that isn't found.
TEST_F(GameAudioManagerTest, UnknownMusicNamesDoNothing) {
    Load(3);
    GameAudioManager& a = *Audio();
    EXPECT_EQ(a.GetMusic("Fever"), nullptr);
    EXPECT_FALSE(a.IsMusicPlaying("Fever"));
    a.PlayMusic("Fever");
    a.VoiceAudiocSource("Fever", false);
    a.PlayAudioWithoutSwitch("Fever");
    a.StopAndRemoveMusic("Fever");
    EXPECT_EQ(Sound().playingCount(), 0);
}

TEST_F(GameAudioManagerTest, FeverMusicComesAndGoes) {
    Load(3);
    GameAudioManager& a = *Audio();
    engine::AudioSource* fever = a.CreatMusicObj(AudioConstant::Fever_Path, true);
    ASSERT_NE(fever, nullptr);
    EXPECT_EQ(fever->sceneObject()->name(), "Fever");
    // The name to ask for is the one the object got, not the path it was made from.
    EXPECT_EQ(a.GetMusic("Fever"), fever);
    // Asking again while it exists gives the same source, not a second tune.
    EXPECT_EQ(a.CreatMusicObj(AudioConstant::Fever_Path, true), fever);
    EXPECT_EQ(a.sceneObject()->FindDeep("Fever"), fever->sceneObject());
    // Counts the direct children, because FindDeep gives back a single object and would not reveal
    // a twin.
    int fevers = 0;
    for (int i = 0; i < a.sceneObject()->childCount(); ++i)
        if (a.sceneObject()->GetChild(i)->name() == "Fever") ++fevers;
    EXPECT_EQ(fevers, 1);

    a.PlayMusic("Fever");
    EXPECT_TRUE(a.IsMusicPlaying("Fever"));
    // Taken while the source still exists; after the removal the fever pointer must not be used,
    // and the Ref tells whether the object is gone.
    engine::Ref<engine::SceneObject> obj(fever->sceneObject());
    a.StopAndRemoveMusic("Fever");
    // The name is forgotten at once, while the object itself is only expected to be gone after the
    // next frame.
    EXPECT_EQ(a.GetMusic("Fever"), nullptr);
    Step();
    EXPECT_FALSE(obj) << "the fever music's object stays";
    EXPECT_EQ(Sound().playingCount(), 0);
}

TEST_F(GameAudioManagerTest, StopAllSfxLeavesTheLevelMusicPlaying) {
    Load(3);
    GameAudioManager& a = *Audio();
    a.PlayMusic(AudioConstant::BG_Open);
    a.PlayMusic(AudioConstant::OperationBGM);
    // Fever has to be created before it can be played, unlike the two tunes that come with the
    // level.
    a.CreatMusicObj(AudioConstant::Fever_Path, true);
    a.PlayMusic(AudioConstant::Fever);
    a.PlaySFX(AudioConstant::Ding);
    a.PlaySFX(AudioConstant::Gold);
    Step();
    a.StopAllSFX();
    EXPECT_TRUE(a.IsMusicPlaying(AudioConstant::BG_Open));
    EXPECT_TRUE(a.IsMusicPlaying(AudioConstant::OperationBGM));
    EXPECT_FALSE(a.IsMusicPlaying(AudioConstant::Fever));
    // Five sounds were started. Ding, Gold and the fever music are stopped, which leaves the two
    // level tunes.
    EXPECT_EQ(Sound().playingCount(), 2);
    // The stopped effects go back to the pool.
    EXPECT_TRUE(StepUntilReturned(AudioConstant::Ding));
    EXPECT_TRUE(StepUntilReturned(AudioConstant::Gold));
}

TEST_F(GameAudioManagerTest, ASecondManagerInTheSceneRegistersNothing) {
    Load(1);
    GameAudioManager* first = Audio();
    engine::SceneObject* second = app().resources().Instantiate("prefabs/Audio/GameAudioManager");
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(Audio(), first);
    // Asks the second object's own pool, since Pool() would lead to the first manager's.
    EXPECT_FALSE(second->GetComponent<engine::ObjectPool>()->HasTemplate(AudioConstant::Button));
    // The next scene's manager takes over once this scene is gone.
    Load(3);
    ASSERT_NE(Audio(), nullptr);
    EXPECT_NE(Audio(), first);
    // Gold is not one of the hub's six effects, so finding it shows that the new manager
    // registered the level's set.
    EXPECT_TRUE(Pool().HasTemplate(AudioConstant::Gold));
}

}  // namespace
