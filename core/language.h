#pragma once

#include <span>
#include <string>
#include <string_view>

namespace core {

// A language the game ships: its code and its own name for itself.
struct Language {
  std::string_view code;
  std::string_view name;
};

// The parents' choice of language: 0 follows the system, n is languages()[n - 1]. New languages are
// added at the end, so stored choices keep their meaning.
inline constexpr std::string_view language_key = "Language";

std::span<const Language> languages();

// Start-up: the language asked for on the command line, else the parents' stored choice, else the
// first packaged one the environment names, else English; loads its catalogue.
void choose_language();
// The parents' choice (0 when they have made none), stored and used at once.
int language_choice();
void set_language_choice(int choice);
// The own name of the language in use.
std::string_view language_name();

}  // namespace core
