// Hit-test bones of the animal rigs lie on the drawn animal at the place and scale of every game that
// shows it, and the clinic's and bath's tools, held at their offsets from the finger, reach them; the
// balloon game's scenery and bursts stand where that game shows them.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "engine/skeleton/skeleton_cache.h"
#include "engine/skeleton/skeleton_node.h"
#include "tests/assets/game_pictures.h"

namespace {

using engine::Vec2;

constexpr float canvas_width = 1024, canvas_height = 768;
constexpr std::array<float, 4> idle_times = {0, 0.6f, 1.2f, 1.8f};

// Canvas edges that an animal may run past: it peeks in from there.
enum Edge : unsigned { no_edge = 0, left = 1, right = 2, bottom = 4, top = 8, sideways = left | right };

struct Place {
  const char* game;
  int animal;  // 0: any of the ten
  float x, y, sx, sy, rotation = 0;
  unsigned edges = no_edge;
};

// A place in a game layer squeezed to 0.85 of its width about the canvas's middle, as seen on the canvas.
Place squeezed(Place p) {
  constexpr float squeeze = 0.85f;
  p.x = canvas_width / 2 + squeeze * (p.x - canvas_width / 2);
  p.sx *= squeeze;
  return p;
}

// Where the games put the bath rig ("BathViewAnimation%d"), design points.
// clang-format off
const std::vector<Place> bath_places = {
    {"bath", 1, 146, 73, 0.8f, 0.8f}, {"bath", 2, 222, 67, 0.8f, 0.8f}, {"bath", 3, 258, 60, 0.8f, 0.8f},
    {"bath", 4, 251, 81, 0.8f, 0.8f}, {"bath", 5, 334, 176, 0.6f, 0.6f}, {"bath", 6, 288, 122, 0.6f, 0.6f},
    {"bath", 7, 227, 61, 0.8f, 0.8f}, {"bath", 8, 313, 129, 0.6f, 0.6f}, {"bath", 9, 282, 109, 0.6f, 0.6f},
    {"bath", 10, 274, 125, 0.6f, 0.6f},
    {"eating", 1, 199, 239, 0.7f, 0.7f}, {"eating", 2, 189, 195, 0.7f, 0.7f}, {"eating", 3, 274, 200, 0.7f, 0.7f},
    {"eating", 4, 260, 136, 0.7f, 0.7f}, {"eating", 5, 253, 238, 0.7f, 0.7f}, {"eating", 6, 100, 233, 0.7f, 0.7f},
    {"eating", 7, 229, 223, 0.7f, 0.7f}, {"eating", 8, 241, 212, 0.7f, 0.7f}, {"eating", 9, 133, 193, 0.7f, 0.7f},
    {"eating", 10, 217, 203, 0.7f, 0.7f},
    // The title's eight animals, four each side of the sign (the tiger on the sign is checked apart).
    {"title", 1, 406, -18, -0.36f, 0.36f}, {"title", 3, 205, 270, -0.27f, 0.27f},
    {"title", 4, 722, 233, 0.28f, 0.28f}, {"title", 5, 748, 23, 0.3f, 0.3f},
    {"title", 6, 1085, 467, -0.3f, 0.3f}, {"title", 8, -70, 25, 0.32f, 0.32f},
    {"title", 9, 60, 264, 0.28f, 0.28f}, {"title", 10, 1098, 227, -0.3f, 0.3f},
    // The map scrolls sideways.
    {"map", 0, 330, 470, 0.2f, 0.2f, 0, sideways}, {"map", 0, 577, 312, 0.2f, 0.2f, 0, sideways},
    {"map", 0, 1050, 365, 0.2f, 0.2f, 0, sideways}, {"map", 0, 1360, 582, 0.2f, 0.2f, 0, sideways},
};
// clang-format on

// Where the games put the clinic rig ("Clinic_Animal%d").
// clang-format off
const std::vector<Place> clinic_places = {
    {"clinic", 1, 118, 37, 0.9f, 0.9f}, {"clinic", 2, 180, 2, 0.9f, 0.9f}, {"clinic", 3, 208, 15, 0.9f, 0.9f},
    {"clinic", 4, 221, 24, 0.9f, 0.9f}, {"clinic", 5, 169, 25, 0.9f, 0.9f}, {"clinic", 6, 121, 20, 0.9f, 0.9f},
    {"clinic", 7, 196, 21, 0.9f, 0.9f}, {"clinic", 8, 193, 16, 0.9f, 0.9f},
    {"clinic", 9, 90, 31, 0.9f, 0.9f},
    {"clinic", 10, 147, 22, 0.9f, 0.9f},
    {"dressup", 1, 166, 170, 0.6f, 0.6f}, {"dressup", 2, 234, 170, 0.6f, 0.6f}, {"dressup", 3, 236, 170, 0.6f, 0.6f},
    {"dressup", 4, 241, 170, 0.6f, 0.6f}, {"dressup", 5, 201, 170, 0.6f, 0.6f}, {"dressup", 6, 172, 170, 0.6f, 0.6f},
    {"dressup", 7, 239, 170, 0.6f, 0.6f}, {"dressup", 8, 235, 170, 0.6f, 0.6f}, {"dressup", 9, 161, 170, 0.6f, 0.6f},
    {"dressup", 10, 196, 170, 0.6f, 0.6f},
    {"dance", 1, 166, 245, 0.6f, 0.6f}, {"dance", 2, 234, 241, 0.6f, 0.6f}, {"dance", 3, 236, 233, 0.6f, 0.6f},
    {"dance", 4, 241, 243, 0.6f, 0.6f}, {"dance", 5, 201, 238, 0.6f, 0.6f}, {"dance", 6, 172, 232, 0.6f, 0.6f},
    {"dance", 7, 239, 244, 0.6f, 0.6f}, {"dance", 8, 235, 241, 0.6f, 0.6f}, {"dance", 9, 161, 224, 0.6f, 0.6f},
    {"dance", 10, 196, 246, 0.6f, 0.6f},
    // The cage's hidden hippos (88 units further out at the right and left edges), and where each one
    // stands once found; the cage's layer is always squeezed to 0.85 of its width about the middle.
    squeezed({"cage", 5, 740, 508, 0.2f, 0.2f}), squeezed({"cage", 5, 953, 220, 0.2f, 0.2f}),
    squeezed({"cage", 5, 307, 163, 0.3f, 0.3f}), squeezed({"cage", 5, 130, 423, -0.2f, 0.2f}),
    squeezed({"cage", 5, 91, 510, -0.2f, 0.2f}), squeezed({"cage", 5, 540, 508, 0.2f, 0.2f}),
    squeezed({"cage", 5, 753, 220, 0.2f, 0.2f}), squeezed({"cage", 5, 117, 203, 0.3f, 0.3f}),
    squeezed({"cage", 5, 330, 423, -0.2f, 0.2f}), squeezed({"cage", 5, 291, 510, -0.2f, 0.2f}),
};
// clang-format on

std::string numbered(const char* pattern, int i) {
  char text[64];
  std::snprintf(text, sizeof text, pattern, i);
  return text;
}

// A bone the game hit-tests, with the offset the game adds in skeleton space.
struct HitBone {
  std::string bone;
  Vec2 offset;
};

std::vector<HitBone> bath_hit_bones() {
  std::vector<HitBone> out;
  for (int k = 1; k <= 7; ++k) out.push_back({numbered("shampoo_%d", k), {}});
  for (int k = 1; k <= 16; ++k) out.push_back({numbered("Shop_%d", k), {}});
  for (int k = 1; k <= 18; ++k) out.push_back({numbered("water_drop_%d", k), {}});
  return out;
}

std::vector<HitBone> clinic_hit_bones() {
  std::vector<HitBone> out;
  for (int k = 0; k <= 3; ++k) out.push_back({numbered("Injury/%d", k), {40, -30}});
  for (int k = 5; k <= 7; ++k) out.push_back({numbered("Injury/%d", k), {10, -20}});
  for (int k = 9; k <= 11; ++k) out.push_back({numbered("Injury/%d", k), {0, -30}});
  for (int c = 1; c <= 3; ++c) out.push_back({numbered("Injury/Cut_%d", c), {}});
  for (const char* item : {"Dressup/Cap/1", "Dressup/Goggles/1", "Dressup/Belt/1"}) out.push_back({item, {}});
  return out;
}

// An animal rig as a game shows it: placed, playing its idle animation, every overlay slot hidden
// (whatever is not one of the animal's own parts).
class Shown {
 public:
  Shown(const std::string& rig, const Place& place, float time, const char* animation = "Animation_1") {
    std::string dir = std::string(FERNHOLLOW_ASSET_DIR) + "/";
    node_ = engine::Skeleton::create(engine::load_skeleton(dir + rig + ".json", dir + rig + ".atlas"));
    node_->set_position(place.x, place.y);
    node_->set_scale(place.sx, place.sy);
    node_->set_rotation(place.rotation);
    node_->set_animation(0, animation, true);
    node_->update(time);
    for (const auto& slot : node_->data()->slots)
      if (!body_part(slot.name)) node_->set_slot_alpha(slot.name, 0);
  }

  bool loaded() const { return node_->data() != nullptr; }
  engine::Rect box() const { return node_->bounding_box(); }
  Vec2 hit_point(const HitBone& hit) const {
    return node_->node_to_parent().apply(node_->bone_world_position(hit.bone) + hit.offset);
  }

  struct Part {
    std::string name;
    std::array<Vec2, 4> corners;  // in the parent's coordinates
  };
  // The animal's own parts drawn now.
  std::vector<Part> parts() const {
    std::vector<Part> out;
    const engine::Pose& pose = *node_->pose();
    const engine::SkeletonData& data = pose.data();
    engine::Affine to_parent = node_->node_to_parent();
    for (size_t i = 0; i < data.slots.size(); ++i) {
      if (!pose.drawn(static_cast<int>(i)) || !body_part(data.slots[i].name)) continue;
      engine::Affine m = to_parent * pose.bones()[static_cast<size_t>(data.slots[i].bone)].world;
      const auto& c = data.attachments[static_cast<size_t>(pose.slots()[i].attachment)].corners;
      out.push_back({data.slots[i].name, {m.apply(c[0]), m.apply(c[1]), m.apply(c[2]), m.apply(c[3])}});
    }
    return out;
  }

  // True when one of the animal's own parts is drawn over `p`.
  bool covered(Vec2 p) const {
    for (const Part& part : parts())
      if (inside(part.corners, p)) return true;
    return false;
  }

 private:
  // The overlays are named with a slash or an underscore and a number; the parts are plain words.
  static bool body_part(const std::string& name) {
    return name.find('/') == std::string::npos && name.find_first_of("0123456789") == std::string::npos;
  }
  // Inside the parallelogram of four corners, whichever corner is opposite the first.
  static bool inside(std::array<Vec2, 4> q, Vec2 p) {
    Vec2 o = q[0], u = q[1] - o;
    Vec2 v = ((q[0] + q[3]) - (q[1] + q[2])).length() < 0.01f ? q[2] - o : q[3] - o;
    float det = u.x * v.y - u.y * v.x;
    if (det == 0) return false;
    Vec2 d = p - o;
    float a = (d.x * v.y - d.y * v.x) / det, b = (u.x * d.y - u.y * d.x) / det;
    return a >= 0 && a <= 1 && b >= 0 && b <= 1;
  }

  std::shared_ptr<engine::Skeleton> node_;
};

void expect_hit_bones_on_the_animal(const char* rig, const std::vector<Place>& places,
                                    const std::vector<HitBone>& bones) {
  for (const Place& place : places) {
    for (int n = 1; n <= 10; ++n) {
      if (place.animal != 0 && place.animal != n) continue;
      for (float t : idle_times) {
        Shown shown(rig + std::to_string(n), place, t);
        ASSERT_TRUE(shown.loaded()) << rig << n;
        engine::Rect box = shown.box();
        for (const HitBone& hit : bones) {
          Vec2 p = shown.hit_point(hit);
          EXPECT_TRUE(box.contains(p)) << place.game << " animal " << n << " t " << t << ": " << hit.bone << " at ("
                                       << p.x << ", " << p.y << ") outside the animal's box";
          EXPECT_TRUE(shown.covered(p)) << place.game << " animal " << n << " t " << t << ": " << hit.bone
                                        << " not on the animal's body";
        }
      }
    }
  }
}

TEST(RigPlacement, BathRigHitBonesLieOnTheAnimalInEveryGame) {
  expect_hit_bones_on_the_animal("BathViewAnimation", bath_places, bath_hit_bones());
}

TEST(RigPlacement, ClinicRigHitBonesLieOnTheAnimalInEveryGame) {
  expect_hit_bones_on_the_animal("Clinic_Animal", clinic_places, clinic_hit_bones());
}

bool on_screen(Vec2 p) { return p.x >= 0 && p.x <= canvas_width && p.y >= 0 && p.y <= canvas_height; }

// A tool held at `tool_offset` from the finger: the finger that puts it on `hit` is on the screen.
struct Reach {
  const char* what;
  std::vector<HitBone> bones;
  Vec2 tool_offset;
  float finger_below = canvas_height;  // the tool follows the finger only below this height
  float reach = 0;                     // how far off its middle the tool's box still takes a hit
};

void expect_reachable(const std::string& rig, const Place& place, const std::vector<Reach>& tools) {
  for (float t : idle_times) {
    Shown shown(rig, place, t);
    ASSERT_TRUE(shown.loaded()) << rig;
    for (const Reach& tool : tools)
      for (const HitBone& hit : tool.bones) {
        Vec2 finger = shown.hit_point(hit) - tool.tool_offset;
        Vec2 nearest = {finger.x, std::min(finger.y, tool.finger_below - 1)};
        EXPECT_TRUE(on_screen(nearest) && finger.distance(nearest) <= tool.reach)
            << rig << " t " << t << ": the " << tool.what << " reaches " << hit.bone << " only with the finger at ("
            << finger.x << ", " << finger.y << ")";
      }
  }
}

std::vector<HitBone> range(const char* pattern, int first, int last, Vec2 offset) {
  std::vector<HitBone> out;
  for (int i = first; i <= last; ++i) out.push_back({numbered(pattern, i), offset});
  return out;
}

TEST(RigPlacement, ClinicToolsReachEveryInjury) {
  std::vector<Reach> tools = {
      {"plucker", range("Injury/%d", 5, 7, {10, -20}), {-180, 120}},
      {"spray", range("Injury/%d", 0, 3, {40, -30}), {-30, 180}},
      {"ointment", range("Injury/%d", 9, 11, {0, -30}), {0, 160}},
      {"bandage", range("Injury/Cut_%d", 1, 3, {}), {0, 100}},
  };
  for (const Place& place : clinic_places)
    if (std::string(place.game) == "clinic")
      expect_reachable("Clinic_Animal" + std::to_string(place.animal), place, tools);
}

TEST(RigPlacement, BathToolsReachEverySpotAboveTheWater) {
  constexpr float water_top = 255;           // the front water's wave crests in the bath
  constexpr float shower_reach = 30 * 1.3f;  // half the shower probe: "CloseNormal.png" (60 wide) at 1.3
  // clang-format off
  std::vector<Reach> tools = {
      {"shampoo", range("shampoo_%d", 1, 7, {}), {0, 70}},
      {"sponge", range("Shop_%d", 1, 16, {}), {0, 70}},
      {"shower", range("shampoo_%d", 1, 7, {}), {120, 80}, 600, shower_reach},
      {"shower", range("Shop_%d", 1, 16, {}), {120, 80}, 600, shower_reach},
      {"towel", range("water_drop_%d", 1, 18, {}), {0, 30}},
  };
  for (const Place& place : bath_places) {
    if (std::string(place.game) != "bath") continue;
    std::string rig = "BathViewAnimation" + std::to_string(place.animal);
    expect_reachable(rig, place, tools);
    for (float t : idle_times) {
      Shown shown(rig, place, t);
      for (const auto& hit : bath_hit_bones())
        EXPECT_GT(shown.hit_point(hit).y, water_top) << rig << ' ' << hit.bone << " is under the water";
    }
  }
}

// The drawn bruise is where the clinic lays the bruise area that the rubbing pad must touch, and each
// ointment overlay's hit point is on the cut it treats.
TEST(RigPlacement, BruiseAndOintmentSitWhereTheClinicLooks) {
  const std::array<Vec2, 10> bruise_area = {{{401, 561}, {579, 619}, {519, 583}, {449, 686}, {433, 539},
                                             {751, 588}, {592, 627}, {577, 676}, {781, 675}, {515, 635}}};
  // clang-format on
  for (const Place& place : clinic_places) {
    if (std::string(place.game) != "clinic") continue;
    int n = place.animal;
    for (float t : idle_times) {
      Shown shown("Clinic_Animal" + std::to_string(n), place, t);
      Vec2 bruise = shown.hit_point({"Injury/8", {}});
      EXPECT_LT(bruise.distance(bruise_area[static_cast<size_t>(n - 1)]), t == 0 ? 1.0f : 20.0f)
          << "animal " << n << " t " << t;
      const int treats[3] = {n == 1 ? 2 : 1, n == 1 ? 1 : 2, 3};  // Injury/9, 10, 11
      for (int k = 9; k <= 11; ++k) {
        Vec2 ointment = shown.hit_point({numbered("Injury/%d", k), {0, -30}});
        Vec2 cut = shown.hit_point({numbered("Injury/Cut_%d", treats[k - 9]), {}});
        // The game's offset does not turn with the limb, so a turned arm moves the two points apart a little.
        EXPECT_LT(ointment.distance(cut), t == 0 ? 0.5f : 3.0f) << "animal " << n << " Injury/" << k;
      }
    }
  }
}

// Every screen that shows an animal rig shows all of it on the canvas, but for an animal that peeks in
// from an edge: that one runs past its edges only and keeps an eye wholly in. The game layers are squeezed
// towards the middle, which only pulls them further in, so their places are checked unsqueezed; the cage's
// hippos at the edges fit only squeezed, so theirs are given squeezed.
TEST(RigPlacement, EveryScreenShowsEachAnimalOnTheCanvas) {
  constexpr float slack = 2;  // the parts' boxes run a line's width past their drawing
  auto on_canvas = [](Vec2 p, unsigned edges) {
    return (p.x >= -slack || (edges & left)) && (p.x <= canvas_width + slack || (edges & right)) &&
           (p.y >= -slack || (edges & bottom)) && (p.y <= canvas_height + slack || (edges & top));
  };
  for (const auto* places : {&bath_places, &clinic_places}) {
    const char* rig = places == &bath_places ? "BathViewAnimation" : "Clinic_Animal";
    for (const Place& place : *places)
      for (int n = 1; n <= 10; ++n) {
        if (place.animal != 0 && place.animal != n) continue;
        for (float t : idle_times) {
          Shown shown(rig + std::to_string(n), place, t);
          ASSERT_TRUE(shown.loaded()) << rig << n;
          bool an_eye_in = false;
          for (const auto& part : shown.parts()) {
            bool in = true;
            for (Vec2 c : part.corners) {
              in = in && on_canvas(c, no_edge);
              EXPECT_TRUE(on_canvas(c, place.edges)) << place.game << " animal " << n << " t " << t << ": " << part.name
                                                     << " runs off the canvas at (" << c.x << ", " << c.y << ")";
            }
            an_eye_in = an_eye_in || (in && part.name.starts_with("eye"));
          }
          EXPECT_TRUE(an_eye_in || place.edges == sideways)
              << place.game << " animal " << n << " t " << t << ": no eye on the canvas";
        }
      }
  }
}

// The title's animals, in their drawing order (z 7 behind z 8, and by animal number within a z): each
// face (head, ears, eyes, mouth) is in full view, covered by no other animal drawn over it and by none
// of the sign and buttons, through the idle loop and the gesture that the title plays.
TEST(RigPlacement, EveryTitleAnimalShowsItsWholeFace) {
  const std::vector<std::pair<int, int>> order = {{3, 7}, {4, 7}, {6, 7}, {9, 7}, {10, 7}, {1, 8}, {5, 8}, {8, 8}};
  struct Cover {
    const char* picture;
    Vec2 at;  // the picture's middle
  };
  const std::vector<Cover> covers = {{"Main_play_button.png", {511, 340}},
                                     {"Main_Speaker_ON.png", {354, 160}},
                                     {"Main_rating_button.png", {666, 160}},
                                     {"Main_moregame_button.png", {509, 160}}};
  std::vector<game_pictures::Image> pictures;
  for (const auto& c : covers) pictures.push_back(game_pictures::load(c.picture).value());
  auto sign = game_pictures::load("Main_title.png").value();
  auto covered_by_art = [&](Vec2 p) {
    for (size_t i = 0; i < covers.size(); ++i) {
      const auto& image = pictures[i];
      int x = static_cast<int>(p.x - covers[i].at.x + image.width / 2.0f);
      int y = static_cast<int>(covers[i].at.y + image.height / 2.0f - p.y);
      if (x >= 0 && y >= 0 && x < image.width && y < image.height && image.alpha(x, y) > 128) return true;
    }
    int x = static_cast<int>(p.x - 528 + sign.width / 2.0f), y = static_cast<int>(canvas_height - p.y);
    return x >= 0 && y >= 0 && x < sign.width && y < sign.height && sign.alpha(x, y) > 128;
  };
  auto place = [&](int animal) {
    for (const Place& p : bath_places)
      if (std::string(p.game) == "title" && p.animal == animal) return p;
    ADD_FAILURE() << "no title place for animal " << animal;
    return Place{};
  };
  auto is_face = [](const std::string& part) {
    return part == "head" || part == "mouth" || part.starts_with("ear") || part.starts_with("eye");
  };
  for (const char* animation : {"Animation_1", "Animation_2"})
    for (float t : idle_times) {
      std::vector<std::unique_ptr<Shown>> shown;
      for (auto [animal, z] : order)
        shown.push_back(
            std::make_unique<Shown>("BathViewAnimation" + std::to_string(animal), place(animal), t, animation));
      for (size_t i = 0; i < order.size(); ++i) {
        ASSERT_TRUE(shown[i]->loaded());
        for (const auto& part : shown[i]->parts()) {
          if (!is_face(part.name)) continue;
          // Points over the middle of the part, where its picture is drawn.
          for (float u : {0.3f, 0.5f, 0.7f})
            for (float v : {0.3f, 0.5f, 0.7f}) {
              const auto& q = part.corners;
              bool opposite_last = ((q[0] + q[3]) - (q[1] + q[2])).length() < 0.01f;
              Vec2 p = q[0] + (q[1] - q[0]) * u + ((opposite_last ? q[2] : q[3]) - q[0]) * v;
              std::string where = std::string(animation) + " t " + std::to_string(t) + ": animal " +
                                  std::to_string(order[i].first) + "'s " + part.name;
              EXPECT_TRUE(on_screen(p)) << where << " runs off the canvas at (" << p.x << ", " << p.y << ")";
              EXPECT_FALSE(covered_by_art(p))
                  << where << " is under the sign or a button at (" << p.x << ", " << p.y << ")";
              for (size_t j = i + 1; j < order.size(); ++j)
                EXPECT_FALSE(shown[j]->covered(p))
                    << where << " is under animal " << order[j].first << " at (" << p.x << ", " << p.y << ")";
            }
        }
      }
    }
}

// The balloon game's rigs: the trees stand on the meadow and show at least half of themselves (the big
// tree leans in from the right edge), the grass clumps fill both bottom corners, and a balloon's burst
// spreads around the finger wider than the balloon's body. The game layer is squeezed to 0.85 of its
// width about the middle.
TEST(RigPlacement, BalloonSceneryStandsOnTheMeadowAndBurstsCoverTheBalloon) {
  constexpr float squeeze = 0.85f, horizon = canvas_height - 430;  // the meadow's top edge
  constexpr float margin = 88;                                     // 2 * I5Width
  auto shown = [](const char* rig, Vec2 at, Vec2 scale, const char* animation, float t) {
    std::string dir = std::string(FERNHOLLOW_ASSET_DIR) + "/";
    auto node = engine::Skeleton::create(engine::load_skeleton(dir + rig + ".json", dir + rig + ".atlas"));
    node->set_position(at.x, at.y);
    node->set_scale(scale.x, scale.y);
    node->set_animation(0, animation, false);
    node->update(t);
    return node;
  };
  auto on_screen = [&](engine::Rect box) {
    float x0 = canvas_width / 2 + squeeze * (box.min_x() - canvas_width / 2);
    float x1 = canvas_width / 2 + squeeze * (box.max_x() - canvas_width / 2);
    return engine::Rect{{x0, box.min_y()}, {x1 - x0, box.size.height}};
  };
  const struct {
    const char* rig;
    Vec2 at, scale;
  } trees[] = {{"Dance_Tree", {1180, 270}, {-1.5f, 1.5f}},
               {"Dance_Tree2", {223, 342}, {0.7f, 0.7f}},
               {"Dance_Tree2", {18, 303}, {1, 1}}};
  for (const auto& tree : trees)
    for (float t : idle_times) {
      auto node = shown(tree.rig, tree.at, tree.scale, "Animation", t);
      ASSERT_TRUE(node->data()) << tree.rig;
      EXPECT_LE(tree.at.y, horizon + 6) << tree.rig << " stands above the meadow";
      engine::Rect box = on_screen(node->bounding_box());
      float in_x = std::min(box.max_x(), canvas_width) - std::max(box.min_x(), 0.0f);
      float in_y = std::min(box.max_y(), canvas_height) - std::max(box.min_y(), 0.0f);
      EXPECT_GE(in_x * in_y, 0.5f * box.size.width * box.size.height) << tree.rig << " at " << tree.at.x;
    }
  for (float t : idle_times) {
    engine::Rect right = on_screen(shown("Grass_1", {820 + margin, -2}, {1, 1}, "Animation", t)->bounding_box());
    engine::Rect left = on_screen(shown("Grass_2", {-2 - margin, -2}, {1, 1}, "Animation", t)->bounding_box());
    EXPECT_TRUE(right.contains({canvas_width - 1, 1}) && right.max_y() > 60) << "t " << t;
    EXPECT_TRUE(left.contains({1, 1}) && left.max_y() > 60) << "t " << t;
  }
  constexpr float balloon_body = 176;  // the round body's width at the balloons' grown scale
  for (int c = 1; c <= 4; ++c) {
    auto burst = shown("Ballone_Particale", {500, 400}, {1, 1}, ("Animation_" + std::to_string(c)).c_str(), 0.35f);
    engine::Rect box = burst->bounding_box();
    EXPECT_GT(box.size.width, balloon_body) << c;
    EXPECT_GT(box.size.height, balloon_body) << c;
    EXPECT_LT(Vec2(box.mid_x(), box.mid_y()).distance({500, 400}), 40) << c;
  }
}

// The title's tiger (a child of the title sign, behind it) peeks over the sign: its face shows, wholly
// on the canvas at the top of the sign's hop, and the rest of it is behind the sign's wood.
TEST(RigPlacement, TitleTigerPeeksOverTheSign) {
  auto sign = game_pictures::load("Main_title.png");
  ASSERT_TRUE(sign);
  constexpr float hop = 10;  // the sign jumps this high
  const Vec2 sign_origin{528 - sign->width / 2.0f, canvas_height - static_cast<float>(sign->height)};
  auto behind_wood = [&](Vec2 p) {  // p in the sign's own coordinates
    int x = static_cast<int>(p.x), y = sign->height - 1 - static_cast<int>(p.y);
    return x >= 0 && x < sign->width && y >= 0 && y < sign->height && sign->alpha(x, y) == 255;
  };
  const std::vector<std::string> face = {"head", "ear_left", "ear_right", "eye_left", "eye_right", "mouth"};
  for (float t : idle_times) {
    Shown tiger("BathViewAnimation7", {"title", 7, 261, 136, 0.3f, 0.3f}, t);
    ASSERT_TRUE(tiger.loaded());
    for (const auto& part : tiger.parts()) {
      bool shows = std::find(face.begin(), face.end(), part.name) != face.end();
      Vec2 middle = (part.corners[0] + part.corners[2]) * 0.5f;
      for (Vec2 c : part.corners) {
        Vec2 high = c + sign_origin + Vec2{0, hop};
        EXPECT_TRUE(high.x >= 0 && high.x <= canvas_width && high.y >= 0 && high.y <= canvas_height)
            << "t " << t << ": the tiger's " << part.name << " runs off the canvas at (" << high.x << ", " << high.y
            << ")";
        EXPECT_TRUE(shows || behind_wood(c))
            << "t " << t << ": the tiger's " << part.name << " shows at (" << c.x << ", " << c.y << ")";
      }
      bool face_detail = part.name.starts_with("eye") || part.name == "mouth";
      EXPECT_FALSE(face_detail && behind_wood(middle)) << "t " << t << ": the sign hides the tiger's " << part.name;
    }
  }
}

// The instruction popup's character stands wholly on the canvas in every game's frame: in the panel at
// (0, 0) or (50, 0), in a layer squeezed to 0.85 of its width and, with the tallest banner, shrunk to 0.85
// of its height under its top edge.
TEST(RigPlacement, TheIntroCharacterStandsOnTheCanvasInEveryGame) {
  constexpr float squeeze = 0.85f;
  for (float panel_x : {0.0f, 50.0f})
    for (float banner : {1.0f, 0.85f})
      for (const char* animation : {"Animation_1", "Animation_2", "Animation_7"})
        for (float t : idle_times) {
          Shown character("Popoup_Character", {"intro", 0, 170, 40, -0.35f, 0.35f}, t, animation);
          ASSERT_TRUE(character.loaded());
          for (const auto& part : character.parts())
            for (Vec2 c : part.corners) {
              Vec2 p{canvas_width / 2 + squeeze * (c.x + panel_x - canvas_width / 2),
                     canvas_height + banner * (c.y - canvas_height)};
              EXPECT_TRUE(p.x >= 0 && p.x <= canvas_width && p.y >= 0 && p.y <= canvas_height)
                  << "panel at " << panel_x << ", banner " << banner << ", " << animation << " t " << t << ": "
                  << part.name << " at (" << p.x << ", " << p.y << ")";
            }
        }
}

}  // namespace
