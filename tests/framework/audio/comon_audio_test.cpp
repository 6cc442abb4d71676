// The menu music player: one for the whole run, playing in the title and hub, stopped in the
// loading and level scenes, muted rather than stopped by the music switch.
#include <gtest/gtest.h>

#include "audio_test_fixture.h"
#include "engine/audio/audio_source.h"
#include "framework/audio/audio_constant.h"
#include "framework/audio/comon_audio.h"

namespace {

using bistro::AudioConstant;
using bistro::ComonAudio;

class ComonAudioTest : public bistro_test::AudioFixture {
protected:
    // The start-up loader's step: the player is made only when none exists.
    ComonAudio* MakePlayer() {
        // Goes by the static instance, so a second call hands back the same player.
        if (!ComonAudio::instance) app().resources().Instantiate(AudioConstant::MainBGM_Path);
        return ComonAudio::instance.get();
    }
    // Dereferences the instance, so call MakePlayer first.
    engine::AudioSource& Music() { return *ComonAudio::instance->audioSource; }
};

TEST_F(ComonAudioTest, StartsPlayingTheMenuMusicInTheTitle) {
    Load(0);
    ComonAudio* player = MakePlayer();
    ASSERT_NE(player, nullptr);
    EXPECT_TRUE(Music().isPlaying());
    EXPECT_TRUE(Music().loop);
    ASSERT_TRUE(Music().clip);
    EXPECT_EQ(Music().clip->name, "MainBGM");
    EXPECT_FALSE(Music().mute);
}

TEST_F(ComonAudioTest, ASecondPlayerGoesAwayWithoutASound) {
    Load(0);
    ComonAudio* first = MakePlayer();
    StepSeconds(0.5f);
    // The Ref turns false once the object is destroyed, which a bare pointer couldn't show.
    engine::Ref<engine::SceneObject> second(app().resources().Instantiate(AudioConstant::MainBGM_Path));
    // Checked before any Step: the second player must not sound even for the frame in which it
    // still exists.
    EXPECT_EQ(Sound().playingCount(), 1) << "the second player started its music";
    Step();
    EXPECT_FALSE(second);
    EXPECT_EQ(ComonAudio::instance.get(), first);
    EXPECT_EQ(Sound().playingCount(), 1);
    // The first player has run for 0.5 s; a restart would have put the time near 0.
    EXPECT_GT(Music().time(), 0.4f) << "the first player's music was restarted";
}

TEST_F(ComonAudioTest, KeptAcrossScenesAndSilentInTheLoadingAndLevelScenes) {
    Load(0);
    ComonAudio* player = MakePlayer();
    StepSeconds(1.0f);
    // The scene change is done when Load returns, so the checks need no Step.
    Load(1);
    ASSERT_EQ(ComonAudio::instance.get(), player);
    EXPECT_TRUE(Music().isPlaying());
    EXPECT_GT(Music().time(), 0.9f) << "the hub restarted music that was already playing";
    Load(2);
    EXPECT_FALSE(Music().isPlaying());
    Load(3);
    EXPECT_FALSE(Music().isPlaying());
    EXPECT_EQ(ComonAudio::instance.get(), player);
    // A second passes in the level scene, so music that had merely paused, or had run on unheard,
    // would show a time well above 0.05 in the hub.
    StepSeconds(1.0f);
    Load(1);
    EXPECT_TRUE(Music().isPlaying());
    EXPECT_LT(Music().time(), 0.05f) << "a stopped player starts its music from the beginning";
}

// Even with the switch off the music starts, only muted, so its time keeps running and unmuting
// joins it at about 2 s.
TEST_F(ComonAudioTest, TheMusicSwitchMutesAndUnmutesWhereTheMusicIs) {
    Core().IsOpenMusic = false;
    Load(1);
    ComonAudio* player = MakePlayer();
    EXPECT_TRUE(Music().isPlaying());
    EXPECT_TRUE(Music().mute);
    StepSeconds(2.0f);
    Core().IsOpenMusic = true;
    // CheckCrtScenePlay brings the mute in line with the switch; CheckPlay below does the same for
    // a scene given by number.
    player->CheckCrtScenePlay();
    EXPECT_FALSE(Music().mute);
    EXPECT_GT(Music().time(), 1.9f);
    Core().IsOpenMusic = false;
    player->CheckPlay(1);
    EXPECT_TRUE(Music().mute);
    EXPECT_TRUE(Music().isPlaying());
}

// The hub stays loaded throughout, so it is the argument that decides: 0 and 1 play, 2 and 3 stop.
TEST_F(ComonAudioTest, CheckPlayFollowsTheRequestedScene) {
    Load(1);
    ComonAudio* player = MakePlayer();
    player->CheckPlay(3);
    EXPECT_FALSE(Music().isPlaying());
    player->CheckPlay(1);
    EXPECT_TRUE(Music().isPlaying());
    player->CheckPlay(2);
    EXPECT_FALSE(Music().isPlaying());
    player->CheckPlay(0);
    EXPECT_TRUE(Music().isPlaying());
}

}  // namespace
