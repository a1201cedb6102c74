#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace sound_check {

// A sound file decoded by SDL2_mixer into interleaved 16-bit frames at the mixer's rate.
struct DecodedSound {
  std::vector<int16_t> samples;
  int rate = 0;
  int channels = 0;

  double seconds() const;
  int peak() const;
  // Mean power of the 50 ms blocks louder than -50 dBFS, in dB relative to full scale.
  double loudness_db() const;
  // RMS level of the frames [first, first + count), in dB relative to full scale.
  double level_db(size_t first, size_t count) const;
  // Seconds from the first to the last sample louder than -40 dBFS (first channel).
  double audible_span() const;
  // Size of the step from the last frame back to the first, per channel at most.
  int wrap_step() const;
  // The step size that the given fraction (0..1) of all steps between neighbouring frames stay below.
  int step_quantile(double fraction) const;
};

// Opens the mixer on the dummy audio driver for 44.1 kHz stereo 16-bit; false when that fails.
bool open_mixer();
// Decodes a file as a sound effect; nothing when it cannot be read or decoded.
std::optional<DecodedSound> decode(const std::string& path);

}  // namespace sound_check
