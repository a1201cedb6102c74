// Rewrites the packaged PNG pictures with every row unfiltered: png_unfilter ASSET_DIR STAMP_FILE.
// Our flat-coloured art compresses about as well that way, and decoding then only inflates: undoing the
// Sub, Up, Average and Paeth filters is most of what a large picture costs to decode. Only 8-bit RGB and
// RGBA pictures without a transparent colour are rewritten, with the same pixels; ancillary chunks are
// dropped (the game reads none). STAMP_FILE remembers the files already done, by size and time.
#include <spng.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Context = std::unique_ptr<spng_ctx, decltype(&spng_ctx_free)>;

std::vector<unsigned char> read_bytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The picture with unfiltered rows, or nothing when it is not one this tool rewrites.
std::optional<std::vector<unsigned char>> unfiltered(const std::vector<unsigned char>& png) {
  Context in(spng_ctx_new(0), spng_ctx_free);
  spng_ihdr header{};
  spng_trns trns{};
  size_t size = 0;
  if (!in || spng_set_png_buffer(in.get(), png.data(), png.size()) || spng_get_ihdr(in.get(), &header) ||
      header.bit_depth != 8 || header.interlace_method != SPNG_INTERLACE_NONE ||
      (header.color_type != SPNG_COLOR_TYPE_TRUECOLOR && header.color_type != SPNG_COLOR_TYPE_TRUECOLOR_ALPHA) ||
      spng_get_trns(in.get(), &trns) != SPNG_ECHUNKAVAIL || spng_decoded_image_size(in.get(), SPNG_FMT_PNG, &size))
    return std::nullopt;
  std::vector<unsigned char> pixels(size);
  if (spng_decode_image(in.get(), pixels.data(), size, SPNG_FMT_PNG, 0)) return std::nullopt;

  Context out(spng_ctx_new(SPNG_CTX_ENCODER), spng_ctx_free);
  if (!out || spng_set_option(out.get(), SPNG_ENCODE_TO_BUFFER, 1) ||
      spng_set_option(out.get(), SPNG_FILTER_CHOICE, SPNG_DISABLE_FILTERING) ||
      spng_set_option(out.get(), SPNG_IMG_COMPRESSION_LEVEL, 9) || spng_set_ihdr(out.get(), &header) ||
      spng_encode_image(out.get(), pixels.data(), size, SPNG_FMT_PNG, SPNG_ENCODE_FINALIZE))
    return std::nullopt;
  size_t length = 0;
  int failed = 0;
  std::unique_ptr<void, decltype(&std::free)> buffer(spng_get_png_buffer(out.get(), &length, &failed), std::free);
  if (failed || !buffer) return std::nullopt;
  const auto* bytes = static_cast<const unsigned char*>(buffer.get());
  return std::vector<unsigned char>(bytes, bytes + length);
}

std::string stamp_of(const fs::path& path) {
  auto time = fs::last_write_time(path).time_since_epoch().count();
  return std::to_string(fs::file_size(path)) + " " + std::to_string(time);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: png_unfilter ASSET_DIR STAMP_FILE\n";
    return 2;
  }
  const fs::path folder = argv[1], stamp_file = argv[2];
  std::map<std::string, std::string> done;
  {
    std::ifstream in(stamp_file);
    std::string line;
    while (std::getline(in, line))
      if (auto tab = line.find('\t'); tab != std::string::npos) done[line.substr(0, tab)] = line.substr(tab + 1);
  }
  int rewritten = 0;
  std::map<std::string, std::string> now;
  std::vector<fs::path> pictures;
  for (const auto& entry : fs::directory_iterator(folder))
    if (entry.path().extension() == ".png") pictures.push_back(entry.path());
  std::sort(pictures.begin(), pictures.end());
  for (const fs::path& path : pictures) {
    std::string name = path.filename().string();
    if (auto it = done.find(name); it == done.end() || it->second != stamp_of(path)) {
      std::vector<unsigned char> bytes = read_bytes(path);
      if (std::optional<std::vector<unsigned char>> rows = unfiltered(bytes); rows && *rows != bytes) {
        fs::path temporary = path;
        temporary += ".tmp";
        std::ofstream(temporary, std::ios::binary)
            .write(reinterpret_cast<const char*>(rows->data()), static_cast<std::streamsize>(rows->size()));
        fs::rename(temporary, path);
        ++rewritten;
      }
    }
    now[name] = stamp_of(path);
  }
  std::ofstream out(stamp_file, std::ios::trunc);
  for (const auto& [name, stamp] : now) out << name << '\t' << stamp << '\n';
  std::cout << "pictures with unfiltered rows: " << rewritten << " rewritten of " << pictures.size() << "\n";
  return 0;
}
