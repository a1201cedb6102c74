#pragma once

#include <SDL_mixer.h>

#include <string>

namespace sdl {

// The functions of SDL2_mixer that the audio device uses. The library is opened when the first window
// opens its sound device, not when the program starts: a headless run never pays for loading it and the
// many decoder libraries it depends on.
struct MixerLibrary {
  decltype(&Mix_Init) Init;
  decltype(&Mix_OpenAudio) OpenAudio;
  decltype(&Mix_CloseAudio) CloseAudio;
  decltype(&Mix_AllocateChannels) AllocateChannels;
  decltype(&Mix_LoadMUS) LoadMUS;
  decltype(&Mix_FreeMusic) FreeMusic;
  decltype(&Mix_PlayMusic) PlayMusic;
  decltype(&Mix_HaltMusic) HaltMusic;
  decltype(&Mix_PlayingMusic) PlayingMusic;
  decltype(&Mix_VolumeMusic) VolumeMusic;
  decltype(&Mix_PauseMusic) PauseMusic;
  decltype(&Mix_ResumeMusic) ResumeMusic;
  decltype(&Mix_LoadWAV) LoadWAV;
  decltype(&Mix_FreeChunk) FreeChunk;
  decltype(&Mix_PlayChannel) PlayChannel;
  decltype(&Mix_HaltChannel) HaltChannel;
  decltype(&Mix_Playing) Playing;
  decltype(&Mix_Volume) Volume;
  decltype(&Mix_Pause) Pause;
  decltype(&Mix_Resume) Resume;
};

// The library, opened on the first call; null (with the reason in `error`) when it or one of its
// functions cannot be found.
const MixerLibrary* mixer_library(std::string* error = nullptr);

}  // namespace sdl
