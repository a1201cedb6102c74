/*
 * Turns PNG bytes into RGBA engine images and back, and copies SDL surfaces into engine images.
 * Decoding goes through PngReader, whose open() must succeed before decode(), because it sets the
 * limits and reads the header that sizes the picture; probing stops after open(). Encoding wraps
 * the image's pixels in an SDL surface, which SDL_image writes through a stream into a byte
 * vector.
 */
#include "platform/sdl/image_codec.h"

#include <SDL.h>
#include <SDL_image.h>
#include <spng.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>

namespace sdl {
namespace {

// An SDL stream that appends everything written to a byte vector.
SDL_RWops* vector_writer(std::vector<std::uint8_t>& out) {
  SDL_RWops* rw = SDL_AllocRW();
  if (!rw) return nullptr;
  rw->type = SDL_RWOPS_UNKNOWN;
  // The stream keeps only a pointer to the vector, so the vector must outlive it; closing frees
  // the stream and leaves the bytes.
  rw->hidden.unknown.data1 = &out;
  rw->size = [](SDL_RWops* self) -> Sint64 {
    return static_cast<Sint64>(static_cast<std::vector<std::uint8_t>*>(self->hidden.unknown.data1)->size());
  };
  rw->seek = [](SDL_RWops* self, Sint64 offset, int whence) -> Sint64 {
    auto size = static_cast<Sint64>(static_cast<std::vector<std::uint8_t>*>(self->hidden.unknown.data1)->size());
    // Writing only ever appends, so the position is the end: asking for it with a zero offset
    // gives the size, and real moves are refused.
    if (offset == 0 && (whence == RW_SEEK_CUR || whence == RW_SEEK_END)) return size;
    return SDL_SetError("seeking is not supported");
  };
  rw->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
  rw->write = [](SDL_RWops* self, const void* data, size_t size, size_t count) -> size_t {
    auto* bytes = static_cast<std::vector<std::uint8_t>*>(self->hidden.unknown.data1);
    const auto* begin = static_cast<const std::uint8_t*>(data);
    bytes->insert(bytes->end(), begin, begin + size * count);
    // SDL expects the number of objects written, not of bytes.
    return count;
  };
  rw->close = [](SDL_RWops* self) -> int {
    SDL_FreeRW(self);
    return 0;
  };
  return rw;
}

bool is_png(std::span<const std::uint8_t> bytes) {
  static constexpr std::uint8_t signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  // The length is tested first, so that a shorter input is never read past its end.
  return bytes.size() >= sizeof signature && std::equal(signature, signature + sizeof signature, bytes.begin());
}

// Ancillary chunks beyond these sizes mark a damaged file (ours are far smaller).
constexpr size_t max_chunk_bytes = 1 << 20;
constexpr size_t max_chunk_cache_bytes = 4 << 20;

}  // namespace

engine::Image image_of(SDL_Surface* surface) {
  // The limits are checked before converting, so an oversized surface costs no second copy.
  if (!surface || !engine::within_picture_limits(surface->w, surface->h)) return {};
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
  if (!rgba) return {};
  engine::Image image(rgba->w, rgba->h);
  SDL_LockSurface(rgba);
  // Rows are copied one by one because the surface's pitch may include padding: a row 3 pixels
  // wide holds 12 bytes of pixels, but the next row may start further on.
  for (int y = 0; y < rgba->h; ++y)
    std::memcpy(image.row(y), static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch,
                static_cast<size_t>(rgba->w) * 4);
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
  return image;
}

// Only PNG is packaged, so only PNG is decoded, by libspng with limits on the picture and its chunks: a
// damaged file gives an error, never a hang or a huge allocation.
class PngReader {
 public:
  // The context may be null when memory runs out; open() reports that before anything uses it.
  PngReader() : context_(spng_ctx_new(0), spng_ctx_free) {}

  // Reads the signature and the header; false with the reason.
  bool open(std::span<const std::uint8_t> bytes, std::string& error) {
    if (!is_png(bytes)) return fail(error, "not a PNG picture");
    if (!context_) return fail(error, "out of memory");
    spng_ctx* png = context_.get();
    // The limits have to be in place before the header is read, so that libspng itself rejects
    // oversized sides and chunks.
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
    spng_ctx* png = context_.get();
    size_t size = 0;
    int failed = spng_decoded_image_size(png, SPNG_FMT_RGBA8, &size);
    engine::Image image;
    if (!failed) {
      image = engine::Image(static_cast<int>(header_.width), static_cast<int>(header_.height));
      // The decoder writes `size` bytes into the image's buffer, so both must agree exactly: a 10
      // x 5 picture needs 200 bytes. A mismatch is reported as an error before any pixel is
      // written.
      if (size != image.pixels.size()) failed = SPNG_EOVERFLOW;
    }
    // SPNG_DECODE_TRNS applies the transparency that a PNG can keep in a separate chunk; without
    // it those pixels would come out opaque.
    if (!failed) failed = spng_decode_image(png, image.pixels.data(), size, SPNG_FMT_RGBA8, SPNG_DECODE_TRNS);
    if (failed) {
      damaged(error, failed);
      return std::nullopt;
    }
    return image;
  }

 private:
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

// Checks the signature, header and limits only, so a file whose pixel data is damaged can pass
// here and still fail in decode().
bool ImageCodec::probe(std::span<const std::uint8_t> bytes, std::string& error) {
  return PngReader().open(bytes, error);
}

std::optional<std::vector<std::uint8_t>> ImageCodec::encode_png(const engine::Image& image, std::string& error) {
  if (image.empty()) {
    error = "the picture is empty";
    return std::nullopt;
  }
  // The surface borrows the image's pixels without copying them, so the image must stay alive
  // until the surface is freed; freeing it leaves the pixels alone.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(image.pixels.data()),
                                                            image.width, image.height, 32, image.width * 4,
                                                            SDL_PIXELFORMAT_RGBA32);
  std::vector<std::uint8_t> bytes;
  SDL_RWops* rw = surface ? vector_writer(bytes) : nullptr;
  // The last argument makes SDL_image close the stream, so it is not closed again here.
  int failed = rw ? IMG_SavePNG_RW(surface, rw, 1) : -1;
  if (surface) SDL_FreeSurface(surface);
  if (failed != 0) {
    error = std::string("cannot encode a PNG (") + IMG_GetError() + ")";
    return std::nullopt;
  }
  return bytes;
}

}  // namespace sdl
