#include "engine/graphics.h"

#include <string>
#include <utility>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "engine/director.h"
#include "engine/disk.h"
#include "engine/files.h"
#include "engine/services.h"
#include "engine/trace.h"

namespace engine {

Graphics& graphics() {
  static Graphics* instance = new Graphics;  // never destroyed: textures may outlive static destruction
  return *instance;
}

Graphics::Graphics() : textures_(*this), fonts_(*this) {
  director().on_release_unused_textures = [this] { release_unused(); };
  director().on_scene_left = [this] {
    textures_.release_unused();
    give_back_memory();
  };
  // Through a fade both scenes show, and a first scene follows none: what waits for the old scene's
  // pictures to go starts now.
  director().on_no_release_ahead = [this] { textures_.start_after_release(); };
#if defined(__GLIBC__)
  // Decoded pictures (and other blocks from 256 KiB) get pages of their own, given back when freed:
  // otherwise the allocator raises that limit after the first free and keeps the pages in its heap.
  mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
}

const Files* Graphics::files() const { return files_ ? files_ : &engine::files(); }

void Graphics::release_unused() {
  textures_.release_unused(false);  // a scene's own release: what it asked to decode ahead is for it
  fonts_.release_unused();
  give_back_memory();
}

void Graphics::give_back_memory() {
#if defined(__GLIBC__)
  malloc_trim(0);  // decoded pictures are large: give their pages back rather than keep them for later
#endif
}

bool Graphics::save_png(const Image& image, const std::filesystem::path& path) const {
  std::string reason = "no image encoder";
  std::optional<std::vector<std::uint8_t>> bytes;
  if (codec_) bytes = codec_->encode_png(image, reason);
  if (bytes) {
    std::error_code failed =
        write_file_durably(path, std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
    if (!failed) return true;
    reason = failed.message();
  }
  error("cannot save picture " + path.string() + ": " + reason);
  return false;
}

std::shared_ptr<Texture> TextureCache::load(std::string_view name) {
  auto found = textures_.find(name);
  if (found != textures_.end()) return found->second;
  std::shared_ptr<Texture> texture = take_prefetched(name);
  if (!texture) texture = decode(name, false);
  if (listed_) listed_->emplace_back(name);
  textures_.emplace(std::string(name), texture);
  return texture;
}

std::vector<std::string> TextureCache::stop_listing() {
  std::vector<std::string> names = listed_.value_or(std::vector<std::string>{});
  listed_.reset();
  return names;
}

void TextureCache::check(std::string_view name) {
  if (contains(name)) return;
  if (std::shared_ptr<Texture> placeholder = decode(name, true)) textures_.emplace(std::string(name), placeholder);
}

void TextureCache::prefetch(const std::vector<std::string>& names) {
#if !defined(__EMSCRIPTEN__)
  const Files* files = graphics_.files();
  ImageCodec* codec = graphics_.image_codec();
  if (!files || !codec) return;
  for (const std::string& name : names) {
    if (auto pending = pending_.find(name); pending != pending_.end()) pending->second.release = releases_;
    if (contains(name) || pending_.contains(name) || !files->exists(name)) continue;
    // Only the bytes and the codec are touched off the main thread; failures are reported by load().
    auto decode = [codec, path = files->full_path(name)] {
      std::error_code failed;
      std::optional<std::vector<std::uint8_t>> bytes = read_file_bytes(path, failed);
      std::string reason;
      return bytes ? codec->decode(*bytes, reason) : std::nullopt;
    };
    pending_.emplace(name, Pending{std::async(std::launch::async, std::move(decode)), releases_});
  }
#else
  (void)names;  // the browser build has no threads: pictures decode when first loaded
#endif
}

std::shared_ptr<Texture> TextureCache::take_prefetched(std::string_view name) {
  auto found = pending_.find(name);
  if (found == pending_.end()) return nullptr;
  std::optional<Image> image = found->second.image.get();
  pending_.erase(found);
  if (!image) return nullptr;
  return Texture::picture(std::move(*image), std::string(name));
}

// The picture's texture, or the placeholder after one error line. With probe_only a good file gives null.
std::shared_ptr<Texture> TextureCache::decode(std::string_view name, bool probe_only) const {
  const Files* files = graphics_.files();
  ImageCodec* codec = graphics_.image_codec();
  std::string reason;
  if (!files) {
    reason = "no asset folder";
  } else if (!files->exists(name)) {
    reason = "the file is missing";
  } else if (std::optional<std::vector<std::uint8_t>> bytes = files->read(name); !bytes) {
    reason = "the file cannot be read";
  } else if (!codec) {
    reason = "no image decoder";
  } else if (probe_only) {
    if (codec->probe(*bytes, reason)) return nullptr;
  } else if (std::optional<Image> image = codec->decode(*bytes, reason)) {
    return Texture::picture(std::move(*image), std::string(name));
  }
  error("cannot load picture \"" + std::string(name) + "\": " + reason);
  return std::make_shared<Texture>(placeholder_image(), std::string(name), true);
}

void TextureCache::release_unused(bool prefetched) {
  if (prefetched) {
    // Prefetched for a scene that did not use them; load() decodes them again if asked.
    std::erase_if(pending_, [this](const auto& entry) { return entry.second.release < releases_; });
    ++releases_;
  }
  // Placeholders stay, so that a missing picture's error line is not repeated.
  std::erase_if(textures_,
                [](const auto& entry) { return entry.second.use_count() == 1 && !entry.second->placeholder(); });
  if (!prefetched) return;
  kept_.clear();
  start_after_release();
}

void TextureCache::start_after_release() {
  if (!after_release_.empty()) prefetch(std::exchange(after_release_, {}));
}

void TextureCache::keep_through_release(const std::vector<std::string>& now, std::vector<std::string> after) {
  auto keep = [this](const std::vector<std::string>& names) {
    for (const std::string& name : names)
      if (auto found = textures_.find(name); found != textures_.end()) kept_.push_back(found->second);
  };
  keep(now);
  keep(after);
  after_release_ = std::move(after);
}

namespace {

// A damaged font can claim glyphs thousands of pixels tall at any size; real ones stay within a few sizes.
std::string implausible_metrics(Font& font, int size) {
  int height = font.height(), width = font.width("M"), bound = 4 * size + 16;
  if (height > 0 && height <= bound && width <= bound) return {};
  return "its glyphs measure " + std::to_string(width) + " x " + std::to_string(height) + " pixels at size " +
         std::to_string(size) + ", a damaged font";
}

}  // namespace

std::shared_ptr<Font> FontCache::open(std::string_view file, int size) {
  std::pair<std::string, int> key{std::string(file), size};
  auto found = fonts_.find(key);
  if (found != fonts_.end()) return found->second;
  const Files* files = graphics_.files();
  std::string reason;
  std::unique_ptr<Font> font;
  if (!files) {
    reason = "no asset folder";
  } else if (!files->exists(file)) {
    reason = "the file is missing";
  } else if (!graphics_.font_loader()) {
    reason = "no text rasteriser";
  } else {
    font = graphics_.font_loader()->open(files->full_path(file), size, reason);
    if (font) reason = implausible_metrics(*font, size);
    if (!reason.empty()) font.reset();
  }
  if (!font && failed_files_.emplace(key.first).second)
    error("cannot open font \"" + key.first + "\" at size " + std::to_string(size) + ": " + reason);
  std::shared_ptr<Font> shared = std::move(font);
  fonts_.emplace(std::move(key), shared);
  return shared;
}

void FontCache::release_unused() {
  // Failed opens stay, so their error line is not repeated.
  std::erase_if(fonts_, [](const auto& entry) { return entry.second && entry.second.use_count() == 1; });
}

}  // namespace engine
