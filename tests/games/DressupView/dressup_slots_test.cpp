#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "core/animal_slots.h"
#include "engine/files.h"
#include "engine/particles.h"
#include "engine/skeleton/skeleton_node.h"
#include "tests/engine/temp_folder.h"
#include "tests/games/DressupView/dressup_fixture.h"

namespace {

namespace fs = std::filesystem;

// An animal rig with the dress-up slots and marker bones, beside links to every packaged asset.
class DressupSlotsTest : public DressupTest {
 protected:
  // The skeleton cache keeps a failed load for the whole process, so this animal is used by no other test.
  static constexpr int animal = 9;

  void before_scene() override {
    folder = temp.path();  // a fresh folder per run: parallel runs of this test share no files
    std::string stem = "Clinic_Animal" + std::to_string(animal);
    for (const auto& entry : fs::directory_iterator(fs::path(FERNHOLLOW_ASSET_DIR)))
      if (entry.path().stem() != stem) fs::create_symlink(entry.path(), folder / entry.path().filename());
    std::ofstream(folder / (stem + ".atlas")) << "rig.png\nsize: 64, 64\nitem\n  xy: 0, 0\n  size: 16, 16\n";
    std::ofstream(folder / (stem + ".json")) << rig().dump();
    files = std::make_unique<engine::Files>(folder, folder);
    engine::install_services({&store, &audio, &host, files.get()});
    software::install_graphics(files.get());
    wichanimal = animal;
  }
  void TearDown() override {
    DressupTest::TearDown();
    engine::graphics().set_files(nullptr);
  }

  static nlohmann::json rig() {
    using nlohmann::json;
    json bones = json::array({{{"name", "root"}}});
    json slots = json::array();
    json skin = json::object();
    const char* kinds[] = {"Cap", "Goggles", "Belt"};
    for (int k = 0; k < 3; ++k) {
      std::string marker = std::string("Dressup/") + kinds[k] + "/1";
      bones.push_back({{"name", marker}, {"parent", "root"}, {"x", 20 * k}, {"y", 100 - 40 * k}});
      for (int n = 1; n <= 5; ++n) {
        std::string slot = std::string("Dressup/") + kinds[k] + "/" + std::to_string(n);
        slots.push_back({{"name", slot}, {"bone", marker}, {"attachment", "item"}});
        skin[slot] = {{"item", {{"width", 16}, {"height", 16}}}};
      }
    }
    slots.push_back({{"name", "Injury/0"}, {"bone", "root"}, {"attachment", "item"}});
    skin["Injury/0"] = {{"item", {{"width", 16}, {"height", 16}}}};
    json animations = json::object();
    for (const char* name : {"Animation_1", "Animation_2", "Animation_3", "Dance_3"}) animations[name] = json::object();
    return {{"skeleton", {{"width", 100}, {"height", 120}}},
            {"bones", bones},
            {"slots", slots},
            {"skins", {{"default", skin}}},
            {"animations", animations}};
  }

  engine::Skeleton* animal_node() {
    for (const auto& child : view->children())
      if (auto* s = dynamic_cast<engine::Skeleton*>(child.get()); s && s->file().starts_with("Clinic_Animal")) return s;
    return nullptr;
  }
  // The item of each kind the animal wears, 0 for none; -1 when it wears more than one.
  std::array<int, 3> worn() {
    std::array<int, 3> out{};
    const core::Item kinds[] = {core::Item::cap, core::Item::goggles, core::Item::belt};
    for (int k = 0; k < 3; ++k)
      for (int n = 1; n <= 5; ++n)
        if (animal_node()->slot_alpha(core::item_slot(kinds[k], n)) > 0) out[k] = out[k] ? -1 : n;
    return out;
  }
  void choose(int button_index, const char* kind, int n) {
    tap(button(button_index));
    wait(0.35);
    tap(thumb(kind, n));
  }

  TempFolder temp;
  fs::path folder;
  std::unique_ptr<engine::Files> files;
};

TEST_F(DressupSlotsTest, ChoicesDressTheAnimalOneItemPerKind) {
  ASSERT_TRUE(animal_node() && animal_node()->data());
  EXPECT_EQ(worn(), (std::array<int, 3>{0, 0, 0}));
  EXPECT_EQ(animal_node()->slot_alpha("Injury/0"), 0);
  EXPECT_EQ(animal_node()->current_animation(0), "Animation_1");
  auto* burst = particles("toolComplete.plist");
  ASSERT_TRUE(burst);
  EXPECT_FALSE(burst->active());
  choose(1, "Cap", 2);
  EXPECT_EQ(worn(), (std::array<int, 3>{2, 0, 0}));
  EXPECT_TRUE(burst->active());
  auto marker = view->to_node(animal_node()->bone_canvas_position("Dressup/Cap/1"));
  EXPECT_NEAR(burst->position().x, marker.x, 1e-3);
  EXPECT_NEAR(burst->position().y, marker.y, 1e-3);
  choose(2, "Glass", 5);
  choose(3, "Belt", 1);
  EXPECT_EQ(worn(), (std::array<int, 3>{2, 5, 1}));
  choose(1, "Cap", 4);
  EXPECT_EQ(worn(), (std::array<int, 3>{4, 5, 1}));
}

}  // namespace
