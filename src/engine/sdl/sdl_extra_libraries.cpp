/*
 * Fills tables of function pointers for SDL_mixer and SDL_image from shared libraries opened at
 * run time. Mixer and Image pass their library's name and list of functions to Load, which keeps
 * the table and outcome in a global. Callers must check for null before calling through a table.
 */
#include "engine/sdl/sdl_extra_libraries.h"

#include "engine/core/shared_library.h"

namespace engine::sdl_extra {
namespace {

template <typename Api>
struct Loaded {
    Api api;
    bool tried = false, ok = false;
    std::string error;
};

// Main thread only, as SDL's video and sound set-up are.
template <typename Api, typename BindAll>
const Api* Load(Loaded<Api>& loaded, std::initializer_list<const char*> names, BindAll bindAll, std::string* why) {
    // One attempt is made, whatever its outcome: after a failure later calls hand out the stored
    // reason again without opening the library.
    if (!loaded.tried) {
        loaded.tried = true;
        SharedLibrary lib;
        if (lib.Open(names)) bindAll(lib, loaded.api);
        // Asked after the binding, so that a function not found counts as a failure too.
        loaded.ok = lib.ok();
        loaded.error = lib.error();
    }
    if (!loaded.ok && why) *why = loaded.error;
    return loaded.ok ? &loaded.api : nullptr;
}

Loaded<MixerLibrary> g_mixer;
Loaded<ImageLibrary> g_image;

}  // namespace

const MixerLibrary* Mixer(std::string* why) {
    return Load(g_mixer, {"libSDL2_mixer-2.0.so.0"}, [](SharedLibrary& lib, MixerLibrary& m) {
        lib.Bind("Mix_Init", m.Init);
        lib.Bind("Mix_Quit", m.Quit);
        lib.Bind("Mix_OpenAudio", m.OpenAudio);
        lib.Bind("Mix_CloseAudio", m.CloseAudio);
        lib.Bind("Mix_AllocateChannels", m.AllocateChannels);
        lib.Bind("Mix_LoadWAV_RW", m.LoadWAV_RW);
        lib.Bind("Mix_FreeChunk", m.FreeChunk);
        lib.Bind("Mix_PlayChannelTimed", m.PlayChannelTimed);
        lib.Bind("Mix_HaltChannel", m.HaltChannel);
        lib.Bind("Mix_Pause", m.Pause);
        lib.Bind("Mix_Resume", m.Resume);
        lib.Bind("Mix_Volume", m.Volume);
        lib.Bind("Mix_Playing", m.Playing);
        lib.Bind("Mix_GetChunk", m.GetChunk);
    }, why);
}

const ImageLibrary* Image(std::string* why) {
    return Load(g_image, {"libSDL2_image-2.0.so.0"}, [](SharedLibrary& lib, ImageLibrary& i) {
        lib.Bind("IMG_Load", i.Load);
        lib.Bind("IMG_Quit", i.Quit);
    }, why);
}

// Lets a caller act on the library, say to quit it, without causing it to load.
const ImageLibrary* ImageIfOpen() { return g_image.ok ? &g_image.api : nullptr; }

}  // namespace engine::sdl_extra
