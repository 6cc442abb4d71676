// SDL_mixer sound output on SDL's dummy audio driver (it plays into nothing, at the real pace).
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/draw_list.h"
#include "engine/core/log.h"
#include "engine/sdl/sdl_audio_output.h"
#include "engine/sdl/sdl_backend.h"
#include "support/headless_fixture.h"

namespace {

// Appends the lowest bytes of v, least significant first, as WAV files need whatever the machine's
// own byte order. For example 22050, which is 0x5622, in 4 bytes becomes 22 56 00 00.
void Put(std::vector<char>& out, uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

// A mono 16-bit PCM sine tone.
void WriteWav(const std::string& path, float seconds) {
    const uint32_t rate = 22050;
    // The fraction is cut off: 0.05 s at 22050 samples a second is 1102.5, so 1102 samples.
    const auto samples = static_cast<uint32_t>(seconds * static_cast<float>(rate));
    std::vector<char> d;
    d.insert(d.end(), {'R', 'I', 'F', 'F'});
    // The RIFF size counts what follows this field: 36 bytes of headers plus two bytes a sample,
    // so 2240 for 1102 samples.
    Put(d, 36 + samples * 2, 4);
    d.insert(d.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    Put(d, 16, 4);
    Put(d, 1, 2);  // PCM
    Put(d, 1, 2);  // mono
    Put(d, rate, 4);
    // Bytes per second, then bytes per sample frame and bits per sample; all three follow from
    // mono 16-bit sound and must change together with it.
    Put(d, rate * 2, 4);
    Put(d, 2, 2);
    Put(d, 16, 2);
    d.insert(d.end(), {'d', 'a', 't', 'a'});
    Put(d, samples * 2, 4);
    for (uint32_t i = 0; i < samples; ++i) {
        auto s = static_cast<int16_t>(std::sin(static_cast<float>(i) * 0.1f) * 8000);
        // Going through uint16_t keeps the bit pattern of a negative sample, so -2 is written as
        // FE FF.
        Put(d, static_cast<uint16_t>(s), 2);
    }
    // The temporary stream closes at the end of this statement, so the file is complete before a
    // test loads it.
    std::ofstream(path, std::ios::binary).write(d.data(), static_cast<std::streamsize>(d.size()));
}

class SdlAudioOutputTest : public ::testing::Test {
protected:
    // The driver has to be chosen before Open, because SDL reads the variable when its audio
    // starts. The 5 s clip outlasts the quick checks, so a voice on it stops because a test
    // stopped it; the short one is there to run out.
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        std::string why;
        out_ = engine::SdlAudioOutput::Open(&why);
        ASSERT_TRUE(out_) << why;
        WriteWav(dir_.File("long.wav"), 5.0f);
        WriteWav(dir_.File("blip.wav"), 0.05f);
    }
    // Closes the output explicitly, since a second one is refused while the first is open and the
    // next test opens its own.
    void TearDown() override {
        out_.reset();
        unsetenv("SDL_AUDIODRIVER");
    }
    bistro_test::TempDir dir_;
    std::unique_ptr<engine::SdlAudioOutput> out_;
};

TEST_F(SdlAudioOutputTest, PlayPauseResumeStop) {
    const int clip = out_->LoadClip(dir_.File("long.wav"));
    ASSERT_GT(clip, 0);
    const int voice = out_->Play(clip, 0.5f, false);
    ASSERT_GT(voice, 0);
    EXPECT_TRUE(out_->IsPlaying(voice));
    out_->Pause(voice);
    EXPECT_TRUE(out_->IsPlaying(voice)) << "a paused voice still counts as playing";
    out_->Resume(voice);
    out_->SetVolume(voice, 0.2f);
    EXPECT_TRUE(out_->IsPlaying(voice));
    out_->Stop(voice);
    EXPECT_FALSE(out_->IsPlaying(voice));
    // Harmless on an ended voice.
    out_->Stop(voice);
    out_->Pause(voice);
    out_->SetVolume(voice, 1);
    EXPECT_FALSE(out_->IsPlaying(voice));
}

TEST_F(SdlAudioOutputTest, VoiceIdsAreNeverReusedEvenWhenChannelsAre) {
    const int clip = out_->LoadClip(dir_.File("long.wav"));
    ASSERT_GT(clip, 0);
    std::vector<int> voices;
    // More voices than the first channel allocation, each stopped so its channel frees up.
    for (int i = 0; i < 80; ++i) {
        int v = out_->Play(clip, 1, false);
        ASSERT_GT(v, 0);
        for (int old : voices) ASSERT_NE(old, v);
        voices.push_back(v);
        if (i % 2 == 0) out_->Stop(v);
    }
    // Stopping an old voice must not stop the newer one that got its channel.
    const int a = out_->Play(clip, 1, true);
    out_->Stop(a);
    const int b = out_->Play(clip, 1, true);
    out_->Stop(a);
    EXPECT_TRUE(out_->IsPlaying(b));
}

TEST_F(SdlAudioOutputTest, ShortClipEndsByItself) {
    const int clip = out_->LoadClip(dir_.File("blip.wav"));
    ASSERT_GT(clip, 0);
    const int voice = out_->Play(clip, 1, false);
    // The loop polls for at least 5 s in all, a hundred times the clip's length, and leaves as
    // soon as the voice ends.
    ASSERT_GT(voice, 0);
    // The dummy driver consumes sound at the real pace: a 50 ms clip ends well within the limit.
    for (int i = 0; i < 500 && out_->IsPlaying(voice); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_FALSE(out_->IsPlaying(voice));
}

TEST_F(SdlAudioOutputTest, UnloadingAClipStopsItsVoices) {
    const int clip = out_->LoadClip(dir_.File("long.wav"));
    // Looped, so the voice cannot run out by itself and the unload must be what ends it. The old
    // clip number then no longer plays and answers 0.
    const int voice = out_->Play(clip, 1, true);
    ASSERT_TRUE(out_->IsPlaying(voice));
    out_->UnloadClip(clip);
    EXPECT_FALSE(out_->IsPlaying(voice));
    EXPECT_EQ(out_->Play(clip, 1, false), 0);
}

// Zero is the failure answer for clips and voices alike, so real numbers start above it and
// passing a failed result on to Play or IsPlaying does no more than fail again.
TEST_F(SdlAudioOutputTest, BadFilesAndUnknownClipsAnswerZero) {
    std::ofstream(dir_.File("broken.wav")) << "RIFF but not really";
    EXPECT_EQ(out_->LoadClip(dir_.File("broken.wav")), 0);
    EXPECT_EQ(out_->LoadClip(dir_.File("missing.ogg")), 0);
    EXPECT_EQ(out_->Play(0, 1, false), 0);
    EXPECT_EQ(out_->Play(12345, 1, false), 0);
    EXPECT_FALSE(out_->IsPlaying(0));
}

// The fixture already holds an output, so this Open must return nothing and give the reason.
TEST_F(SdlAudioOutputTest, OnlyOneOutputAtATime) {
    std::string why;
    EXPECT_FALSE(engine::SdlAudioOutput::Open(&why));
    EXPECT_NE(why.find("already"), std::string::npos);
}

TEST(SdlBackendAudio, NoSoundDeviceMeansSilenceWithOneWarning) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    // Empties the log first, so that the count below covers this backend's start alone.
    engine::Log::Clear();
    engine::SdlOptions options;
    options.offscreen = true;
    options.audio = true;
    std::string why;
    auto b = engine::SdlBackend::Create(options, &why);
    // Restored before the first assertion, which may leave the test early, so that later tests
    // don't inherit the bad driver name.
    unsetenv("SDL_AUDIODRIVER");
    ASSERT_TRUE(b) << why;
    // The backend itself is still created; a null Audio is how it tells that there is no sound.
    EXPECT_EQ(b->Audio(), nullptr);
    int warnings = 0;
    for (const auto& e : engine::Log::Entries())
        if (e.level == engine::LogLevel::Warning && e.text.find("silently") != std::string::npos) ++warnings;
    EXPECT_EQ(warnings, 1);
}

TEST(SdlBackendAudio, BackendOffersItsSoundOutput) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    engine::SdlOptions options;
    options.offscreen = true;
    options.audio = true;
    std::string why;
    auto b = engine::SdlBackend::Create(options, &why);
    unsetenv("SDL_AUDIODRIVER");
    ASSERT_TRUE(b) << why;
    EXPECT_NE(b->Audio(), nullptr);
}

// Follows the order of a real loop, poll then present. Neither the first poll nor the first
// Present opens the device; the poll that begins the second frame does.
TEST(SdlBackendAudio, AskedToWaitTheSoundDeviceOpensOnTheFrameAfterTheFirstShown) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    engine::SdlOptions options;
    options.offscreen = true;
    options.audio = true;
    options.audioAfterFirstFrame = true;
    std::string why;
    auto b = engine::SdlBackend::Create(options, &why);
    ASSERT_TRUE(b) << why;
    std::vector<engine::InputEvent> events;
    b->PollEvents(events);
    EXPECT_EQ(b->Audio(), nullptr);
    engine::DrawList frame;
    frame.screenSize = b->ScreenSize();
    b->Present(frame);
    EXPECT_EQ(b->Audio(), nullptr);
    b->PollEvents(events);
    // Cleared only now, since the device is opened in the poll just above and needs the dummy
    // driver until then.
    unsetenv("SDL_AUDIODRIVER");
    EXPECT_NE(b->Audio(), nullptr);
}

}  // namespace
