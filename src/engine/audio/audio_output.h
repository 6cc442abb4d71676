// The sound device as the engine's audio system sees it. A backend that can play sound implements
// it (the SDL backend, with SDL_mixer); without one the audio system plays silently.
#pragma once

#include <string>

namespace engine {

class AudioOutput {
public:
    virtual ~AudioOutput() = default;

    // Loads a clip from a sound file (WAV or Ogg); answers a handle above 0, or 0 when it cannot.
    virtual int LoadClip(const std::string& filePath) = 0;
    virtual void UnloadClip(int clip) = 0;

    // Starts a voice of the clip from its beginning; answers a voice id above 0 (never reused while
    // the output lives), or 0 when it cannot play.
    virtual int Play(int clip, float volume, bool loop) = 0;
    // Stopping or changing a voice that has ended is harmless.
    virtual void Stop(int voice) = 0;
    virtual void Pause(int voice) = 0;
    virtual void Resume(int voice) = 0;
    // 0..1, the master volume already applied.
    virtual void SetVolume(int voice, float volume) = 0;
    // False once the voice has ended or was stopped (a paused voice is still playing).
    virtual bool IsPlaying(int voice) const = 0;
};

}  // namespace engine
