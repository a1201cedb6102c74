/*
 * Converts the den's design points into screen positions and builds the picture names for its
 * items and tools. The name functions take numbers that start at 1, do not check their range and
 * mostly share one helper that joins stem, number and ending.
 */
#include "games/CleaningView/cleaning_layout.h"

#include "core/design.h"

namespace cleaning {

engine::Vec2 place(Point p) {
  // Exact comparison of floats works here because a parked point carries the very same constants.
  if (p.x == park.x && p.y == park.y) return core::park_position;
  return {DesignX(p.x) + static_cast<float>(p.margins * I5Width), DesignY(p.y)};
}

// Tools 1 and 3 share the upper place and tools 2 and 4 the lower one, so each phase shows its own
// pair.
const std::array<Point, 4> tool_spots{{{94, 607, -2}, {94, 208, -2}, {91, 618, -2}, {90, 214, -2}}};

namespace {
std::string numbered(std::string_view stem, int k, std::string_view tail = ".png") {
  return std::string(stem) + std::to_string(k) + std::string(tail);
}
}  // namespace

std::string background_file(int animal) { return numbered("CageView_BG", animal); }
std::string scenery_file(int animal, int object) {
  return numbered("CageView_BGObj_", animal, "_") + std::to_string(object) + ".png";
}
std::string own_scenery_file(int object) { return numbered("CleaningView_BGObj", object); }
std::string home_file(int animal) { return numbered("CleaningView_Home", animal); }
std::string icon_file(int tool) { return numbered("CleaningView_PanelTool", tool); }
std::string tool_file(int tool) { return numbered("CleaningView_UseTool", tool); }
std::string tuft_file(int k) { return numbered("CleaningView_SisorDust", k); }
std::string cut_tuft_file(int k) { return "CleaningView_SisorDust" + std::to_string(k) + "_cut.png"; }
std::string litter_file(int k) { return numbered("CleaningView_Dust", k); }
std::string heap_file(int k) { return numbered("CleaningView_ShovelDust", k); }
std::string water_item_file(int k, bool flying) {
  return flying ? numbered("CleaningView_FlyingOBj", k, "_1.png") : numbered("CleaningViewWater_Dust", k);
}

std::span<const std::string_view> flying_frames(int k) {
  // The arrays are static because the returned span only points at them and must stay valid after
  // the call. Any k other than 1 or 2 yields the third set.
  static constexpr std::string_view one[] = {"CleaningView_FlyingOBj1_1.png", "CleaningView_FlyingOBj1_2.png",
                                             "CleaningView_FlyingOBj1_3.png", "CleaningView_FlyingOBj1_4.png"};
  static constexpr std::string_view two[] = {"CleaningView_FlyingOBj2_1.png", "CleaningView_FlyingOBj2_2.png"};
  static constexpr std::string_view three[] = {"CleaningView_FlyingOBj3_1.png", "CleaningView_FlyingOBj3_2.png"};
  if (k == 1) return one;
  if (k == 2) return two;
  return three;
}

}  // namespace cleaning
