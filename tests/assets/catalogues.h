#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/catalog.h"

namespace asset_test {

// The codes of the catalogue sources po/<code>.po, English first.
std::vector<std::string> language_codes();
// The compiled catalogue locale/<code>.mo of the packaged assets; none when missing or damaged.
std::optional<engine::Catalog> compiled_catalogue(const std::string& code);

}  // namespace asset_test
