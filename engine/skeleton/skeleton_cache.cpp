#include "engine/skeleton/skeleton_cache.h"

#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <tuple>

#include "engine/skeleton/format_error.h"
#include "engine/trace.h"

namespace engine {
namespace {

using Key = std::tuple<std::string, std::string, float>;

struct Cache {
  std::map<Key, std::shared_ptr<const SkeletonData>> skeletons;
  std::map<std::string, std::shared_ptr<const Atlas>, std::less<>> atlases;
};

Cache& cache() {
  static Cache instance;
  return instance;
}

std::string read_file(std::string_view path, std::string_view what) {
  std::ifstream in{std::string(path), std::ios::binary};
  if (!in) throw FormatError(std::string(what) + " \"" + std::string(path) + "\": cannot be read");
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::shared_ptr<const Atlas> atlas(std::string_view file) {
  auto& atlases = cache().atlases;
  if (auto it = atlases.find(file); it != atlases.end()) return it->second;
  auto parsed = std::make_shared<const Atlas>(Atlas::parse(read_file(file, "atlas"), file));
  atlases.emplace(std::string(file), parsed);
  return parsed;
}

}  // namespace

std::shared_ptr<const SkeletonData> load_skeleton(std::string_view json_file, std::string_view atlas_file,
                                                  float scale) {
  Key key{std::string(json_file), std::string(atlas_file), scale};
  auto& skeletons = cache().skeletons;
  if (auto it = skeletons.find(key); it != skeletons.end()) return it->second;
  std::shared_ptr<const SkeletonData> data;
  try {
    data = parse_skeleton(read_file(json_file, "skeleton"), json_file, *atlas(atlas_file), scale);
  } catch (const FormatError& e) {
    error(e.what());
  }
  skeletons.emplace(std::move(key), data);
  return data;
}

}  // namespace engine
