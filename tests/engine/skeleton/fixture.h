#pragma once

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/files.h"
#include "engine/services.h"
#include "engine/skeleton/atlas.h"
#include "engine/skeleton/skeleton_data.h"
#include "engine/trace.h"

namespace skeleton_fixture {

using nlohmann::json;

// Two pages; "head" is packed turned, "eye" has its transparent edges cut away.
inline const char* atlas_text = R"(rig.png
size: 256, 128
filter: Linear, Linear
body
  rotate: false
  xy: 0, 0
  size: 40, 20
head
  rotate: true
  xy: 100, 0
  size: 30, 10
eye
  xy: 0, 64
  size: 8, 6
  orig: 10, 10
  offset: 1, 2

rig2.png
size: 64, 64
filter: Nearest, Nearest
prop
  xy: 0, 0
  size: 16, 16
)";

// root at the origin; body 10 right of it turned 90 degrees; arm 20 along body, turned back and
// stretched twice in x. Slots back to front: body, head (body), arm (arm), prop (arm, second page).
inline json rig() {
  return json::parse(R"({
    "skeleton": {"width": 100, "height": 80, "x": -50, "y": 0},
    "bones": [
      {"name": "root"},
      {"name": "body", "parent": "root", "x": 10, "rotation": 90, "length": 30},
      {"name": "arm", "parent": "body", "x": 20, "rotation": -90, "scaleX": 2}
    ],
    "slots": [
      {"name": "body", "bone": "body", "attachment": "body"},
      {"name": "head", "bone": "body", "attachment": "head", "color": "ffffff80"},
      {"name": "arm", "bone": "arm", "attachment": "body"},
      {"name": "prop", "bone": "arm", "attachment": "prop"}
    ],
    "skins": {"default": {
      "body": {"body": {"width": 40, "height": 20}},
      "head": {"head": {"x": 5, "width": 30, "height": 10}, "eye": {"width": 10, "height": 10}},
      "arm": {"body": {"width": 4, "height": 2}},
      "prop": {"prop": {"width": 16, "height": 16}}
    }},
    "animations": {
      "wave": {"bones": {"arm": {"rotate": [{"time": 0, "angle": 0}, {"time": 1, "angle": 90}]}}},
      "nod": {"bones": {"body": {"translate": [{"time": 0}, {"time": 0.5, "x": 4, "y": -2}]}}},
      "fade": {"slots": {"head": {"color": [{"time": 0, "color": "ffffffff"}, {"time": 2, "color": "ff000000"}]}}},
      "blink": {"slots": {"head": {"attachment": [{"time": 0, "name": "head"}, {"time": 0.25, "name": "eye"},
                                                  {"time": 0.5, "name": null}]}}},
      "swap": {"drawOrder": [{"time": 0}, {"time": 1, "offsets": [{"slot": "body", "offset": 2}]}]}
    }
  })");
}

inline std::shared_ptr<const engine::SkeletonData> parse(const json& skeleton, float scale = 1) {
  return engine::parse_skeleton(skeleton.dump(), "rig.json", engine::Atlas::parse(atlas_text, "rig.atlas"), scale);
}

// A folder of its own for the running test, holding written fixture files.
inline std::filesystem::path folder() {
  auto info = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string name = std::string(info->test_suite_name()) + "_" + info->name();
  for (char& c : name)
    if (c == '/') c = '_';
  // The process id keeps parallel runs of the same test (two build trees at once) apart.
  auto dir = std::filesystem::path(::testing::TempDir()) / ("skeleton-" + std::to_string(::getpid())) / name;
  std::filesystem::create_directories(dir);
  return dir;
}

// Makes the test's folder the asset folder while it exists.
class Assets {
 public:
  Assets() : files_(folder(), folder()) { engine::install_services({.files = &files_}); }
  ~Assets() { engine::install_services({}); }
  Assets(const Assets&) = delete;
  Assets& operator=(const Assets&) = delete;

  // Writes an asset and gives its name.
  std::string write(const std::string& name, const std::string& text) const {
    std::ofstream(folder() / name, std::ios::binary) << text;
    return name;
  }

 private:
  engine::Files files_;
};

// Collects the log and error lines while it exists.
class Lines : public engine::TraceSink {
 public:
  Lines() {
    engine::set_quiet(true);
    engine::set_trace_sink(this);
  }
  ~Lines() override {
    engine::set_trace_sink(nullptr);
    engine::set_quiet(false);
  }
  void event(std::string_view name, const nlohmann::json& fields) override {
    if (name == "log" || name == "error") lines.push_back(std::string(name) + ": " + fields["text"].get<std::string>());
  }
  std::vector<std::string> lines;
};

}  // namespace skeleton_fixture
