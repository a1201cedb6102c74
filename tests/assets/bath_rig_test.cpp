// The bath's overlays as the child sees them: drawn over the animal in its pond, every foam, suds and drop
// spot shows above the front water, and the mud lies on the animal's body, never on the water around it.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/services.h"
#include "engine/skeleton/skeleton_node.h"
#include "engine/sprite.h"
#include "platform/software/graphics_services.h"
#include "tests/platform/drawing_fixture.h"

namespace {

// clang-format off
struct Place {
  float x, y, scale;
};
// The animal's place and scale in the bath, animals 1..10.
const std::array<Place, 10> places{{{146, 73, 0.8f}, {222, 67, 0.8f}, {258, 60, 0.8f}, {251, 81, 0.8f},
                                    {334, 176, 0.6f}, {288, 122, 0.6f}, {227, 61, 0.8f}, {313, 129, 0.6f},
                                    {282, 109, 0.6f}, {274, 125, 0.6f}}};
// clang-format on
constexpr std::array<float, 3> idle_times = {0, 0.7f, 1.4f};

// The slots of a group are named by the stem and a number from 1 to count: foam is shampoo_1 to
// shampoo_7.
struct Group {
  const char* what;
  const char* stem;
  int count;
};
const std::array<Group, 4> groups{
    {{"foam", "shampoo_", 7}, {"suds", "Shop_", 16}, {"mud", "Dust_", 6}, {"drops", "water_drop_", 18}}};

class BathOverlays : public DrawingTest {
 protected:
  void SetUp() override {
    DrawingTest::SetUp();
    // The services are handed a plain pointer to this object, so the fixture keeps it for the
    // whole test.
    files = std::make_unique<engine::Files>(FERNHOLLOW_ASSET_DIR, folder / "data");
    software::install_graphics(files.get());
    engine::install_services({.files = files.get()});
  }
  void TearDown() override {
    // The services are emptied while files still exists, so they are not left pointing to a
    // destroyed object.
    engine::install_services({});
    DrawingTest::TearDown();
  }

  void show(const Group& g, float alpha) {
    for (int k = 1; k <= g.count; ++k) animal->set_slot_alpha(g.stem + std::to_string(k), alpha);
  }
  // Returns the frame by value, because the test compares several pictures taken one after
  // another.
  engine::Image drawn() {
    draw();
    return frame;
  }

  engine::Skeleton* animal = nullptr;
  engine::Sprite* water = nullptr;
};

// Exact equality without tolerance: a pixel counts as changed at the smallest difference in one
// channel.
bool same(engine::Color4 a, engine::Color4 b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

// For each animal and time, three kinds of picture are compared pixel by pixel: bare (no overlay,
// no water), wet (water only) and one overlay group without water. What differs between the last
// and bare belongs to the group; what differs between wet and bare is covered by the front water.
TEST_F(BathOverlays, ShowAboveTheWaterAndTheMudOnTheBody) {
  for (int n = 1; n <= 10; ++n) {
    const Place& place = places[static_cast<size_t>(n - 1)];
    // Without this the previous animal and its water would still be drawn in the new pictures.
    scene->remove_all_children();
    std::string rig = "BathViewAnimation" + std::to_string(n);
    animal = scene->add(engine::Skeleton::create(rig + ".json", rig + ".atlas"));
    ASSERT_TRUE(animal->data()) << rig;
    animal->set_position(place.x, place.y);
    animal->set_scale(place.scale);
    animal->set_animation(0, "Animation_1", true);
    water = scene->add(engine::make<engine::Sprite>("BathView_Water2.png"));
    water->set_position(601, 233);
    for (float t : idle_times) {
      // The pose changes only here, before any picture of this step, so differences between the
      // pictures come from overlays or water alone.
      animal->update(t);
      for (const auto& g : groups) show(g, 0);
      water->set_visible(false);
      const engine::Image bare = drawn();
      water->set_visible(true);
      const engine::Image wet = drawn();
      water->set_visible(false);
      for (const auto& g : groups) {
        // One group at a time, faded out again after its picture, so no pixel is credited to the
        // wrong group.
        show(g, 1);
        const engine::Image with = drawn();
        show(g, 0);
        int shown = 0, under_water = 0, off_body = 0;
        for (int y = 0; y < with.height; ++y)
          for (int x = 0; x < with.width; ++x) {
            if (same(with.at(x, y), bare.at(x, y))) continue;
            ++shown;
            under_water += !same(wet.at(x, y), bare.at(x, y));
            // Opaque black in the bare picture is taken as empty background, so an overlay pixel
            // there lies beside the animal.
            off_body += same(bare.at(x, y), {0, 0, 0, 255});
          }
        SCOPED_TRACE(rig + " at " + std::to_string(t) + " s: " + g.what);
        // A group that draws nothing would pass both limits below with 0 <= 0.
        ASSERT_GT(shown, 0);
        // Integer division: 5000 shown pixels allow 50 under the water, fewer than 100 allow none.
        EXPECT_LE(under_water, shown / 100) << under_water << " of " << shown << " pixels under the water";
        if (std::string(g.what) == "mud") {
          EXPECT_LE(off_body, shown / 200) << off_body << " of " << shown << " pixels off the body";
        }
      }
    }
  }
}

}  // namespace
