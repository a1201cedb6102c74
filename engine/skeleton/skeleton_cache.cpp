#include "engine/skeleton/skeleton_cache.h"

#include <map>
#include <optional>
#include <string>
#include <tuple>

#include "engine/disk.h"
#include "engine/files.h"
#include "engine/graphics.h"
#include "engine/services.h"
#include "engine/skeleton/format_error.h"
#include "engine/skeleton/skeleton_binary.h"
#include "engine/trace.h"

namespace engine {
namespace {

using Key = std::tuple<std::string, std::string, float>;

struct LoadedAtlas {
  std::shared_ptr<const Atlas> atlas;
  BakedSource source;  // of the atlas file, for telling whether a baked skeleton was made with it
};

struct Cache {
  std::map<Key, std::shared_ptr<const SkeletonData>> skeletons;
  std::map<std::string, LoadedAtlas, std::less<>> atlases;  // with a null atlas for a failed one
};

Cache& cache() {
  static Cache* instance = new Cache;  // never destroyed: nodes may outlive static destruction
  return *instance;
}

// The text of an asset, or nullopt after one error line naming it.
std::optional<std::string> read_text(std::string_view name, std::string_view what) {
  std::string path = files().full_path(name);  // names outside the asset folder are reported there
  if (path.empty()) return std::nullopt;
  std::error_code failure;
  std::optional<std::string> text = read_file(path, failure);
  if (!text) error(std::string(what) + " \"" + std::string(name) + "\": cannot be read: " + failure.message());
  return text;
}

std::span<const std::uint8_t> bytes_of(const std::string& text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

const LoadedAtlas& load_atlas(std::string_view name) {
  auto& atlases = cache().atlases;
  if (auto it = atlases.find(name); it != atlases.end()) return it->second;
  LoadedAtlas loaded;
  if (std::optional<std::string> text = read_text(name, "atlas")) {
    loaded.source = BakedSource::of(bytes_of(*text));
    try {
      loaded.atlas = std::make_shared<const Atlas>(Atlas::parse(*text, name));
    } catch (const FormatError& e) {
      error(e.what());
    }
  }
  return atlases.emplace(std::string(name), std::move(loaded)).first->second;
}

// The baked form beside the JSON file, when there is one made from these very files; the JSON stays the
// source of truth, so a missing, stale or damaged baked file only means reading the JSON.
std::shared_ptr<SkeletonData> load_baked(std::string_view json_file, const std::string& json,
                                         const LoadedAtlas& atlas) {
  std::string name = baked_name(json_file);
  if (!files().exists(name)) return nullptr;
  std::optional<std::vector<std::uint8_t>> baked = files().read(name);
  if (!baked) return nullptr;
  std::string why;
  std::shared_ptr<SkeletonData> data = read_baked_skeleton(*baked, BakedSource::of(bytes_of(json)), atlas.source, &why);
  if (!data) {
    log("skeleton \"" + std::string(json_file) + "\": the baked file " + name + " is " + why + "; reading the JSON");
    return nullptr;
  }
  data->file = std::string(json_file);
  data->atlas_file = atlas.atlas->file();
  return data;
}

std::shared_ptr<const SkeletonData> load(std::string_view json_file, std::string_view atlas_file, float scale) {
  std::optional<std::string> text = read_text(json_file, "skeleton");
  std::shared_ptr<const Atlas> atlas = text ? load_atlas(atlas_file).atlas : nullptr;
  if (!atlas) return nullptr;
  try {
    std::shared_ptr<const SkeletonData> data =
        scale == 1 ? load_baked(json_file, *text, load_atlas(atlas_file)) : nullptr;
    if (!data) data = parse_skeleton(*text, json_file, *atlas, scale);
    // A bad page picture is reported now, not when the skeleton is first drawn.
    for (const AtlasPage& page : atlas->pages()) graphics().textures().check(page.file);
    return data;
  } catch (const FormatError& e) {
    error(e.what());
    return nullptr;
  }
}

}  // namespace

std::shared_ptr<const SkeletonData> load_skeleton(std::string_view json_file, std::string_view atlas_file,
                                                  float scale) {
  Key key{std::string(json_file), std::string(atlas_file), scale};
  auto& skeletons = cache().skeletons;
  if (auto it = skeletons.find(key); it != skeletons.end()) return it->second;
  return skeletons.emplace(std::move(key), load(json_file, atlas_file, scale)).first->second;
}

}  // namespace engine
