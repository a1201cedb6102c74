#pragma once

#include <string>
#include <string_view>

namespace engine {

// A float as the double of its shortest decimal form, so that JSON shows 0.8 rather than 0.800000011.
double shortest_decimal(float value);

// The shortest text that reads back as exactly value, written as std::to_chars writes it: fixed or
// exponent form, whichever is shorter (fixed on a tie), in the C locale.
std::string decimal_text(double value);

// Reads a whole decimal number as std::from_chars does (an optional '-', no spaces, no '+', no hex, "inf"
// and "nan" accepted), in the C locale; false when the text is not one or is out of range.
bool parse_decimal(std::string_view text, double& out);
bool parse_decimal(std::string_view text, float& out);

}  // namespace engine
