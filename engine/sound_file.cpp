#include "engine/sound_file.h"

#include <array>

namespace engine {
namespace {

// Kilobits per second by bitrate index 1..14, for MPEG-1 layers I, II, III and MPEG-2/2.5 layer I, II/III.
constexpr std::array<std::array<int, 14>, 5> bitrates{{
    {32, 64, 96, 128, 160, 192, 224, 256, 288, 320, 352, 384, 416, 448},
    {32, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 384},
    {32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320},
    {32, 48, 56, 64, 80, 96, 112, 128, 144, 160, 176, 192, 224, 256},
    {8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160},
}};
constexpr std::array<int, 3> mpeg1_rates{44100, 48000, 32000};

// The length in bytes of the MPEG audio frame whose header starts at `at`, or 0 when none starts there.
size_t frame_length(std::span<const std::uint8_t> b, size_t at) {
  if (at + 4 > b.size() || b[at] != 0xff || (b[at + 1] & 0xe0) != 0xe0) return 0;
  int version = (b[at + 1] >> 3) & 3;      // 0: 2.5, 1: reserved, 2: MPEG-2, 3: MPEG-1
  int layer = 4 - ((b[at + 1] >> 1) & 3);  // 4: reserved
  int bitrate_index = b[at + 2] >> 4, rate_index = (b[at + 2] >> 2) & 3, padding = (b[at + 2] >> 1) & 1;
  if (version == 1 || layer == 4 || bitrate_index == 0 || bitrate_index == 15 || rate_index == 3) return 0;
  bool mpeg1 = version == 3;
  size_t table = mpeg1 ? static_cast<size_t>(layer - 1) : layer == 1 ? 3 : 4;
  long bitrate = bitrates[table][static_cast<size_t>(bitrate_index - 1)] * 1000L;
  long rate = mpeg1_rates[static_cast<size_t>(rate_index)] / (version == 3 ? 1 : version == 2 ? 2 : 4);
  if (layer == 1) return static_cast<size_t>((12 * bitrate / rate + padding) * 4);
  long per_frame = layer == 3 && !mpeg1 ? 72 : 144;
  return static_cast<size_t>(per_frame * bitrate / rate + padding);
}

// Where the audio starts: after an ID3v2 tag (its size is stored in 7-bit bytes).
size_t audio_start(std::span<const std::uint8_t> b) {
  if (b.size() < 10 || b[0] != 'I' || b[1] != 'D' || b[2] != '3') return 0;
  size_t size = 0;
  for (size_t i = 6; i < 10; ++i) size = size << 7 | (b[i] & 0x7f);
  bool footer = b[5] & 0x10;
  return 10 + size + (footer ? 10 : 0);
}

}  // namespace

std::string mp3_problem(std::span<const std::uint8_t> bytes) {
  if (bytes.empty()) return "the file is empty";
  size_t at = audio_start(bytes);
  if (at >= bytes.size()) return "the file holds a tag and no sound";
  // A few frames in a row, each starting where the one before ends (or reaching the end of the file); the
  // first one whole, as a decoder needs it.
  for (int frame = 0; frame < 4 && at < bytes.size(); ++frame) {
    size_t length = frame_length(bytes, at);
    if (length == 0) return "not an MP3 sound (no audio frame at byte " + std::to_string(at) + ")";
    if (frame == 0 && at + length > bytes.size()) return "the file ends inside its first audio frame";
    at += length;
  }
  return {};
}

}  // namespace engine
