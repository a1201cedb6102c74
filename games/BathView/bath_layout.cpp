/*
 * Holds the bath's fixed layout as constant tables, with small functions that pick an animal's row
 * by number and build numbered slot names.
 */
#include "games/BathView/bath_layout.h"

#include <algorithm>

namespace bath {
namespace {

constexpr kit::Edge none = kit::Edge::none, left = kit::Edge::left, right = kit::Edge::right;

// Rows are in animal number order, since animal() takes row n - 1.
const std::array<Animal, 10> animals{{
    {{146, 73}, {490, 503}, {630, 453}, 0.8f},
    {{222, 67}, {577, 617}, {524, 337}, 0.8f},
    {{258, 60}, {554, 566}, {586, 335}, 0.8f},
    {{251, 81}, {446, 670}, {581, 378}, 0.8f},
    {{334, 176}, {480, 518}, {717, 440}, 0.6f},
    {{288, 122}, {687, 533}, {571, 330}, 0.6f},
    {{227, 61}, {574, 625}, {579, 398}, 0.8f},
    {{313, 129}, {570, 560}, {563, 339}, 0.6f},
    {{282, 109}, {733, 542}, {539, 433}, 0.6f},
    {{274, 125}, {523, 548}, {602, 356}, 0.6f},
}};

}  // namespace

const std::array<Scenery, 9> scenery{{
    {{1024, 484}, none, 4},
    {{608, 474}, none, 1},
    {{934, 42}, right, 4},
    {{159, 438}, none, 1},
    {{897, 210}, none, 4},
    {{307, 51}, none, 4},
    {{439, 53}, none, 4},
    {{686, 43}, none, 4},
    {{177, 497}, left, 4},
}};

const std::array<kit::Tree, 2> trees{{{{576, 448}, 1.0f}, {{250, 482}, 0.7f}}};

// Row n of both tables belongs to the same tool, so the two have to be reordered together.
const std::array<engine::Vec2, tools> pads{{{162, 631}, {163, 484}, {164, 337}, {167, 188}}};
const std::array<engine::Vec2, tools> panel_tools{{{169, 683}, {170, 504}, {178, 347}, {162, 204}}};

// Out-of-range numbers are clamped, not rejected: 0 becomes 1 and gives row 0, while 12 becomes 10
// and gives row 9.
const Animal& animal(int n) { return animals[static_cast<size_t>(std::clamp(n, 1, 10) - 1)]; }

std::string foam(int k) { return "shampoo_" + std::to_string(k); }
std::string suds(int k) { return "Shop_" + std::to_string(k); }
std::string dirt(int k) { return "Dust_" + std::to_string(k); }
std::string drop(int k) { return "water_drop_" + std::to_string(k); }

}  // namespace bath
