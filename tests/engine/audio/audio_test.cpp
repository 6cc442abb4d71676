/*
 * Checks audio sources against three set-ups: no sound device, a device present from the start,
 * and one that opens while sounds are already running. In each, the engine's own clock moves a
 * sound on by real frame time and decides when it is over, and the device, if there is one, is
 * told to follow. FakeOutput stands in for the device and keeps what it was told in maps that the
 * tests read. Times follow from frames of 1/60 s.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>

#include "engine/audio/audio.h"
#include "engine/audio/audio_output.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/resources/resources.h"
#include "engine/resources/test_resources.h"
#include "engine/time/time.h"

namespace {
using namespace engine;

class AudioTest : public bistro_test::ResourceFixture {
protected:
    AudioSource* MakeSource(const std::string& name, AudioClipPtr clip, bool loop = false) {
        AudioSource* s = Make(name)->AddComponent<AudioSource>();
        // Switched off so that a sound starts only when a test asks for it.
        s->playOnAwake = false;
        s->clip = std::move(clip);
        s->loop = loop;
        return s;
    }
};

TEST_F(AudioTest, HeadlessSoundEndsAfterItsLengthOnRealTimeEvenWhilePaused) {
    AudioClipPtr beep = app().resources().LoadAudioClip("Test/Beep");
    ASSERT_NE(beep, nullptr);
    AudioSource* s = MakeSource("Button", beep);
    // Time scale 0 shows that sounds run on real time: 29 frames still bring the clock to 29/60 s.
    Time::SetTimeScale(0);
    s->Play();
    EXPECT_TRUE(s->isPlaying());
    Step(29);
    EXPECT_TRUE(s->isPlaying());
    EXPECT_NEAR(s->time(), 29.0f / 60, 1e-5);
    Step();  // 30 frames of 1/60 s: the 0.5 s clip is over
    EXPECT_FALSE(s->isPlaying());
    EXPECT_FALSE(app().audio().hasOutput());
}

TEST_F(AudioTest, LoopingSoundWrapsAndPlaysOn) {
    AudioSource* s = MakeSource("Music", AudioClip::Make("OperationBGM", 0.5f), true);
    s->Play();
    // 45 frames are 0.75 s; less one full cycle of 0.5 s, the position is 0.25 s.
    Step(45);
    EXPECT_TRUE(s->isPlaying());
    EXPECT_NEAR(s->time(), 0.25f, 1e-4);
    s->loop = false;  // the change reaches the voice; it ends at the end of this cycle
    // 15 more frames are the 0.25 s left in the cycle, so the sound ends exactly where it would
    // have wrapped.
    Step(15);
    EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioTest, MuteKeepsTheSoundGoingAndStopRestartsFromTheBeginning) {
    AudioSource* s = MakeSource("Music", AudioClip::Make("Open", 2), true);
    s->Play();
    Step(30);
    s->mute = true;
    Step(30);
    EXPECT_TRUE(s->isPlaying());
    s->mute = false;
    // Muted frames count as well: 30 + 30 frames make 1 s of the 2 s clip.
    EXPECT_NEAR(s->time(), 1.0f, 1e-4);  // unmuted where it had got to
    s->Stop();
    EXPECT_FALSE(s->isPlaying());
    s->Play();
    Step();
    EXPECT_NEAR(s->time(), 1.0f / 60, 1e-5);
}

TEST_F(AudioTest, PauseHoldsThePlace) {
    AudioSource* s = MakeSource("Voice", AudioClip::Make("Voice", 1));
    s->Play();
    Step(30);
    s->Pause();
    // A whole second passes, twice what is left of the clip, so a pause that failed to hold would
    // end the sound. A paused source still counts as playing.
    Step(60);
    EXPECT_TRUE(s->isPlaying());
    EXPECT_TRUE(s->isPaused());
    EXPECT_NEAR(s->time(), 0.5f, 1e-4);
    s->UnPause();
    // 29 frames take the position from 30/60 to 59/60, one short of the end; the next two go past
    // it.
    Step(29);
    EXPECT_TRUE(s->isPlaying());
    Step(2);
    EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioTest, OneShotsCountAsPlayingAndStopWithTheSource) {
    AudioSource* s = MakeSource("Fx", AudioClip::Make("Ding", 0.2f));
    s->PlayOneShot(AudioClip::Make("Gold", 1));
    // Without an argument the source's own clip is used, here the 0.2 s one.
    s->PlayOneShot();
    EXPECT_TRUE(s->isPlaying());
    EXPECT_EQ(app().audio().playingCount(), 2);
    // 20 frames are about 0.33 s: the 0.2 s sound is over and the 1 s one is still running.
    Step(20);
    EXPECT_TRUE(s->isPlaying());  // the longer one
    EXPECT_EQ(app().audio().playingCount(), 1);
    s->Stop();
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(app().audio().playingCount(), 0);
}

TEST_F(AudioTest, PlayOnAwakePlaysAtEachActivationAndSwitchingOffStops) {
    SceneObject* o = Make("Sfx");
    // The object is inactive while the component is added, so the clip is in place before the
    // first activation looks for it.
    o->SetActive(false);
    AudioSource* s = o->AddComponent<AudioSource>();
    s->clip = AudioClip::Make("Door", 1);
    o->SetActive(true);
    EXPECT_TRUE(s->isPlaying());
    o->SetActive(false);
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(app().audio().playingCount(), 0);
    MakeSource("NoClip", nullptr)->Play();
    EXPECT_TRUE(Log::Contains("Play without a clip"));
}

TEST_F(AudioTest, DestroyingTheSourceStopsItsSound) {
    AudioSource* s = MakeSource("Fx", AudioClip::Make("Ding", 3));
    s->Play();
    Destroy(s->sceneObject());
    // Destroy only queues the object; the sound is gone once the frame has run.
    Step();
    EXPECT_EQ(app().audio().playingCount(), 0);
}

// A sound device that records what it is told.
class FakeOutput : public AudioOutput {
public:
    struct Voice {
        int clip;
        float volume;
        bool loop;
        // Nothing here ends a voice by time. It stays true until Stop is called or a test clears
        // it, so a voice that has ended shows that the engine stopped it.
        bool playing = true;
        bool paused = false;
    };
    // 0 reports a failed load, which any path containing "Broken" triggers. Real handles start at
    // 1 because the counter is raised before use.
    int LoadClip(const std::string& file) override {
        if (file.find("Broken") != std::string::npos) return 0;
        files[++nextClip] = file;
        return nextClip;
    }
    void UnloadClip(int clip) override { files.erase(clip); }
    int Play(int clip, float volume, bool loop) override {
        voices[++nextVoice] = {clip, volume, loop};
        return nextVoice;
    }
    void Stop(int v) override { voices[v].playing = false; }
    void Pause(int v) override { voices[v].paused = true; }
    void Resume(int v) override { voices[v].paused = false; }
    void SetVolume(int v, float volume) override { voices[v].volume = volume; }
    // Uses find because operator[] is not available on a const map; an unknown voice counts as not
    // playing.
    bool IsPlaying(int v) const override {
        auto it = voices.find(v);
        return it != voices.end() && it->second.playing;
    }
    // Unloading erases an entry here, whereas stopped voices stay in the map below, so
    // voices.size() counts every Play ever made.
    std::map<int, std::string> files;
    std::map<int, Voice> voices;
    int nextClip = 0, nextVoice = 0;
};

class AudioDeviceTest : public AudioTest {
protected:
    class Backend : public HeadlessBackend {
    public:
        AudioOutput* Audio() override { return &out; }
        FakeOutput out;
    };
    void SetUp() override {
        AudioTest::SetUp();
        auto b = std::make_unique<Backend>();
        // Taken before the move; the object keeps its address when ownership passes on, so the
        // pointer holds as long as app_ lives.
        device = &b->out;
        // Destroys the base fixture's application first; assigning directly would build the new
        // one while the old was still alive.
        app_.reset();
        app_ = std::make_unique<Application>(MakeConfig(), std::move(b));
    }
    FakeOutput* device = nullptr;
};

TEST_F(AudioDeviceTest, TheDevicePlaysWhatTheClockTimesWithMasterVolumeApplied) {
    AudioClipPtr beep = app().resources().LoadAudioClip("Test/Beep");
    AudioSource* s = MakeSource("Button", beep);
    s->volume = 0.5f;
    app().audio().SetMasterVolume(0.8f);
    s->Play();
    ASSERT_EQ(device->voices.size(), 1u);
    // References into a std::map stay valid when entries are added, so v still means the first
    // voice after the second Play below.
    FakeOutput::Voice& v = device->voices.begin()->second;
    EXPECT_EQ(device->files.begin()->second, beep->filePath);
    // Source volume times master volume: 0.5 * 0.8 = 0.4.
    EXPECT_FLOAT_EQ(v.volume, 0.4f);
    s->mute = true;
    Step();
    EXPECT_FLOAT_EQ(v.volume, 0);
    EXPECT_TRUE(v.playing);
    s->mute = false;
    app().audio().SetMasterMute(true);
    Step();
    EXPECT_FLOAT_EQ(v.volume, 0);
    app().audio().SetMasterMute(false);
    // Lifting the master mute reaches the device at once, without a Step in between.
    EXPECT_FLOAT_EQ(v.volume, 0.4f);
    Step(30);
    EXPECT_FALSE(s->isPlaying());
    EXPECT_FALSE(v.playing);  // the clock's end stops the device's voice too
    // Clips are loaded into the device once.
    s->Play();
    // The second Play makes a new voice but reuses the clip already loaded.
    EXPECT_EQ(device->files.size(), 1u);
}

TEST_F(AudioDeviceTest, AVoiceTheDeviceDropsEndsAndAClipItCannotLoadStillKeepsTime) {
    AudioSource* music = MakeSource("Music", app().resources().LoadAudioClip("Test/Beep"), true);
    music->Play();
    Step(2);
    ASSERT_EQ(device->voices.size(), 1u);
    // The engine asks the device about its voices each frame, so even a looping source ends once
    // its voice is reported dead.
    device->voices.begin()->second.playing = false;  // e.g. the device was lost
    Step();
    EXPECT_FALSE(music->isPlaying());

    // A valid sound is copied under a "Broken" path: the engine can read its 0.5 s length, but
    // FakeOutput refuses to load it.
    std::ifstream in(resourceDir() + "/sounds/Test/Beep.wav", std::ios::binary);
    WriteResource("sounds/Broken/Beep.wav", std::string(std::istreambuf_iterator<char>(in), {}));
    AudioSource* fx = MakeSource("Fx", app().resources().LoadAudioClip("Broken/Beep"));
    fx->Play();
    // The one voice counted is the music's, which stays in the map after it has ended.
    EXPECT_EQ(device->voices.size(), 1u);  // nothing reached the device
    EXPECT_TRUE(fx->isPlaying());
    Step(29);
    EXPECT_TRUE(fx->isPlaying());
    Step();
    EXPECT_FALSE(fx->isPlaying());
}

// A device that opens only after the game has started, as the window's does after its first frame.
class LateDeviceTest : public AudioTest {
protected:
    class Backend : public HeadlessBackend {
    public:
        // Null means there is no device yet; the engine has to ask again later to notice that it
        // has opened.
        AudioOutput* Audio() override { return open ? &out : nullptr; }
        FakeOutput out;
        bool open = false;
    };
    void SetUp() override {
        AudioTest::SetUp();
        auto b = std::make_unique<Backend>();
        backend = b.get();
        app_.reset();
        app_ = std::make_unique<Application>(MakeConfig(), std::move(b));
    }
    // Points into the backend owned by app_. In these tests the name hides the inherited backend()
    // accessor.
    Backend* backend = nullptr;
};

TEST_F(LateDeviceTest, SoundsStartedBeforeTheDeviceOpensReachItWithTheirLoopAndPause) {
    AudioClipPtr beep = app().resources().LoadAudioClip("Test/Beep");
    AudioSource* music = MakeSource("Music", beep, true);
    AudioSource* held = MakeSource("Held", beep, true);
    AudioSource* blip = MakeSource("Blip", beep);
    music->volume = 0.5f;
    music->Play();
    held->Play();
    held->Pause();
    blip->Play();
    Step(40);  // the 0.5 s blip is over before the device opens
    EXPECT_FALSE(blip->isPlaying());
    EXPECT_TRUE(backend->out.voices.empty());

    backend->open = true;
    Step();
    // Music and Held only: Blip ended on the clock and must not be played late.
    ASSERT_EQ(backend->out.voices.size(), 2u);
    // Voice numbers follow the order in which the sounds are handed over, so Music is 1 and Held
    // is 2.
    const FakeOutput::Voice& m = backend->out.voices.at(1);
    EXPECT_TRUE(m.loop);
    EXPECT_FLOAT_EQ(m.volume, 0.5f);
    EXPECT_FALSE(m.paused);
    EXPECT_TRUE(backend->out.voices.at(2).paused);
    EXPECT_EQ(backend->out.files.size(), 1u);  // one file, loaded once
    // From now on the device follows the voices as usual.
    music->Stop();
    // Stop and UnPause reach the device immediately, with no Step needed.
    EXPECT_FALSE(backend->out.voices.at(1).playing);
    held->UnPause();
    EXPECT_FALSE(backend->out.voices.at(2).paused);
}

}  // namespace
