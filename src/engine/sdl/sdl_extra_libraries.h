// SDL_mixer and SDL_image, opened when they are first needed rather than when the game starts:
// the mixer (with its decoders, FluidSynth and JACK) once the title has been shown, the image
// library when a sprite has a real picture file. Internal to engine/sdl.
#pragma once

#include <SDL.h>
#include <SDL_mixer.h>

#include <string>

namespace engine::sdl_extra {

struct MixerLibrary {
    int (*Init)(int flags) = nullptr;
    void (*Quit)() = nullptr;
    int (*OpenAudio)(int frequency, Uint16 format, int channels, int chunkSize) = nullptr;
    void (*CloseAudio)() = nullptr;
    int (*AllocateChannels)(int count) = nullptr;
    Mix_Chunk* (*LoadWAV_RW)(SDL_RWops* src, int freeSrc) = nullptr;
    void (*FreeChunk)(Mix_Chunk* chunk) = nullptr;
    int (*PlayChannelTimed)(int channel, Mix_Chunk* chunk, int loops, int ticks) = nullptr;
    int (*HaltChannel)(int channel) = nullptr;
    void (*Pause)(int channel) = nullptr;
    void (*Resume)(int channel) = nullptr;
    int (*Volume)(int channel, int volume) = nullptr;
    int (*Playing)(int channel) = nullptr;
    Mix_Chunk* (*GetChunk)(int channel) = nullptr;
};

struct ImageLibrary {
    SDL_Surface* (*Load)(const char* file) = nullptr;
    void (*Quit)() = nullptr;
};

// Opened on the first call; null when the library is not installed or lacks a function, with the
// reason in *why.
const MixerLibrary* Mixer(std::string* why = nullptr);
const ImageLibrary* Image(std::string* why = nullptr);
// The image library when it was opened, else null (nothing is opened).
const ImageLibrary* ImageIfOpen();

}  // namespace engine::sdl_extra
