/*
 * Picks the translation catalogue and loads it through the engine's translation service. At
 * start-up a requested language outranks the stored choice, which outranks the environment's
 * languages. The stored number is a 1-based index into the table of shipped languages, with 0 for
 * following the system, so both paths that read it subtract one.
 */
#include "core/language.h"

#include <array>
#include <vector>

#include "engine/files.h"
#include "engine/services.h"
#include "engine/store.h"
#include "engine/translation.h"

namespace core {
namespace {

constexpr std::array<Language, 4> shipped{{
    {"en", "English"},
    {"de", "Deutsch"},
    {"fr", "Français"},
    {"es", "Español"},
}};

// The first code of the list that has a catalogue; English when none has.
std::string first_available(const std::vector<std::string>& codes) {
  // List order is preference order: the first code with a catalogue wins.
  for (const std::string& code : codes)
    if (engine::Translation::available(code, engine::files())) return code;
  return "en";
}

// "de_AT" asks for "de_AT", then "de".
std::vector<std::string> with_bare_language(const std::string& code) {
  std::vector<std::string> codes{code};
  // Without a separator the search gives npos and substr() returns the whole code, so the list
  // keeps a single entry.
  std::string bare = code.substr(0, code.find_first_of("_-"));
  if (bare != code) codes.push_back(bare);
  return codes;
}

}  // namespace

std::span<const Language> languages() { return shipped; }

int language_choice() {
  int choice = engine::store().get_int(language_key, 0);
  // A stored number outside the table reads as 0, which keeps the index choice - 1 valid for
  // callers.
  return choice >= 1 && choice <= static_cast<int>(shipped.size()) ? choice : 0;
}

void choose_language() {
  std::string code;
  if (const auto& request = engine::language_request()) {
    code = first_available(with_bare_language(*request));
    // Tells a real English request from the fallback: "en_GB" may settle on "en", while an
    // unmatched "xx_YY" goes on unchanged.
    if (code == "en" && request->substr(0, 2) != "en") code = *request;  // reported by use() below
  } else if (int choice = language_choice()) {
    code = shipped[static_cast<size_t>(choice - 1)].code;
  } else {
    code = first_available(engine::environment_languages());
  }
  engine::translation().use(code, engine::files());
}

void set_language_choice(int choice) {
  // An out-of-range choice changes neither the store nor the language in use.
  if (choice < 0 || choice > static_cast<int>(shipped.size())) return;
  engine::store().set_int(language_key, choice);
  std::string code = choice ? std::string(shipped[static_cast<size_t>(choice - 1)].code)
                            : first_available(engine::environment_languages());
  engine::translation().use(code, engine::files());
}

std::string_view language_name() {
  // Codes must match exactly; a language in use without a row here gets the first row's name.
  for (const Language& language : shipped)
    if (language.code == engine::translation().language()) return language.name;
  return shipped.front().name;
}

}  // namespace core
