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
#include "engine/trace.h"

namespace engine {
namespace {

using Key = std::tuple<std::string, std::string, float>;

struct Cache {
  std::map<Key, std::shared_ptr<const SkeletonData>> skeletons;
  std::map<std::string, std::shared_ptr<const Atlas>, std::less<>> atlases;  // null for a failed one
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

std::shared_ptr<const Atlas> load_atlas(std::string_view name) {
  auto& atlases = cache().atlases;
  if (auto it = atlases.find(name); it != atlases.end()) return it->second;
  std::shared_ptr<const Atlas> atlas;
  if (std::optional<std::string> text = read_text(name, "atlas")) {
    try {
      atlas = std::make_shared<const Atlas>(Atlas::parse(*text, name));
    } catch (const FormatError& e) {
      error(e.what());
    }
  }
  atlases.emplace(std::string(name), atlas);
  return atlas;
}

std::shared_ptr<const SkeletonData> load(std::string_view json_file, std::string_view atlas_file, float scale) {
  std::optional<std::string> text = read_text(json_file, "skeleton");
  std::shared_ptr<const Atlas> atlas = text ? load_atlas(atlas_file) : nullptr;
  if (!atlas) return nullptr;
  try {
    std::shared_ptr<const SkeletonData> data = parse_skeleton(*text, json_file, *atlas, scale);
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
