// The browser build's picture codec: stb_image and stb_image_write in place of libspng, with the same
// limits and the same refusals (only PNG, identified by its signature).
#include "platform/software/image_codec.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>

#define STBI_ONLY_PNG
#define STBI_NO_STDIO
// Must come before stb_image.h is included: stb itself then refuses a picture wider or taller than
// this.
#define STBI_MAX_DIMENSIONS 4096
#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#include <stb_image.h>
#include <stb_image_write.h>
#pragma GCC diagnostic pop

namespace software {
namespace {

// Ties stb's limit to the engine's, so that changing one of them alone stops the build.
static_assert(STBI_MAX_DIMENSIONS == engine::max_picture_side);

// The size is tested first, so that input shorter than eight bytes is refused without being read
// past its end.
bool is_png(std::span<const std::uint8_t> bytes) {
  static constexpr std::uint8_t signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  return bytes.size() >= sizeof signature && std::equal(signature, signature + sizeof signature, bytes.begin());
}

// stb takes an int length: a longer span is capped instead of turning negative.
int length(std::span<const std::uint8_t> bytes) {
  return static_cast<int>(std::min<std::size_t>(bytes.size(), 0x7fffffff));
}

}  // namespace

// Reads the header without decoding pixels, so a picture can pass here and still fail in decode.
bool ImageCodec::probe(std::span<const std::uint8_t> bytes, std::string& error) {
  if (!is_png(bytes)) {
    error = "not a PNG picture";
    return false;
  }
  int w = 0, h = 0, channels = 0;
  if (!stbi_info_from_memory(bytes.data(), length(bytes), &w, &h, &channels)) {
    error = std::string("a damaged PNG (") + stbi_failure_reason() + ")";
    return false;
  }
  if (!engine::within_picture_limits(w, h)) {
    error = "a picture of " + std::to_string(w) + " x " + std::to_string(h) + " pixels, beyond the limit of " +
            std::to_string(engine::max_picture_pixels) + " pixels";
    return false;
  }
  return true;
}

std::optional<engine::Image> ImageCodec::decode(std::span<const std::uint8_t> bytes, std::string& error) {
  if (!probe(bytes, error)) return std::nullopt;
  int w = 0, h = 0, channels = 0;
  // The final 4 makes stb deliver RGBA whatever the file holds, while channels receives the file's
  // own count. The deleter frees the buffer on each return below.
  std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> pixels(
      stbi_load_from_memory(bytes.data(), length(bytes), &w, &h, &channels, 4), stbi_image_free);
  if (!pixels) {
    error = std::string("a damaged PNG (") + stbi_failure_reason() + ")";
    return std::nullopt;
  }
  engine::Image image(w, h);
  // Relies on the image holding four bytes per pixel in rows without padding, as stb delivers
  // them.
  std::memcpy(image.pixels.data(), pixels.get(), image.pixels.size());
  return image;
}

std::optional<std::vector<std::uint8_t>> ImageCodec::encode_png(const engine::Image& image, std::string& error) {
  if (image.empty()) {
    error = "the picture is empty";
    return std::nullopt;
  }
  std::vector<std::uint8_t> out;
  // Captures nothing, so that it converts to stb's plain function pointer; the vector arrives
  // through context.
  auto append = [](void* context, void* data, int size) {
    auto* bytes = static_cast<const std::uint8_t*>(data);
    static_cast<std::vector<std::uint8_t>*>(context)->insert(static_cast<std::vector<std::uint8_t>*>(context)->end(),
                                                             bytes, bytes + size);
  };
  // The last argument is the row stride in bytes: 100 pixels make 400.
  if (!stbi_write_png_to_func(append, &out, image.width, image.height, 4, image.pixels.data(), image.width * 4)) {
    error = "cannot encode a PNG";
    return std::nullopt;
  }
  return out;
}

}  // namespace software
