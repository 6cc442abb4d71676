#include "engine/sdl/sdl_audio_output.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "engine/core/log.h"

namespace engine {
namespace {

constexpr int kStartChannels = 32;
constexpr int kMaxChannels = 256;
// SDL_mixer's device and channels are global: one output at a time.
bool g_open = false;

int MixVolume(float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

}  // namespace

std::unique_ptr<SdlAudioOutput> SdlAudioOutput::Open(std::string* error) {
    auto fail = [&](std::string why) -> std::unique_ptr<SdlAudioOutput> {
        if (error) *error = std::move(why);
        return nullptr;
    };
    if (g_open) return fail("the sound device is already in use by another output");
    // Without sound hardware ALSA only fills the terminal with errors before failing; the sound
    // servers (and a driver the player chose) are still tried.
    std::error_code ec;
    const bool chosen = SDL_GetHint(SDL_HINT_AUDIODRIVER) != nullptr;
    if (!chosen && !std::filesystem::exists("/dev/snd", ec))
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "pulseaudio,pipewire,dsp");
    const int started = SDL_InitSubSystem(SDL_INIT_AUDIO);
    if (!chosen) SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    if (started != 0) return fail(fmt::format("no sound device: {}", SDL_GetError()));
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        std::string why = fmt::format("the sound device did not open: {}", Mix_GetError());
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return fail(std::move(why));
    }
    std::unique_ptr<SdlAudioOutput> out(new SdlAudioOutput());
    g_open = true;
    out->channelVoice_.assign(static_cast<std::size_t>(Mix_AllocateChannels(kStartChannels)), 0);
    return out;
}

SdlAudioOutput::~SdlAudioOutput() {
    Mix_HaltChannel(-1);
    for (auto& [id, chunk] : clips_) Mix_FreeChunk(chunk);
    clips_.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    g_open = false;
}

int SdlAudioOutput::LoadClip(const std::string& filePath) {
    Mix_Chunk* chunk = Mix_LoadWAV(filePath.c_str());
    if (!chunk) {
        Log::Warning("sound: cannot load {}: {}", filePath, Mix_GetError());
        return 0;
    }
    const int id = nextClip_++;
    clips_[id] = chunk;
    return id;
}

void SdlAudioOutput::UnloadClip(int clip) {
    auto it = clips_.find(clip);
    if (it == clips_.end()) return;
    // A chunk must not be freed while a channel still plays it.
    for (int ch = 0; ch < static_cast<int>(channelVoice_.size()); ++ch)
        if (Mix_GetChunk(ch) == it->second) Mix_HaltChannel(ch);
    Mix_FreeChunk(it->second);
    clips_.erase(it);
}

int SdlAudioOutput::Play(int clip, float volume, bool loop) {
    auto it = clips_.find(clip);
    if (it == clips_.end()) return 0;
    int ch = Mix_PlayChannel(-1, it->second, loop ? -1 : 0);
    if (ch < 0 && channelVoice_.size() < static_cast<std::size_t>(kMaxChannels)) {
        const int more = std::min(kMaxChannels, static_cast<int>(channelVoice_.size()) * 2);
        channelVoice_.resize(static_cast<std::size_t>(Mix_AllocateChannels(more)), 0);
        ch = Mix_PlayChannel(-1, it->second, loop ? -1 : 0);
    }
    if (ch < 0 || ch >= static_cast<int>(channelVoice_.size())) {
        Log::Debug("sound: no free channel ({})", Mix_GetError());
        return 0;
    }
    Mix_Volume(ch, MixVolume(volume));
    const int voice = nextVoice_++;
    if (int old = channelVoice_[static_cast<std::size_t>(ch)]; old > 0) voiceChannel_.erase(old);
    channelVoice_[static_cast<std::size_t>(ch)] = voice;
    voiceChannel_[voice] = ch;
    return voice;
}

int SdlAudioOutput::ChannelOf(int voice) const {
    auto it = voiceChannel_.find(voice);
    if (it == voiceChannel_.end()) return -1;
    const int ch = it->second;
    return channelVoice_[static_cast<std::size_t>(ch)] == voice ? ch : -1;
}

void SdlAudioOutput::Stop(int voice) {
    const int ch = ChannelOf(voice);
    if (ch < 0) return;
    Mix_HaltChannel(ch);
    channelVoice_[static_cast<std::size_t>(ch)] = 0;
    voiceChannel_.erase(voice);
}

void SdlAudioOutput::Pause(int voice) {
    if (int ch = ChannelOf(voice); ch >= 0) Mix_Pause(ch);
}

void SdlAudioOutput::Resume(int voice) {
    if (int ch = ChannelOf(voice); ch >= 0) Mix_Resume(ch);
}

void SdlAudioOutput::SetVolume(int voice, float volume) {
    if (int ch = ChannelOf(voice); ch >= 0) Mix_Volume(ch, MixVolume(volume));
}

bool SdlAudioOutput::IsPlaying(int voice) const {
    const int ch = ChannelOf(voice);
    return ch >= 0 && Mix_Playing(ch) != 0;
}

}  // namespace engine
