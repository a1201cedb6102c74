#include "platform/sdl/image_codec.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

namespace sdl {
namespace {

// An SDL stream that appends everything written to a byte vector.
SDL_RWops* vector_writer(std::vector<std::uint8_t>& out) {
  SDL_RWops* rw = SDL_AllocRW();
  if (!rw) return nullptr;
  rw->type = SDL_RWOPS_UNKNOWN;
  rw->hidden.unknown.data1 = &out;
  rw->size = [](SDL_RWops* self) -> Sint64 {
    return static_cast<Sint64>(static_cast<std::vector<std::uint8_t>*>(self->hidden.unknown.data1)->size());
  };
  rw->seek = [](SDL_RWops* self, Sint64 offset, int whence) -> Sint64 {
    auto size = static_cast<Sint64>(static_cast<std::vector<std::uint8_t>*>(self->hidden.unknown.data1)->size());
    if (offset == 0 && (whence == RW_SEEK_CUR || whence == RW_SEEK_END)) return size;
    return SDL_SetError("seeking is not supported");
  };
  rw->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
  rw->write = [](SDL_RWops* self, const void* data, size_t size, size_t count) -> size_t {
    auto* bytes = static_cast<std::vector<std::uint8_t>*>(self->hidden.unknown.data1);
    const auto* begin = static_cast<const std::uint8_t*>(data);
    bytes->insert(bytes->end(), begin, begin + size * count);
    return count;
  };
  rw->close = [](SDL_RWops* self) -> int {
    SDL_FreeRW(self);
    return 0;
  };
  return rw;
}

}  // namespace

engine::Image image_of(SDL_Surface* surface) {
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
  if (!rgba) return {};
  engine::Image image(rgba->w, rgba->h);
  SDL_LockSurface(rgba);
  for (int y = 0; y < rgba->h; ++y)
    std::memcpy(image.row(y), static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch,
                static_cast<size_t>(rgba->w) * 4);
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
  return image;
}

std::optional<engine::Image> ImageCodec::decode(std::span<const std::uint8_t> bytes, std::string& error) {
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  SDL_Surface* surface = rw ? IMG_Load_RW(rw, 1) : nullptr;
  if (!surface) {
    error = std::string("not a readable picture (") + IMG_GetError() + ")";
    return std::nullopt;
  }
  engine::Image image = image_of(surface);
  SDL_FreeSurface(surface);
  if (image.empty()) {
    error = std::string("cannot convert its pixels (") + SDL_GetError() + ")";
    return std::nullopt;
  }
  return image;
}

std::optional<std::vector<std::uint8_t>> ImageCodec::encode_png(const engine::Image& image, std::string& error) {
  if (image.empty()) {
    error = "the picture is empty";
    return std::nullopt;
  }
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(image.pixels.data()),
                                                            image.width, image.height, 32, image.width * 4,
                                                            SDL_PIXELFORMAT_RGBA32);
  std::vector<std::uint8_t> bytes;
  SDL_RWops* rw = surface ? vector_writer(bytes) : nullptr;
  int failed = rw ? IMG_SavePNG_RW(surface, rw, 1) : -1;
  if (surface) SDL_FreeSurface(surface);
  if (failed != 0) {
    error = std::string("cannot encode a PNG (") + IMG_GetError() + ")";
    return std::nullopt;
  }
  return bytes;
}

}  // namespace sdl
