#include "platform/software/image_codec.h"

#include <spng.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

namespace software {
namespace {

bool is_png(std::span<const std::uint8_t> bytes) {
  static constexpr std::uint8_t signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  return bytes.size() >= sizeof signature && std::equal(signature, signature + sizeof signature, bytes.begin());
}

// Ancillary chunks beyond these sizes mark a damaged file (ours are far smaller).
constexpr size_t max_chunk_bytes = 1 << 20;
constexpr size_t max_chunk_cache_bytes = 4 << 20;

}  // namespace

// Only PNG is packaged, so only PNG is decoded, by libspng with limits on the picture and its chunks: a
// damaged file gives an error, never a hang or a huge allocation.
class PngReader {
 public:
  // The chunk checksums are verified, so a damaged file is still refused; the second checksum over the
  // inflated pixels would only repeat that check at a cost of several instructions a byte.
  PngReader() : context_(spng_ctx_new(SPNG_CTX_IGNORE_ADLER32), spng_ctx_free) {}

  // Reads the signature and the header; false with the reason.
  bool open(std::span<const std::uint8_t> bytes, std::string& error) {
    if (!is_png(bytes)) return fail(error, "not a PNG picture");
    if (!context_) return fail(error, "out of memory");
    spng_ctx* png = context_.get();
    spng_set_image_limits(png, engine::max_picture_side, engine::max_picture_side);
    spng_set_chunk_limits(png, max_chunk_bytes, max_chunk_cache_bytes);
    int failed = spng_set_png_buffer(png, bytes.data(), bytes.size());
    if (!failed) failed = spng_get_ihdr(png, &header_);
    if (failed) return damaged(error, failed);
    if (!engine::within_picture_limits(header_.width, header_.height))
      return fail(error, "a picture of " + std::to_string(header_.width) + " x " + std::to_string(header_.height) +
                             " pixels, beyond the limit of " + std::to_string(engine::max_picture_pixels) + " pixels");
    return true;
  }

  std::optional<engine::Image> decode(std::string& error) {
    engine::Image image(static_cast<int>(header_.width), static_cast<int>(header_.height));
    int failed = opaque_rgb() ? decode_rgb_rows(image) : decode_rgba(image);
    if (failed) {
      damaged(error, failed);
      return std::nullopt;
    }
    return image;
  }

 private:
  // 8-bit RGB without a transparent colour: most of our full-screen pictures.
  bool opaque_rgb() {
    spng_trns trns{};
    return header_.color_type == SPNG_COLOR_TYPE_TRUECOLOR && header_.bit_depth == 8 &&
           header_.interlace_method == SPNG_INTERLACE_NONE && spng_get_trns(context_.get(), &trns) == SPNG_ECHUNKAVAIL;
  }

  int decode_rgba(engine::Image& image) {
    size_t size = 0;
    int failed = spng_decoded_image_size(context_.get(), SPNG_FMT_RGBA8, &size);
    if (!failed && size != image.pixels.size()) failed = SPNG_EOVERFLOW;
    if (!failed)
      failed = spng_decode_image(context_.get(), image.pixels.data(), size, SPNG_FMT_RGBA8, SPNG_DECODE_TRNS);
    return failed;
  }

  // Each row is decoded into the front of its own image row and widened to RGBA in place, back to front.
  int decode_rgb_rows(engine::Image& image) {
    spng_ctx* png = context_.get();
    int failed = spng_decode_image(png, nullptr, 0, SPNG_FMT_RGB8, SPNG_DECODE_PROGRESSIVE);
    const size_t width = static_cast<size_t>(image.width);
    for (int y = 0; !failed && y < image.height; ++y) {
      std::uint8_t* row = image.row(y);
      failed = spng_decode_row(png, row, width * 3);
      if (failed == SPNG_EOI && y == image.height - 1) failed = 0;
      for (size_t x = width; !failed && x-- > 0;) {
        const std::uint8_t* rgb = row + x * 3;
        std::uint8_t* rgba = row + x * 4;
        std::uint8_t r = rgb[0], g = rgb[1], b = rgb[2];
        rgba[0] = r;
        rgba[1] = g;
        rgba[2] = b;
        rgba[3] = 255;
      }
    }
    return failed;
  }

  static bool fail(std::string& error, std::string reason) {
    error = std::move(reason);
    return false;
  }
  static bool damaged(std::string& error, int code) {
    return fail(error, std::string("a damaged PNG (") + spng_strerror(code) + ")");
  }

  std::unique_ptr<spng_ctx, decltype(&spng_ctx_free)> context_;
  spng_ihdr header_{};
};

std::optional<engine::Image> ImageCodec::decode(std::span<const std::uint8_t> bytes, std::string& error) {
  PngReader reader;
  if (!reader.open(bytes, error)) return std::nullopt;
  return reader.decode(error);
}

bool ImageCodec::probe(std::span<const std::uint8_t> bytes, std::string& error) {
  return PngReader().open(bytes, error);
}

std::optional<std::vector<std::uint8_t>> ImageCodec::encode_png(const engine::Image& image, std::string& error) {
  if (image.empty()) {
    error = "the picture is empty";
    return std::nullopt;
  }
  std::unique_ptr<spng_ctx, decltype(&spng_ctx_free)> context(spng_ctx_new(SPNG_CTX_ENCODER), spng_ctx_free);
  spng_ctx* png = context.get();
  int failed = png ? spng_set_option(png, SPNG_ENCODE_TO_BUFFER, 1) : SPNG_EMEM;
  spng_ihdr header{};
  header.width = static_cast<std::uint32_t>(image.width);
  header.height = static_cast<std::uint32_t>(image.height);
  header.bit_depth = 8;
  header.color_type = SPNG_COLOR_TYPE_TRUECOLOR_ALPHA;
  if (!failed) failed = spng_set_ihdr(png, &header);
  if (!failed)
    failed = spng_encode_image(png, image.pixels.data(), image.pixels.size(), SPNG_FMT_PNG, SPNG_ENCODE_FINALIZE);
  size_t size = 0;
  std::unique_ptr<void, decltype(&std::free)> buffer(failed ? nullptr : spng_get_png_buffer(png, &size, &failed),
                                                     std::free);
  if (failed || !buffer) {
    error = std::string("cannot encode a PNG (") + spng_strerror(failed ? failed : SPNG_EMEM) + ")";
    return std::nullopt;
  }
  const auto* bytes = static_cast<const std::uint8_t*>(buffer.get());
  return std::vector<std::uint8_t>(bytes, bytes + size);
}

}  // namespace software
