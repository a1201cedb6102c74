// The ten dens as a child sees them: every piece of dirt on the screen, on the den's ground or water,
// clear of the panels and the dustbin, at least two thirds of it in sight, and apart from the other
// items of its tool. Checked on the real scenes, with the packaged pictures' own pixels.

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "services/panel_layout.h"
#include "tests/assets/game_pictures.h"
#include "tests/games/CleaningView/cleaning_fixture.h"

namespace {

using engine::Rect;
using engine::Sprite;
using engine::Vec2;
using game_pictures::Image;

const Image& picture(const std::string& file) {
  static std::map<std::string, std::optional<Image>> cache;
  auto it = cache.find(file);
  if (it == cache.end()) it = cache.emplace(file, game_pictures::load(file)).first;
  if (!it->second) throw std::runtime_error("no picture " + file);
  return *it->second;
}

// Whether the sprite draws an opaque pixel at a canvas point.
bool opaque_at(const Sprite* s, Vec2 canvas) {
  if (!s->visible() || s->bounding_box().empty()) return false;
  const Image& im = picture(s->image());
  Vec2 local = s->to_node(canvas);
  auto x = static_cast<int>(std::floor(s->flipped_x() ? im.width - local.x : local.x));
  auto y = static_cast<int>(std::floor(im.height - local.y));
  return x >= 0 && y >= 0 && x < im.width && y < im.height && im.alpha(x, y) > 127;
}

// The sprite's opaque pixels as canvas points, every other pixel, moved by `shift` (canvas units).
std::vector<Vec2> opaque_points(const Sprite* s, Vec2 shift = {}) {
  const Image& im = picture(s->image());
  std::vector<Vec2> points;
  for (int y = 0; y < im.height; y += 2)
    for (int x = 0; x < im.width; x += 2)
      if (im.alpha(x, y) > 127) {
        Vec2 p = s->to_world({x + 0.5f, im.height - y - 0.5f});
        points.push_back({p.x + shift.x, p.y + shift.y});
      }
  return points;
}

Rect box_of(const std::vector<Vec2>& points) {
  float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
  for (auto p : points) x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
  return {{x0, y0}, {x1 - x0, y1 - y0}};
}

float overlap_area(const Rect& a, const Rect& b) {
  float w = std::min(a.max_x(), b.max_x()) - std::max(a.min_x(), b.min_x());
  float h = std::min(a.max_y(), b.max_y()) - std::max(a.min_y(), b.min_y());
  return w > 0 && h > 0 ? w * h : 0;
}

struct Item {
  std::string name;
  const Sprite* sprite;
  Vec2 shift;  // a cut tuft lies 200 units below where it grew
};

class CleaningLayout : public CleaningTest, public testing::WithParamInterface<int> {
 protected:
  void SetUp() override {
    if (!game_pictures::picture_build_present()) GTEST_SKIP() << "this tree has no picture build";
    open(GetParam());
    fall = {0, -200 * view()->scale_y()};
  }
  std::vector<Item> kind(const char* name, int count, Sprite* (CleaningTest::*get)(int) const, Vec2 shift = {}) const {
    std::vector<Item> items;
    for (int k = 1; k <= count; ++k) items.push_back({name + std::to_string(k), (this->*get)(k), shift});
    return items;
  }
  std::vector<Item> litter_items() const {
    return kind("litter ", CleaningView::litter_count, &CleaningLayout::litter);
  }
  std::vector<Item> heap_items() const { return kind("heap ", CleaningView::heap_count, &CleaningLayout::heap); }
  std::vector<Item> tuft_items(Vec2 shift = {}) const {
    return kind(shift.y ? "fallen tuft " : "tuft ", CleaningView::tuft_count, &CleaningLayout::tuft, shift);
  }
  std::vector<Item> water_items() const {
    return kind("water item ", CleaningView::water_item_count, &CleaningLayout::water_item);
  }
  std::vector<Item> all_items() const {
    std::vector<Item> all;
    for (const auto& group : {litter_items(), heap_items(), tuft_items(), tuft_items(fall), water_items()})
      all.insert(all.end(), group.begin(), group.end());
    return all;
  }
  bool is_item(const Sprite* s) const {
    for (const auto& item : all_items())
      if (item.sprite == s) return true;
    return false;
  }
  // Layer sprites drawn after `s` that stand in front of dirt: scenery, water, panels and dustbin.
  std::vector<const Sprite*> drawn_over(const Sprite* s) const {
    std::vector<const Sprite*> over;
    bool after = false;
    for (const auto& child : view()->children()) {
      auto* sprite = dynamic_cast<const Sprite*>(child.get());
      if (sprite == s)
        after = true;
      else if (after && sprite && !is_item(sprite) && sprite->z_order() >= 0)
        over.push_back(sprite);
    }
    return over;
  }
  Vec2 fall;
};

TEST_P(CleaningLayout, DirtLiesOnTheScreenClearOfThePanelsAndTheDustbin) {
  std::vector<std::pair<std::string, Rect>> keep_out{{"tool panel", sprite("CleaningView_Panel.png")->world_box()}};
  for (const char* part : {"Clinig_DusbinBack.png", "Clinig_DusbinFront.png", "Clinig_DusbinClose.png"})
    keep_out.emplace_back(part, box_of(opaque_points(sprite(part))));
  auto spots = panel_layout::for_how_open(2);
  for (Vec2 spot : {spots.settings, spots.home, spots.sound, spots.more_games}) {
    Vec2 a = canvas({spot.x - 47, spot.y - 47}), b = canvas({spot.x + 47, spot.y + 47});
    keep_out.emplace_back("game panel", Rect{a, {b.x - a.x, b.y - a.y}});
  }
  for (const auto& item : all_items()) {
    Rect box = box_of(opaque_points(item.sprite, item.shift));
    EXPECT_TRUE(box.min_x() >= 0 && box.max_x() <= 1024 && box.min_y() >= 0 && box.max_y() <= 768)
        << item.name << " leaves the screen";
    for (const auto& [name, area] : keep_out)
      EXPECT_FALSE(box.intersects(area)) << item.name << " touches the " << name;
  }
}

TEST_P(CleaningLayout, ItemsOfOneToolStandApart) {
  std::vector<std::vector<Item>> groups{litter_items(), heap_items(), tuft_items(), water_items()};
  // What the collector finds on the ground: fallen tufts among the litter. Animal 1's own layout (shared
  // by animals 4 and 7) drops two tufts onto litter; the collector takes the tuft first.
  if (&cleaning::den(GetParam()).items != &cleaning::den(1).items) {
    auto collector = litter_items();
    auto fallen = tuft_items(fall);
    collector.insert(collector.end(), fallen.begin(), fallen.end());
    groups.push_back(collector);
  }
  for (const auto& group : groups)
    for (size_t i = 0; i < group.size(); ++i)
      for (size_t j = i + 1; j < group.size(); ++j) {
        Rect a = box_of(opaque_points(group[i].sprite, group[i].shift));
        Rect b = box_of(opaque_points(group[j].sprite, group[j].shift));
        float smaller = std::min(a.size.width * a.size.height, b.size.width * b.size.height);
        EXPECT_LE(overlap_area(a, b), 0.5f * smaller) << group[i].name << " sits on " << group[j].name;
      }
}

// A sprite that may stand in front of dirt, with what the pixel test needs.
struct Cover {
  explicit Cover(const Sprite* s)
      : sprite(s), image(picture(s->image())), to_node(s->world_to_node()), box(s->world_box()) {}
  bool opaque_at(Vec2 canvas) const {
    const auto* px = pixel_at(canvas);
    return px && px[3] > 127;
  }
  // The picture's RGBA pixel drawn at a canvas point, or null outside the picture.
  const std::uint8_t* pixel_at(Vec2 canvas) const {
    if (!box.contains(canvas)) return nullptr;
    Vec2 local = to_node.apply(canvas);
    auto x = static_cast<int>(std::floor(sprite->flipped_x() ? image.width - local.x : local.x));
    auto y = static_cast<int>(std::floor(image.height - local.y));
    return x >= 0 && y >= 0 && x < image.width && y < image.height ? image.pixel(x, y) : nullptr;
  }
  const Sprite* sprite;
  const Image& image;
  engine::Affine to_node;
  Rect box;
};

TEST_P(CleaningLayout, NoSceneryHidesTheDirt) {
  auto heaps = heap_items();
  for (const auto& item : all_items()) {
    std::vector<Cover> over;
    for (const auto* s : drawn_over(item.sprite))
      if (s->visible() && !s->bounding_box().empty()) over.emplace_back(s);
    // Litter is collected while the heaps still lie about.
    if (item.name.starts_with("litter"))
      for (const auto& heap : heaps) over.emplace_back(heap.sprite);
    auto points = opaque_points(item.sprite, item.shift);
    std::map<std::string, size_t> hidden_by;
    size_t hidden = 0;
    for (auto p : points) {
      auto cover = std::find_if(over.begin(), over.end(), [p](const Cover& c) { return c.opaque_at(p); });
      if (cover == over.end()) continue;
      ++hidden;
      ++hidden_by[cover->sprite->image()];
    }
    std::string by;
    for (const auto& [image, n] : hidden_by) by += " " + image + " " + std::to_string(n);
    EXPECT_LE(static_cast<double>(hidden), static_cast<double>(points.size()) / 3)
        << item.name << ": " << hidden << " of " << points.size() << " points hidden by" << by;
  }
}

// The den's pond lies wholly on the screen and clear of the tool panel.
TEST_P(CleaningLayout, ThePondIsWhollyInViewBesideTheToolPanel) {
  const Sprite* panel = nullptr;
  std::vector<const Sprite*> ponds;
  for (const auto& child : view()->children())
    if (auto* s = dynamic_cast<const Sprite*>(child.get())) {
      if (s->image() == "CleaningView_Panel.png") panel = s;
      if (s->visible() && (s->image() == "CleaningView_Water_front.png" || s->image().starts_with("CageView_ObjWater")))
        ponds.push_back(s);
    }
  ASSERT_NE(panel, nullptr);
  for (const auto* pond : ponds) {
    Rect box = box_of(opaque_points(pond, {}));
    EXPECT_TRUE(box.min_x() >= 0 && box.max_x() <= 1024 && box.min_y() >= 0 && box.max_y() <= 768)
        << pond->image() << " runs off the screen: x " << box.min_x() << ".." << box.max_x();
    EXPECT_FALSE(box.intersects(panel->world_box())) << pond->image() << " lies under the tool panel";
  }
}

// Litter and heaps lie in front of every piece of scenery and water: none of their pixels is drawn over.
TEST_P(CleaningLayout, LitterAndHeapsLieInFrontOfTheScenery) {
  auto litter = litter_items(), heaps = heap_items();
  litter.insert(litter.end(), heaps.begin(), heaps.end());
  for (const auto& item : litter) {
    std::vector<Cover> over;
    for (const auto* s : drawn_over(item.sprite))
      if (s->visible() && !s->bounding_box().empty() &&
          (s->image().find("BGObj") != std::string::npos || s->image().find("Water") != std::string::npos ||
           s->image().find("Home") != std::string::npos))
        over.emplace_back(s);
    size_t hidden = 0;
    std::string by;
    for (auto p : opaque_points(item.sprite, item.shift))
      for (const auto& c : over)
        if (c.opaque_at(p)) {
          ++hidden;
          if (by.find(c.sprite->image()) == std::string::npos) by += " " + c.sprite->image();
          break;
        }
    EXPECT_EQ(hidden, 0u) << item.name << " lies under" << by;
  }
}

// The den's floor colour, taken from the middle of the background, and a test of one background pixel.
class Ground {
 public:
  explicit Ground(const Sprite* background) : background_(background), image_(picture(background->image())) {
    floor_ = colour(background->to_world({image_.width / 2.0f, image_.height * 0.35f}));
  }
  // Floor (any shade the trail and specks give it) or water.
  bool at(Vec2 canvas) const {
    auto c = colour(canvas);
    int distance = std::abs(c[0] - floor_[0]) + std::abs(c[1] - floor_[1]) + std::abs(c[2] - floor_[2]);
    return distance < 110 || water(canvas);
  }
  bool water(Vec2 canvas) const {
    auto c = colour(canvas);
    return c[2] > c[0] + 60;
  }
  // The den's patch of long grass, where the tufts grow, with its dark outline.
  bool grass(Vec2 canvas) const {
    auto c = colour(canvas);
    return (c[1] > c[0] + 25 && c[1] > c[2] + 25) || c[0] + c[1] + c[2] < 150;
  }

 private:
  std::array<int, 3> colour(Vec2 canvas) const {
    Vec2 local = background_->to_node(canvas);
    int x = std::clamp(static_cast<int>(local.x), 0, image_.width - 1);
    int y = std::clamp(static_cast<int>(image_.height - local.y), 0, image_.height - 1);
    const auto* px = image_.pixel(x, y);
    return {px[0], px[1], px[2]};
  }
  const Sprite* background_;
  const Image& image_;
  std::array<int, 3> floor_;
};

TEST_P(CleaningLayout, DirtLiesOnTheGroundOrTheWater) {
  Ground ground(sprite(cleaning::background_file(GetParam())));
  std::vector<Item> lying;
  for (const auto& group : {litter_items(), heap_items(), tuft_items(), tuft_items(fall)})
    lying.insert(lying.end(), group.begin(), group.end());
  // Growing tufts may also stand on the rocks and stones they grow among.
  std::vector<Cover> underfoot;
  for (const auto& child : view()->children())
    if (auto* s = dynamic_cast<const Sprite*>(child.get());
        s && s->visible() && !s->bounding_box().empty() && s->image().starts_with("CageView_BGObj_"))
      underfoot.emplace_back(s);
  auto on_scenery = [&](Vec2 p) {
    return std::any_of(underfoot.begin(), underfoot.end(), [p](const Cover& c) { return c.opaque_at(p); });
  };
  for (const auto& item : lying) {
    Rect box = box_of(opaque_points(item.sprite, item.shift));
    bool growing = item.name.starts_with("tuft");
    int on_ground = 0;
    for (float dx : {-8.0f, 0.0f, 8.0f})
      for (float dy : {0.0f, 6.0f}) {
        Vec2 p{box.mid_x() + dx, box.min_y() + dy};
        on_ground += ground.at(p) || (growing && (ground.grass(p) || on_scenery(p)));
      }
    EXPECT_GE(on_ground, 4) << item.name << " does not stand on the den's ground (" << on_ground << " of 6)";
  }
}

// Litter lies on dry ground: no water of a pond, whether a picture of its own or drawn in the
// background, shows anywhere in a piece's box.
TEST_P(CleaningLayout, NoLitterLiesOnAPond) {
  const Sprite* background = sprite(cleaning::background_file(GetParam()));
  std::vector<Cover> ponds{Cover(background)};
  for (const auto& child : view()->children())
    if (auto* s = dynamic_cast<const Sprite*>(child.get());
        s && s->visible() && !s->bounding_box().empty() &&
        (s->image() == "CleaningView_Water_front.png" || s->image().starts_with("CageView_ObjWater")))
      ponds.emplace_back(s);
  // The background's blue above its floor, 150 pixels below its top, is sky.
  const float horizon = background->to_world({0, static_cast<float>(picture(background->image()).height - 150)}).y;
  auto water = [&](Vec2 p) {
    for (auto c = ponds.rbegin(); c != ponds.rend(); ++c)
      if (const auto* px = c->pixel_at(p); px && px[3] > 127)
        return px[2] > px[0] + 60 && px[2] > px[1] && (c->sprite != background || p.y < horizon);
    return false;
  };
  for (const auto& item : litter_items()) {
    Rect box = box_of(opaque_points(item.sprite));
    int wet = 0;
    for (float x = box.min_x(); x <= box.max_x(); x += 2)
      for (float y = box.min_y(); y <= box.max_y(); y += 2) wet += water({x, y});
    EXPECT_EQ(wet, 0) << item.name << " lies on a pond (" << wet << " wet points in its box)";
  }
}

TEST_P(CleaningLayout, WaterDirtFloatsOnTheWater) {
  const auto& den = cleaning::den(GetParam());
  if (den.flying) GTEST_SKIP() << "flying objects";
  const Sprite* water = den.water ? sprite(std::string(den.water->picture)) : nullptr;
  Ground ground(sprite(cleaning::background_file(GetParam())));
  for (const auto& item : water_items()) {
    Rect box = box_of(opaque_points(item.sprite));
    Vec2 middle{box.mid_x(), box.mid_y()};
    EXPECT_TRUE(water ? opaque_at(water, middle) : ground.water(middle)) << item.name << " is off the water";
    EXPECT_LT(water ? water->z_order() : 0, item.sprite->z_order()) << item.name << " is under the water";
  }
}

// The share of `points` under an opaque pixel of one of `covers`.
double share_under(const std::vector<Vec2>& points, const std::vector<Cover>& covers) {
  size_t under = 0;
  for (auto p : points)
    under += std::any_of(covers.begin(), covers.end(), [p](const Cover& c) { return c.opaque_at(p); });
  return points.empty() ? 0 : static_cast<double>(under) / static_cast<double>(points.size());
}

// The home with the animal's face tells the child whose den this is: nothing drawn over it, the growing
// tufts included, hides much of it.
TEST_P(CleaningLayout, TheDenSignShows) {
  const int sign_object[] = {15, 8, 7, 9, 0, 11, 8, 7, 8, 7};  // 0: the hippo's home is a picture of its own
  int animal = GetParam();
  int object = sign_object[animal - 1];
  const Sprite* sign = sprite(object == 0   ? cleaning::home_file(animal)
                              : animal == 6 ? cleaning::own_scenery_file(object)
                                            : cleaning::scenery_file(animal, object));
  std::vector<Cover> over;
  for (const auto* s : drawn_over(sign))
    if (s->visible() && !s->bounding_box().empty()) over.emplace_back(s);
  for (const auto& tuft : tuft_items()) over.emplace_back(tuft.sprite);
  EXPECT_LE(share_under(opaque_points(sign), over), 0.15);
}

// Flying things hover in the open, not stuck on a tree, a rope or a stone.
TEST_P(CleaningLayout, FlyingThingsHoverClearOfTheScenery) {
  if (!cleaning::den(GetParam()).flying) GTEST_SKIP() << "water dirt";
  std::vector<Cover> scenery;
  for (const auto& child : view()->children())
    if (auto* s = dynamic_cast<const Sprite*>(child.get()); s && s->visible() && !s->bounding_box().empty() &&
                                                            !is_item(s) &&
                                                            s->image() != cleaning::background_file(GetParam()))
      scenery.emplace_back(s);
  for (const auto& item : water_items()) EXPECT_LE(share_under(opaque_points(item.sprite), scenery), 0.1) << item.name;
}

INSTANTIATE_TEST_SUITE_P(Dens, CleaningLayout, testing::Range(1, 11),
                         [](const testing::TestParamInfo<int>& info) { return "Animal" + std::to_string(info.param); });

TEST(CleaningDens, AnimalsOneFourSevenAndSixNineShareTheirDirt) {
  EXPECT_EQ(&cleaning::den(4).items, &cleaning::den(1).items);
  EXPECT_EQ(&cleaning::den(7).items, &cleaning::den(1).items);
  EXPECT_EQ(&cleaning::den(9).items, &cleaning::den(6).items);
  std::set<const cleaning::ItemSet*> own;
  for (int animal : {1, 2, 3, 5, 6, 8, 10}) own.insert(&cleaning::den(animal).items);
  EXPECT_EQ(own.size(), 7u);
  const size_t scenery[] = {20, 19, 12, 17, 16, 14, 17, 22, 17, 14};
  for (int animal = 1; animal <= 10; ++animal) {
    EXPECT_EQ(cleaning::den(animal).scenery.size(), scenery[animal - 1]) << animal;
    EXPECT_EQ(cleaning::den(animal).flying, animal == 4 || animal == 7 || animal == 10) << animal;
    EXPECT_EQ(cleaning::den(animal).water.has_value(), animal != 4 && animal != 7 && animal != 8 && animal != 10);
  }
}

}  // namespace
