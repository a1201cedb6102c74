/*
 * Turns the game's English keys and file names into those of the language in use, and works out
 * which languages the environment asks for. use() resets everything, loads the English catalogue
 * and then the chosen one; text() and own_file() look entries up in both. When the chosen language
 * lacks an entry that English has, the English one serves, and missing() logs the gap once until
 * the next reset.
 */
#include "engine/translation.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "engine/files.h"
#include "engine/trace.h"

namespace engine {
namespace {

std::string catalogue_file(std::string_view code) {
  return std::string(Translation::folder) + "/" + std::string(code) + ".mo";
}

// A language code names a file: letters, digits, '_' and '-' only.
bool plain_code(std::string_view code) {
  if (code.empty() || code.size() > 16) return false;
  for (char c : code)
    if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-')) return false;
  return true;
}

std::optional<Catalog> load(std::string_view code, const Files& files, std::string& problem) {
  std::string name = catalogue_file(code);
  if (!files.exists(name)) {
    problem = "no catalogue " + name;
    return std::nullopt;
  }
  auto bytes = files.read(name);
  if (!bytes) {
    problem = name + " cannot be read";
    return std::nullopt;
  }
  auto catalog = Catalog::parse(*bytes, problem);
  if (!catalog) problem = name + ": " + problem;
  return catalog;
}

bool unset_or_c(const char* locale) {
  if (!locale || !*locale) return true;
  std::string_view name(locale);
  // Cuts off codeset and modifier, so "C.UTF-8" counts as "C".
  name = name.substr(0, name.find_first_of(".@"));
  return name == "C" || name == "POSIX";
}

}  // namespace

bool Translation::available(std::string_view code, const Files& files) {
  return plain_code(code) && files.exists(catalogue_file(code));
}

void Translation::reset() {
  language_ = "en";
  english_.reset();
  chosen_.reset();
  reported_.clear();
  ++generation_;
}

bool Translation::use(std::string_view code, const Files& files) {
  reset();
  std::string problem;
  english_ = load("en", files, problem);
  if (!english_) error("texts stay as written: " + problem);
  if (code == "en") return english_.has_value();
  if (!plain_code(code)) {
    error("no language \"" + std::string(code) + "\"; using English");
    return false;
  }
  chosen_ = load(code, files, problem);
  if (!chosen_) {
    error(problem + "; using English");
    return false;
  }
  // Set only after the catalogue has loaded, so on both failures above it stays "en" from reset().
  language_ = code;
  return true;
}

const std::string* Translation::missing(std::string_view id, const std::string* english) {
  // A null english means that the reference does not know the id either, as with numbers and
  // names; that is no gap and is not logged. The set lets an id through to the log only the first
  // time.
  if (english && reported_.insert(std::string(id)).second)
    error("no " + language_ + " entry for \"" + std::string(id) + "\"; using English");
  return english;
}

std::string Translation::text(std::string_view key) {
  // The English catalogue is needed even when chosen_ has loaded: without it keys come back
  // unchanged.
  if (!english_) return std::string(key);
  size_t first = key.find_first_not_of(' ');
  if (first == std::string_view::npos) return std::string(key);
  size_t last = key.find_last_not_of(' ');
  // Only the core is looked up: for "  Play " that is "Play", and the two spaces before and the
  // one after are put back around the result.
  std::string_view core = key.substr(first, last + 1 - first);
  const std::string* english = english_->find(core);
  const std::string* shown = chosen_ ? chosen_->find(core) : english;
  if (!shown) shown = missing(core, english);
  if (!shown) return std::string(key);
  return std::string(key.substr(0, first)) + *shown + std::string(key.substr(last + 1));
}

std::string Translation::own_file(std::string_view context, std::string_view file, bool report) {
  if (!chosen_ || !english_) return std::string(file);
  const std::string* english = english_->find(context, file);
  if (!english) return std::string(file);
  // The catalogue entry alone decides; whether the file exists is not checked here.
  if (chosen_->find(context, file)) return language_ + "/" + std::string(file);
  if (report) missing(std::string(context) + ": " + std::string(file), english);
  return std::string(file);
}

Translation& translation() {
  static Translation instance;
  return instance;
}

std::optional<std::string>& language_request() {
  static std::optional<std::string> request;
  return request;
}

std::vector<std::string> environment_languages(const std::function<const char*(const char*)>& get) {
  const char* locale = nullptr;
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = get(name);
    if (value && *value) {
      locale = value;
      break;
    }
  }
  // LANGUAGE is not consulted under an unset or C locale, even when it holds a list.
  if (unset_or_c(locale)) return {};
  const char* list = get("LANGUAGE");
  std::string_view wanted = list && *list ? std::string_view(list) : std::string_view(locale);
  std::vector<std::string> out;
  auto add = [&out](std::string_view code) {
    if (!code.empty() && std::find(out.begin(), out.end(), code) == out.end()) out.emplace_back(code);
  };
  while (!wanted.empty()) {
    std::string_view entry = wanted.substr(0, wanted.find(':'));
    // The last entry has no colon after it, so the count is capped at what is left, and the loop
    // then ends.
    wanted.remove_prefix(std::min(wanted.size(), entry.size() + 1));
    entry = entry.substr(0, entry.find_first_of(".@"));
    add(entry);
    // Without a '_' this gives the same name again and add drops it. A list "de_AT:de:en" comes
    // out as "de_AT", "de", "en".
    add(entry.substr(0, entry.find('_')));
  }
  return out;
}

std::vector<std::string> environment_languages() {
  return environment_languages([](const char* name) -> const char* { return std::getenv(name); });
}

}  // namespace engine
