// Pictures: any bytes decode within the picture limits or give a reason; probing agrees with decoding.
#include <cstdlib>

#include "platform/software/image_codec.h"
#include "tests/fuzz/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  software::ImageCodec codec;
  std::span<const std::uint8_t> bytes(data, size);
  std::string probe_error, error;
  bool probed = codec.probe(bytes, probe_error);
  std::optional<engine::Image> image = codec.decode(bytes, error);
  if (image && !probed) std::abort();
  if (image ? !engine::within_picture_limits(image->width, image->height) ||
                  image->pixels.size() != static_cast<std::size_t>(image->width) * image->height * 4
            : error.empty())
    std::abort();
  return 0;
}
