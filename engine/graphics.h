#pragma once

#include <cstdint>
#include <filesystem>
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/font.h"
#include "engine/image.h"
#include "engine/texture.h"

namespace engine {

class Files;
class Renderer;

// Image decoding and encoding, provided by the platform.
class ImageCodec {
 public:
  virtual ~ImageCodec() = default;
  // Decodes a PNG file's bytes; nullopt with the reason in `error`.
  virtual std::optional<Image> decode(std::span<const std::uint8_t> bytes, std::string& error) = 0;
  // Reads only what tells whether the bytes can decode (signature, header, size limits); false with the
  // reason in `error`. By default a whole decode.
  virtual bool probe(std::span<const std::uint8_t> bytes, std::string& error) {
    return decode(bytes, error).has_value();
  }
  // Encodes a PNG; nullopt with the reason in `error`.
  virtual std::optional<std::vector<std::uint8_t>> encode_png(const Image& image, std::string& error) = 0;
};

// Opens TrueType fonts, provided by the platform.
class FontLoader {
 public:
  virtual ~FontLoader() = default;
  virtual std::unique_ptr<Font> open(const std::filesystem::path& path, int size, std::string& error) = 0;
};

class Graphics;

// Textures of packaged pictures by asset name, each loaded once.
class TextureCache {
 public:
  explicit TextureCache(const Graphics& graphics) : graphics_(graphics) {}
  // The picture's texture. A missing or unreadable file logs one error line naming it and gives the
  // placeholder checkerboard, which the cache keeps under that name (so the line is not repeated).
  std::shared_ptr<Texture> load(std::string_view name);
  // Checks a picture without decoding it all (a cheap look at its header), so a bad file is reported
  // when it is named rather than when it is first drawn; a bad one is cached as the placeholder.
  void check(std::string_view name);
  // Starts decoding the pictures on worker threads; load() then takes the result, waiting for it if the
  // decode is not finished, so what it gives (and when) does not depend on the workers' timing. A picture
  // still pending is kept as if asked for now.
  void prefetch(const std::vector<std::string>& names);
  bool contains(std::string_view name) const { return textures_.find(name) != textures_.end(); }
  // Whether a picture is being decoded ahead, or waits decoded for its load.
  bool decoding(std::string_view name) const { return pending_.find(name) != pending_.end(); }
  size_t size() const { return textures_.size(); }
  // Drops the textures that nothing but the cache holds. With `prefetched` (the release after a change
  // of scene), also the pictures prefetched before the previous such release and not yet loaded.
  void release_unused(bool prefetched = true);
  void clear() {
    textures_.clear();
    pending_.clear();
    kept_.clear();
    after_release_.clear();
  }
  // For a scene just made, whose predecessor's pictures the release after a change of scene drops: keeps
  // those of `now` already loaded through that release, and starts decoding `after` once it has run, so
  // that pictures wanted a little later are not held beside the old scene's.
  void keep_through_release(const std::vector<std::string>& now, std::vector<std::string> after);
  // Starts decoding what keep_through_release() left for after the release, now.
  void start_after_release();
  // Waits for and drops the pictures still being decoded ahead (before their folder or codec changes).
  void drop_prefetched() { pending_.clear(); }
  // From now on, lists the pictures that load() decodes or takes decoded ahead (what a scene loads);
  // stop_listing() gives that list and stops.
  void start_listing() { listed_.emplace(); }
  std::vector<std::string> stop_listing();

 private:
  std::shared_ptr<Texture> decode(std::string_view name, bool probe_only) const;
  // The prefetched picture, or null when there was none or it failed (then decoded again, to report why).
  std::shared_ptr<Texture> take_prefetched(std::string_view name);

  const Graphics& graphics_;
  std::map<std::string, std::shared_ptr<Texture>, std::less<>> textures_;
  // Prefetched pictures with the number of releases of prefetched pictures before theirs: one prefetched
  // just before a release (the scene that asked has not drawn yet) is kept until the next.
  struct Pending {
    std::future<std::optional<Image>> image;
    uint64_t release;
  };
  std::map<std::string, Pending, std::less<>> pending_;
  uint64_t releases_ = 0;
  std::optional<std::vector<std::string>> listed_;
  std::vector<std::shared_ptr<Texture>> kept_;  // until the next release of a scene's pictures
  std::vector<std::string> after_release_;
};

// Fonts by file and pixel size, each opened once.
class FontCache {
 public:
  explicit FontCache(const Graphics& graphics) : graphics_(graphics) {}
  // The font file of the asset folder at a pixel size; null when it cannot be opened, with one error line
  // for the first size of that file that fails.
  std::shared_ptr<Font> open(std::string_view file, int size);
  void release_unused();
  void clear() {
    fonts_.clear();
    failed_files_.clear();
  }

 private:
  const Graphics& graphics_;
  std::map<std::pair<std::string, int>, std::shared_ptr<Font>> fonts_;
  std::set<std::string, std::less<>> failed_files_;
};

// The drawing services of the process: the asset folder, the platform's codec and text rasteriser, the
// renderer that draws frames, and the texture and font caches.
class Graphics {
 public:
  Graphics();
  Graphics(const Graphics&) = delete;
  Graphics& operator=(const Graphics&) = delete;

  // The asset folder pictures and fonts come from; without one set, the installed files service.
  void set_files(const Files* files) {
    textures_.drop_prefetched();
    files_ = files;
    failures_.clear();
  }
  const Files* files() const;
  void set_image_codec(ImageCodec* codec) {
    textures_.drop_prefetched();
    codec_ = codec;
  }
  ImageCodec* image_codec() const { return codec_; }
  void set_font_loader(FontLoader* loader) { font_loader_ = loader; }
  FontLoader* font_loader() const { return font_loader_; }
  // The renderer that draws the frames; render textures draw through it.
  void set_renderer(Renderer* renderer) { renderer_ = renderer; }
  Renderer* renderer() const { return renderer_; }

  TextureCache& textures() { return textures_; }
  FontCache& fonts() { return fonts_; }
  // Drops textures and fonts that nothing uses (the director's release hook).
  void release_unused();

  // True the first time a failure to load `file` is reported since the asset folder was set: a broken file
  // loaded again and again gives one error line.
  bool first_failure(std::string_view file) { return failures_.emplace(file).second; }

  // Writes a PNG file durably; false with one error line naming the file on failure.
  bool save_png(const Image& image, const std::filesystem::path& path) const;

 private:
  // Returns freed pages to the system where the allocator allows it.
  static void give_back_memory();

  const Files* files_ = nullptr;
  ImageCodec* codec_ = nullptr;
  FontLoader* font_loader_ = nullptr;
  Renderer* renderer_ = nullptr;
  TextureCache textures_;
  FontCache fonts_;
  std::set<std::string, std::less<>> failures_;
};

// The process-wide drawing services.
Graphics& graphics();

}  // namespace engine
