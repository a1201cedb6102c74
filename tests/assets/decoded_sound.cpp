/*
 * Decodes sound files through SDL_mixer and measures length, level and smoothness on the raw
 * samples. The mixer has to be opened before the first decode, since its output format decides the
 * rate and channel count stored with the samples. The measures then work on those interleaved
 * values alone and need no mixer.
 */
#include "tests/assets/decoded_sound.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace sound_check {

namespace {

constexpr double full_scale = 32767.0;

}  // namespace

// Samples hold all channels interleaved: 88200 values in stereo at 44100 Hz are one second.
double DecodedSound::seconds() const { return static_cast<double>(samples.size()) / channels / rate; }

int DecodedSound::peak() const {
  int top = 0;
  for (int16_t s : samples) top = std::max(top, std::abs(static_cast<int>(s)));
  return top;
}

// At 44100 Hz stereo a block is 2205 frames, 4410 values. The gate is a power, hence the divisor
// 10, and quiet blocks are left out so that pauses do not lower the mean.
double DecodedSound::loudness_db() const {
  const size_t block = static_cast<size_t>(rate / 20) * channels;
  const double gate = std::pow(10.0, -50.0 / 10.0);
  double sum = 0;
  int counted = 0;
  // Drops an incomplete block at the end but still measures a sound shorter than one block: 10000
  // values give starts 0 and 4410.
  const size_t last_start = samples.size() > block ? samples.size() - block : 0;
  for (size_t start = 0; start <= last_start; start += block) {
    const size_t end = std::min(start + block, samples.size());
    double power = 0;
    for (size_t i = start; i < end; ++i) power += std::pow(samples[i] / full_scale, 2);
    power /= static_cast<double>(std::max<size_t>(end - start, 1));
    if (power > gate) {
      sum += power;
      ++counted;
    }
  }
  return counted ? 10 * std::log10(sum / counted) : -INFINITY;
}

// The range is clamped to the sound, and an empty one yields minus infinity.
double DecodedSound::level_db(size_t first, size_t count) const {
  const size_t begin = std::min(first * channels, samples.size());
  const size_t end = std::min((first + count) * channels, samples.size());
  if (begin == end) return -INFINITY;
  double power = 0;
  for (size_t i = begin; i < end; ++i) power += std::pow(samples[i] / full_scale, 2);
  return 10 * std::log10(power / static_cast<double>(end - begin));
}

double DecodedSound::audible_span() const {
  // An amplitude this time, so the divisor is 20: the limit is about 328.
  const double limit = full_scale * std::pow(10.0, -40.0 / 20.0);
  const size_t frames = samples.size() / channels;
  // First starts past the end, which marks that nothing audible was found.
  size_t first = frames, last = 0;
  for (size_t f = 0; f < frames; ++f) {
    if (std::abs(samples[f * channels]) > limit) {
      first = std::min(first, f);
      last = f;
    }
  }
  return first < frames ? static_cast<double>(last - first + 1) / rate : 0.0;
}

// Needs at least one frame.
int DecodedSound::wrap_step() const {
  const size_t tail = samples.size() - channels;
  int step = 0;
  for (int c = 0; c < channels; ++c) step = std::max(step, std::abs(samples[c] - samples[tail + c]));
  return step;
}

int DecodedSound::step_quantile(double fraction) const {
  std::vector<int> steps;
  steps.reserve(samples.size());
  for (size_t i = channels; i < samples.size(); ++i) steps.push_back(std::abs(samples[i] - samples[i - channels]));
  if (steps.empty()) return 0;
  // Fraction 0.5 of 101 steps picks index 50; nth_element places that value without a full sort.
  const auto at = steps.begin() + static_cast<std::ptrdiff_t>(fraction * static_cast<double>(steps.size() - 1));
  std::nth_element(steps.begin(), at, steps.end());
  return *at;
}

bool open_mixer() {
  // decoding needs no sound card
  SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
  if (SDL_Init(SDL_INIT_AUDIO) != 0) return false;
  Mix_Init(MIX_INIT_MP3);
  return Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) == 0;
}

std::optional<DecodedSound> decode(const std::string& path) {
  int rate = 0, channels = 0;
  Uint16 format = 0;
  // Fails when the mixer is not open, and refuses other formats because the bytes are copied as
  // 16-bit samples below.
  if (!Mix_QuerySpec(&rate, &format, &channels) || format != AUDIO_S16SYS) return std::nullopt;
  Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
  if (!chunk) return std::nullopt;
  DecodedSound sound;
  sound.rate = rate;
  sound.channels = channels;
  sound.samples.resize(chunk->alen / sizeof(int16_t));
  std::memcpy(sound.samples.data(), chunk->abuf, sound.samples.size() * sizeof(int16_t));
  Mix_FreeChunk(chunk);
  return sound;
}

}  // namespace sound_check
