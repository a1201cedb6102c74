/*
 * Shows a picture, a label and a filling bar for a fixed time while the next screen's pictures are
 * decoded, then replaces itself. The first appearance in a process also fills the skeleton caches
 * and leads to the main screen; later ones are shorter and lead to the level map or the main
 * screen, depending on FirstLoading. The bar runs on time alone and doesn't measure the work done.
 */
#include "screens/loading_add.h"

#include "core/design.h"
#include "core/game_panel.h"
#include "core/globals.h"
#include "core/scene_factory.h"
#include "engine/actions.h"
#include "engine/director.h"
#include "engine/graphics.h"
#include "engine/label.h"
#include "engine/progress_bar.h"
#include "engine/skeleton/skeleton_node.h"
#include "engine/sprite.h"
#include "engine/translation.h"
#include "screens/Level_Screen.h"
#include "screens/main_screen.h"
#include "screens/widgets.h"

namespace {

// Where the label and the bar sit, and how long the bar fills: the first appearance, then later ones.
struct Layout {
  float label_y, bar_y;
  double seconds;
};
// The seconds here must agree with the replacement timers in init(), 7 and 2, or the screen would
// leave before the bar is full or linger after it.
constexpr Layout first_layout{120, 190, 7.0};
constexpr Layout later_layout{150, 240, 2.0};

// The key is the file name without its extension, such as "Clinic_Animal3". Names already cached
// are skipped, so repeated calls load nothing twice.
void fill_cache(SkeletonCache& cache, std::string_view pattern, int animal) {
  std::string name = screens::numbered(pattern, animal);
  if (cache.contains(name)) return;
  cache.emplace(name, engine::Skeleton::create(name + ".json", name + ".atlas", 1));
}

}  // namespace

namespace {

// The loading screen opens the game at start-up and after a mini-game; core only knows the makers.
const bool installed = (core::set_loading_maker(&loading_add::createScene),
                        core::set_skeleton_preloader(&loading_add::preload_skeletons), true);

}  // namespace

std::shared_ptr<engine::Scene> loading_add::createScene() { return core::scene_with_layer<loading_add>(); }

// Ask for this before the screen is created: init() sets IsSplace, after which the answer changes
// to the other background.
std::vector<std::string> loading_add::pictures_ahead() {
  return {IsSplace ? "loading_bg.png" : "Splash-Screen.png", "Progress_back.png", "Progress_bar.png"};
}

bool loading_add::init() {
  set_class_name("loading_add");
  const char* picture = IsSplace ? "loading_bg.png" : "Splash-Screen.png";
  IsSplace = true;
  background_ = screens::add_sprite(*this, picture, {512, 384}, 0);
  core::window_scale(*background_);

  // Despite its name, isFirstTimeLoad is false during the first appearance and becomes true below,
  // so the layout has to be picked before that.
  const Layout& layout = isFirstTimeLoad ? later_layout : first_layout;
  label_ = add(engine::make<engine::Label>(engine::tr("Loading..."), "Marker Felt.ttf", 50), 20);
  label_->set_color({0, 0, 0});
  label_->set_position(DesignX(512), DesignY(layout.label_y));
  core::window_scale(*label_);
  bar_back_ = screens::add_sprite(*this, "Progress_back.png", {512, layout.bar_y}, 2);
  core::window_scale(*bar_back_);
  progress_ = add(engine::make<engine::ProgressBar>("Progress_bar.png"), 3);
  progress_->set_type(engine::ProgressBar::Type::bar);
  progress_->set_midpoint({0, 1});
  progress_->set_change_rate({1, 0});
  progress_->set_percentage(0);
  progress_->set_position(DesignX(512), DesignY(layout.bar_y));
  core::window_scale(*progress_);

  progress_->run(engine::progress_to(layout.seconds, 100));
  if (!isFirstTimeLoad) {
    isFirstTimeLoad = true;
    // The half second lets the screen appear before the skeletons are loaded in one go on this
    // callback.
    schedule_once("PreLoad", 0.5f, [this] { PreLoad(); });
    schedule_once("ReplaceToMainScreen", 7.0f, [this] { ReplaceToMainScreen(); });
    decode_ahead(main_screen::first_pictures(), 1.0f / 30);
  } else {
    schedule_once("ReplaceScene", 2.0f, [this] { ReplaceScene(); });
    // After the fade that brought this screen in, while it shows alone.
    if (FirstLoading) engine::graphics().textures().prefetch(Level_Screen::pictures_ahead());
    // Starts just after a one-second fade would have ended, leaving a little under a second before
    // ReplaceScene(). The list follows the same flag that ReplaceScene() tests, so the pictures
    // fit the screen that comes next.
    decode_ahead(FirstLoading ? Level_Screen::first_pictures() : main_screen::first_pictures(), 1.0f + 1.0f / 60);
  }
  set_scale_x(0.8f);
  screens::listen_to_touches(*this);
  return true;
}

void loading_add::decode_ahead(std::vector<std::string> pictures, float delay) {
  // With an empty list, count - 1 below would wrap round to a huge repeat count and the callback
  // would index past the end.
  if (pictures.empty()) return;
  engine::graphics().textures().prefetch(pictures);
  // Counted before the vector is moved into the callback. The repeat count leaves out the first
  // call, so three pictures mean 2 repeats and three calls.
  auto count = static_cast<unsigned>(pictures.size());
  schedule(
      "decode_ahead",
      [this, pictures = std::move(pictures)](float) {
        // The number already loaded serves as the next index, so this works for one list per
        // screen; a second would start at the wrong place.
        decoded_ahead_.push_back(engine::graphics().textures().load(pictures[decoded_ahead_.size()]));
      },
      0, count - 1, delay);
}

void loading_add::preload_skeletons() {
  for (int animal = 1; animal <= 10; ++animal) {
    fill_cache(CharacterSkeleRendererCache, "BathViewAnimation%d", animal);
    fill_cache(CharacterSkeleRendererCache2, "Clinic_Animal%d", animal);
  }
}

void loading_add::PreLoad() { preload_skeletons(); }

void loading_add::ReplaceToMainScreen() { engine::director().replace(main_screen::createScene()); }

// FirstLoading is read when the timer fires, not when the screen is built.
void loading_add::ReplaceScene() {
  auto next = FirstLoading ? Level_Screen::createScene() : main_screen::createScene();
  engine::director().replace_with_fade(std::move(next), 1.0);
}

// Touches only record their position; they can't shorten or skip the wait.
bool loading_add::onTouchesBegan(const engine::Touch& touch) {
  touch_point_ = to_node(touch.location);
  return true;
}

void loading_add::onTouchesMoved(const engine::Touch& touch) { touch_point_ = to_node(touch.location); }

void loading_add::onTouchesEnded(const engine::Touch& touch) { touch_point_ = to_node(touch.location); }
