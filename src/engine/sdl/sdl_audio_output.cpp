/*
 * Plays clips through SDL_mixer and hands out numbers for clips and voices, so callers do not see
 * channels. Open must succeed first: it sets g_mix, through which the other methods reach the
 * mixer, and g_open, which the destructor clears. Play ties a new voice to a channel in
 * voiceChannel_ and channelVoice_, and the two must agree. A channel is reused once its sound
 * ends, with no notice to the old voice, so the methods taking a voice go through ChannelOf to
 * turn stale numbers away.
 */
#include "engine/sdl/sdl_audio_output.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "engine/core/log.h"
#include "engine/sdl/sdl_extra_libraries.h"

namespace engine {
namespace {

constexpr int kStartChannels = 32;
constexpr int kMaxChannels = 256;
// SDL_mixer's device and channels are global: one output at a time.
bool g_open = false;
// The mixer, once an output has opened (it stays open for the process).
const sdl_extra::MixerLibrary* g_mix = nullptr;

int MixVolume(float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

}  // namespace

std::unique_ptr<SdlAudioOutput> SdlAudioOutput::Open(std::string* error) {
    auto fail = [&](std::string why) -> std::unique_ptr<SdlAudioOutput> {
        if (error) *error = std::move(why);
        return nullptr;
    };
    if (g_open) return fail("the sound device is already in use by another output");
    std::string missing;
    const sdl_extra::MixerLibrary* mix = sdl_extra::Mixer(&missing);
    if (!mix) return fail("no sound mixer: " + missing);
    g_mix = mix;
    // Without sound hardware ALSA only fills the terminal with errors before failing; the sound
    // servers (and a driver the player chose) are still tried.
    std::error_code ec;
    // Read before the hint is set below, and the hint is reset after the start; otherwise the next
    // Open would take the list set here for the player's choice.
    const bool chosen = SDL_GetHint(SDL_HINT_AUDIODRIVER) != nullptr;
    if (!chosen && !std::filesystem::exists("/dev/snd", ec))
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "pulseaudio,pipewire,dsp");
    const int started = SDL_InitSubSystem(SDL_INIT_AUDIO);
    if (!chosen) SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    if (started != 0) return fail(fmt::format("no sound device: {}", SDL_GetError()));
    mix->Init(MIX_INIT_OGG);
    if (mix->OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        std::string why = fmt::format("the sound device did not open: {}", SDL_GetError());
        mix->Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return fail(std::move(why));
    }
    std::unique_ptr<SdlAudioOutput> out(new SdlAudioOutput());
    g_open = true;
    out->channelVoice_.assign(static_cast<std::size_t>(mix->AllocateChannels(kStartChannels)), 0);
    return out;
}

SdlAudioOutput::~SdlAudioOutput() {
    // Channels are halted before their chunks are freed, and the rest undoes Open in reverse.
    g_mix->HaltChannel(-1);
    for (auto& [id, chunk] : clips_) g_mix->FreeChunk(chunk);
    clips_.clear();
    g_mix->CloseAudio();
    g_mix->Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    g_open = false;
}

int SdlAudioOutput::LoadClip(const std::string& filePath) {
    // The 1 makes the mixer close the file. A file that does not open gives null here as well, and
    // 0 is free to mean failure because ids start at 1.
    Mix_Chunk* chunk = g_mix->LoadWAV_RW(SDL_RWFromFile(filePath.c_str(), "rb"), 1);
    if (!chunk) {
        Log::Warning("sound: cannot load {}: {}", filePath, SDL_GetError());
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
        if (g_mix->GetChunk(ch) == it->second) g_mix->HaltChannel(ch);
    g_mix->FreeChunk(it->second);
    clips_.erase(it);
}

int SdlAudioOutput::Play(int clip, float volume, bool loop) {
    auto it = clips_.find(clip);
    if (it == clips_.end()) return 0;
    // The first -1 picks a free channel, the loop count -1 repeats without end, and the last -1
    // sets no time limit.
    int ch = g_mix->PlayChannelTimed(-1, it->second, loop ? -1 : 0, -1);
    // With all channels busy their number doubles, 32 to 64 to 128 to 256; past that the sound is
    // dropped and 0 returned.
    if (ch < 0 && channelVoice_.size() < static_cast<std::size_t>(kMaxChannels)) {
        const int more = std::min(kMaxChannels, static_cast<int>(channelVoice_.size()) * 2);
        channelVoice_.resize(static_cast<std::size_t>(g_mix->AllocateChannels(more)), 0);
        ch = g_mix->PlayChannelTimed(-1, it->second, loop ? -1 : 0, -1);
    }
    if (ch < 0 || ch >= static_cast<int>(channelVoice_.size())) {
        Log::Debug("sound: no free channel ({})", SDL_GetError());
        return 0;
    }
    // A channel keeps the volume of its previous voice, so it is set for each start.
    g_mix->Volume(ch, MixVolume(volume));
    const int voice = nextVoice_++;
    // Forgets the voice that had the channel, which keeps voiceChannel_ from growing with each
    // sound played.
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
    g_mix->HaltChannel(ch);
    // Both sides are cleared, so the number is unknown from here on and a second Stop does
    // nothing.
    channelVoice_[static_cast<std::size_t>(ch)] = 0;
    voiceChannel_.erase(voice);
}

void SdlAudioOutput::Pause(int voice) {
    if (int ch = ChannelOf(voice); ch >= 0) g_mix->Pause(ch);
}

void SdlAudioOutput::Resume(int voice) {
    if (int ch = ChannelOf(voice); ch >= 0) g_mix->Resume(ch);
}

void SdlAudioOutput::SetVolume(int voice, float volume) {
    if (int ch = ChannelOf(voice); ch >= 0) g_mix->Volume(ch, MixVolume(volume));
}

bool SdlAudioOutput::IsPlaying(int voice) const {
    const int ch = ChannelOf(voice);
    // A paused voice still counts as playing, since the mixer reports paused channels as active.
    return ch >= 0 && g_mix->Playing(ch) != 0;
}

}  // namespace engine
