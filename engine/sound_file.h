#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace engine {

// Why the bytes of a sound file cannot play, or an empty string: we package MP3 only, so the file must
// start (after an optional ID3v2 tag) with MPEG audio frames that follow one another.
std::string mp3_problem(std::span<const std::uint8_t> bytes);

}  // namespace engine
