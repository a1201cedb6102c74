// Bakes the compact form of every skeleton in the asset folder: skeleton_bake ASSET_DIR reads each
// NAME.json that has a NAME.atlas beside it, loads it as the game does (scale 1) and writes NAME.skel
// (format in docs/formats.md), only when its bytes change; a NAME.skel whose JSON is gone is removed.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "engine/skeleton/atlas.h"
#include "engine/skeleton/format_error.h"
#include "engine/skeleton/skeleton_binary.h"

namespace {

namespace fs = std::filesystem;

std::vector<std::uint8_t> read_bytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  // Neither caller handles this error close by: it passes the FormatError handler in main and ends
  // the whole run with exit code 1.
  if (!in) throw std::runtime_error("cannot read " + path.string());
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string text_of(const std::vector<std::uint8_t>& bytes) { return {bytes.begin(), bytes.end()}; }

// True when the file was written, false when it already held these bytes.
bool write_if_changed(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
  std::error_code missing;
  // With the error_code overload a failed lookup yields false instead of throwing, so a first bake
  // goes straight on to the write.
  if (fs::exists(path, missing) && read_bytes(path) == bytes) return false;
  fs::path temporary = path;
  // The suffix is appended, so hero.skel becomes hero.skel.tmp in the same folder. Its extension
  // is then .tmp, which the .skel sweep in main passes over.
  temporary += ".tmp";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out) throw std::runtime_error("cannot write " + temporary.string());
  }
  fs::rename(temporary, path);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: skeleton_bake ASSET_DIR\n";
    return 2;
  }
  const fs::path folder = argv[1];
  int baked = 0, written = 0, failed = 0;
  // Output names that the final sweep must spare. A name enters only after its JSON has parsed, so
  // the old .skel of a skeleton that no longer parses, or has lost its atlas, is removed too.
  std::set<std::string> kept;
  try {
    std::vector<fs::path> sources;
    // replace_extension changes the path it is called on, hence the temporary copy.
    for (const auto& entry : fs::directory_iterator(folder))
      if (entry.path().extension() == ".json" && fs::exists(fs::path(entry.path()).replace_extension(".atlas")))
        sources.push_back(entry.path());
    // Directory iteration has no specified order; sorting keeps the order of work and of error
    // messages stable between runs.
    std::sort(sources.begin(), sources.end());
    for (const fs::path& json_path : sources) {
      const std::string json_name = json_path.filename().string();
      const std::string atlas_name = fs::path(json_path).replace_extension(".atlas").filename().string();
      std::vector<std::uint8_t> json = read_bytes(json_path), atlas = read_bytes(folder / atlas_name);
      // A format error costs only this skeleton: it is reported and counted, and the loop goes on.
      try {
        engine::Atlas parsed = engine::Atlas::parse(text_of(atlas), atlas_name);
        auto data = engine::parse_skeleton(text_of(json), json_name, parsed, 1);
        std::string name = engine::baked_name(json_name);
        kept.insert(name);
        // The bool adds 1 for a file written and 0 for one left alone. Five sources with one
        // format error and two changed outputs end as 4 baked, 2 written, 1 not bakeable.
        written += write_if_changed(
            folder / name, engine::bake_skeleton(*data, engine::BakedSource::of(json), engine::BakedSource::of(atlas)));
        ++baked;
      } catch (const engine::FormatError& e) {
        std::cerr << "skeleton_bake: " << e.what() << " (not baked; the game reads the JSON and reports it)\n";
        ++failed;
      }
    }
    // Runs only once every source has been handled; an exception that leaves the loop skips the
    // sweep, so nothing is deleted on the strength of a partly filled set.
    for (const auto& entry : fs::directory_iterator(folder))
      if (entry.path().extension() == ".skel" && !kept.contains(entry.path().filename().string()))
        fs::remove(entry.path());
  } catch (const std::exception& e) {
    std::cerr << "skeleton_bake: " << e.what() << "\n";
    return 1;
  }
  std::cout << "baked skeletons: " << baked << " (" << written << " written, " << failed << " not bakeable)\n";
  // Skeletons that could not be baked still give exit code 0; only the printed count shows them.
  return 0;
}
