/*
 * Builds the slot names of the animal skeleton from numbered patterns and hides the bath props.
 * Each of the two name lists is built on the first request and then kept for the life of the
 * process, so callers share one vector by reference. The dress-up names in the overlay list come
 * from item_slot, which keeps them equal to the names that other callers build with it.
 */
#include "core/animal_slots.h"

#include <array>

#include "engine/skeleton/skeleton_node.h"

namespace core {
namespace {

// Indexed by the numeric value of Item, so the order must follow the enum: Item::goggles is 1 and
// picks "Goggles".
constexpr std::array<std::string_view, 3> item_folders{"Cap", "Goggles", "Belt"};

// Yields 72 names: 12 injuries, 3 cuts, 3 x 8 bandages, 12 arrows, 3 arrow cuts, 3 arrow bandages
// and 3 x 5 items.
std::vector<std::string> all_overlays() {
  std::vector<std::string> names;
  for (int k = 0; k <= 11; ++k) names.push_back("Injury/" + std::to_string(k));
  for (int c = 1; c <= 3; ++c) names.push_back("Injury/Cut_" + std::to_string(c));
  for (int c = 1; c <= 3; ++c)
    for (int d = 1; d <= 8; ++d) names.push_back("Injury/Bandage/" + std::to_string(c) + "/" + std::to_string(d));
  for (int k = 0; k <= 11; ++k) names.push_back("Arrow/" + std::to_string(k));
  for (int c = 1; c <= 3; ++c) names.push_back("Arrow/Cut_" + std::to_string(c));
  // Arrows exist for position 1 of a bandage only, while the bandages themselves have positions 1
  // to 8.
  for (int c = 1; c <= 3; ++c) names.push_back("Arrow/Bandage/" + std::to_string(c) + "/1");
  for (Item kind : {Item::cap, Item::goggles, Item::belt})
    for (int n = 1; n <= items_per_kind; ++n) names.push_back(item_slot(kind, n));
  return names;
}

std::vector<std::string> all_props() {
  struct Props {
    std::string_view stem;
    int count;
  };
  constexpr std::array<Props, 4> props{{{"shampoo_", 7}, {"Shop_", 16}, {"water_drop_", 18}, {"Dust_", 6}}};
  std::vector<std::string> names;
  for (const Props& p : props)
    for (int i = 1; i <= p.count; ++i) names.push_back(std::string(p.stem) + std::to_string(i));
  return names;
}

}  // namespace

// The range of n is not checked here; a number outside 1..5 gives a name that overlay_slots does
// not list.
std::string item_slot(Item kind, int n) {
  return "Dressup/" + std::string(item_folders[static_cast<size_t>(kind)]) + "/" + std::to_string(n);
}

std::string item_bone(Item kind) { return item_slot(kind, 1); }

const std::vector<std::string>& overlay_slots() {
  static const std::vector<std::string> names = all_overlays();
  return names;
}

const std::vector<std::string>& prop_slots() {
  static const std::vector<std::string> names = all_props();
  return names;
}

void hide_prop_slots(engine::Skeleton& skeleton) {
  for (const auto& slot : prop_slots())
    if (skeleton.has_slot(slot)) skeleton.set_slot_alpha(slot, 0);
}

}  // namespace core
