#pragma once

namespace engine {

// A float as the double of its shortest decimal form, so that JSON shows 0.8 rather than 0.800000011.
double shortest_decimal(float value);

}  // namespace engine
