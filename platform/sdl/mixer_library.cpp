/*
 * Loads SDL2_mixer at run time and hands out a table of its functions. The first call of
 * mixer_library() opens the library and looks up every name; later calls return the same outcome.
 * The table is given out only when complete, so users need not test single pointers.
 */
#include "platform/sdl/mixer_library.h"

#include <SDL.h>

#include <string>

namespace sdl {
namespace {

// Stores the address under `name` in `function`, taking the pointer type from the field. `missing`
// keeps only the first name not found: if Mix_Init and Mix_Pause were both absent, it would read
// "Mix_Init".
template <typename Function>
bool find(void* library, const char* name, Function& function, std::string& missing) {
  function = reinterpret_cast<Function>(SDL_LoadFunction(library, name));
  if (!function && missing.empty()) missing = name;
  return function != nullptr;
}

// The result of one loading attempt, made in the constructor. `error` is filled on both failing
// paths, and `ok` turns true only at the very end.
struct Loaded {
  MixerLibrary functions{};
  std::string error;
  bool ok = false;

  Loaded() {
    void* library = SDL_LoadObject("libSDL2_mixer-2.0.so.0");
    if (!library) {
      error = std::string("cannot open SDL2_mixer: ") + SDL_GetError();
      return;
    }
    MixerLibrary& f = functions;
    std::string missing;
    find(library, "Mix_Init", f.Init, missing);
    find(library, "Mix_OpenAudio", f.OpenAudio, missing);
    find(library, "Mix_CloseAudio", f.CloseAudio, missing);
    find(library, "Mix_AllocateChannels", f.AllocateChannels, missing);
    find(library, "Mix_LoadMUS", f.LoadMUS, missing);
    find(library, "Mix_FreeMusic", f.FreeMusic, missing);
    find(library, "Mix_PlayMusic", f.PlayMusic, missing);
    find(library, "Mix_HaltMusic", f.HaltMusic, missing);
    find(library, "Mix_PlayingMusic", f.PlayingMusic, missing);
    find(library, "Mix_VolumeMusic", f.VolumeMusic, missing);
    find(library, "Mix_PauseMusic", f.PauseMusic, missing);
    find(library, "Mix_ResumeMusic", f.ResumeMusic, missing);
    find(library, "Mix_LoadWAV", f.LoadWAV, missing);
    find(library, "Mix_FreeChunk", f.FreeChunk, missing);
    find(library, "Mix_PlayChannel", f.PlayChannel, missing);
    find(library, "Mix_HaltChannel", f.HaltChannel, missing);
    find(library, "Mix_Playing", f.Playing, missing);
    find(library, "Mix_Volume", f.Volume, missing);
    find(library, "Mix_Pause", f.Pause, missing);
    find(library, "Mix_Resume", f.Resume, missing);
    if (!missing.empty()) {
      error = "SDL2_mixer has no " + missing;
      return;
    }
    ok = true;  // the library stays open for the life of the process
  }
};

}  // namespace

const MixerLibrary* mixer_library(std::string* error) {
  // Initialised once, even with several threads calling. A failure is kept too, so the library is
  // not tried again in this process.
  static const Loaded loaded;
  if (!loaded.ok && error) *error = loaded.error;
  return loaded.ok ? &loaded.functions : nullptr;
}

}  // namespace sdl
