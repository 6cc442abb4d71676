// Sound playback for the whole engine: voices with their own clock, so a sound's play and stop
// timing is the same with a sound device and without one (tests, headless runs). Owned by the
// Application; updated once per frame after drawing.
//
// A voice's clock runs on unscaled time (sounds end while the game is paused), from the first
// update after it started: a 0.5 s clip started during frame N is playing through the update of the
// frame whose summed frame times reach 0.5 s, and reads as stopped after it. A looping voice wraps.
// A paused voice keeps its place. The master volume and mute multiply every voice's volume.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace engine {

class Application;
class AudioOutput;

class AudioSystem {
public:
    explicit AudioSystem(Application& app);
    ~AudioSystem();
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    // Starts the clip from its beginning; answers a voice id above 0 (0 for no clip).
    int Play(const AudioClipPtr& clip, float volume = 1, bool loop = false);
    void Stop(int voice);
    void Pause(int voice);
    void Resume(int voice);
    void SetVolume(int voice, float volume);
    void SetLoop(int voice, bool loop);
    bool IsPlaying(int voice) const;
    bool IsPaused(int voice) const;
    // Seconds into the clip (0 for an unknown voice).
    float Time(int voice) const;
    void StopAll();

    float masterVolume() const { return masterVolume_; }
    void SetMasterVolume(float v);
    bool masterMute() const { return masterMute_; }
    void SetMasterMute(bool on);

    // Voices still playing, for tests and the debug console.
    int playingCount() const;
    // True when a sound device is in use.
    bool hasOutput() const { return Output() != nullptr; }

    // Advances the voices' clocks by the frame's unscaled time. Called by Application::Tick. A
    // device the backend opened since the last update first takes up the voices playing.
    void Update();

private:
    struct Voice {
        AudioClipPtr clip;
        float volume = 1;
        bool loop = false;
        bool paused = false;
        double position = 0;
        int32_t startFrame = 0;
        int outVoice = 0;
        bool deviceLoops = false;  // whether the device voice was opened looping
    };
    AudioOutput* Output() const;
    int OutputClip(const AudioClipPtr& clip);
    float Effective(float volume) const;
    void Finish(std::map<int, Voice>::iterator it);
    void Attach(AudioOutput* out);

    Application& app_;
    std::map<int, Voice> voices_;
    std::map<std::string, int> outputClips_;  // file -> the output's clip handle
    AudioOutput* attached_ = nullptr;          // the output the voices and clips belong to
    int nextVoice_ = 1;
    float masterVolume_ = 1;
    bool masterMute_ = false;
};

}  // namespace engine
