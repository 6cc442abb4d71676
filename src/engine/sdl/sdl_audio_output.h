// Sound through SDL_mixer: clips loaded from WAV or Ogg files, each voice on a mixer channel.
// Opening the sound device may fail (no device in CI); Open then answers null and the game
// plays silently.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_output.h"

struct Mix_Chunk;

namespace engine {

class SdlAudioOutput : public AudioOutput {
public:
    // Opens the default sound device; null, with the reason in *error, when there is none.
    static std::unique_ptr<SdlAudioOutput> Open(std::string* error = nullptr);
    ~SdlAudioOutput() override;
    SdlAudioOutput(const SdlAudioOutput&) = delete;
    SdlAudioOutput& operator=(const SdlAudioOutput&) = delete;

    int LoadClip(const std::string& filePath) override;
    void UnloadClip(int clip) override;
    int Play(int clip, float volume, bool loop) override;
    void Stop(int voice) override;
    void Pause(int voice) override;
    void Resume(int voice) override;
    void SetVolume(int voice, float volume) override;
    bool IsPlaying(int voice) const override;

private:
    SdlAudioOutput() = default;
    // The mixer channel a voice still owns, or -1 once another voice took the channel over.
    int ChannelOf(int voice) const;

    std::map<int, Mix_Chunk*> clips_;
    std::map<int, int> voiceChannel_;
    std::vector<int> channelVoice_;  // per mixer channel: the voice last started on it
    int nextClip_ = 1;
    int nextVoice_ = 1;
};

}  // namespace engine
