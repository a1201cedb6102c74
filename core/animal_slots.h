#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Skeleton;
}

namespace core {

// The dress-up item kinds, in the order of the game's category buttons.
enum class Item { cap, goggles, belt };
inline constexpr int items_per_kind = 5;

// The slot of item n (1..5) of a kind on the animal skeleton: "Dressup/Cap/n", "Dressup/Goggles/n",
// "Dressup/Belt/n".
std::string item_slot(Item kind, int n);
// The bone that marks where a kind of item sits: item 1's name.
std::string item_bone(Item kind);

// Every overlay slot of the animal skeleton: the clinic's injuries, bandages and hint arrows and every
// dress-up item. Hiding them all shows the bare animal.
const std::vector<std::string>& overlay_slots();

// The bath game's prop slots: "shampoo_1..7", "Shop_1..16", "water_drop_1..18", "Dust_1..6".
const std::vector<std::string>& prop_slots();
// Sets the alpha of the prop slots to 0, so that only the animal shows; slots the skeleton lacks are skipped.
void hide_prop_slots(engine::Skeleton& skeleton);

}  // namespace core
