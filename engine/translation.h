#pragma once

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/catalog.h"

namespace engine {

class Files;

// Marks a text the child sees as a catalogue key, for the extraction (xgettext --keyword=tr). Keys stay
// the game's own English; labels translate them when they lay out, the audio when it plays.
constexpr std::string_view tr(std::string_view key) { return key; }

// The language of what the child reads and hears. English ("en") is the reference: its catalogue
// holds every key (corrected where the key itself reads wrong), and every other catalogue falls back
// to it entry by entry. Keys that no catalogue knows (numbers, names) pass through unchanged.
class Translation {
 public:
  // The folder of the compiled catalogues in the packaged assets: locale/<code>.mo.
  static constexpr std::string_view folder = "locale";
  // The context of voice entries: the id is the English voice's file name, the translation its
  // sentence; the language's own file is <code>/<file name>.
  static constexpr std::string_view voice_context = "voice";
  // The context of pictures that carry words: the id is the English picture's name, the translation its
  // words; the language's own picture is <code>/<name>.
  static constexpr std::string_view picture_context = "picture";

  // Loads English and the catalogue of `code` from the assets. False, with one error line, when that
  // catalogue is missing or damaged: English is used.
  bool use(std::string_view code, const Files& files);
  // Back to the keys themselves, with no catalogue (a new run).
  void reset();

  // The language in use ("en" until another is loaded).
  const std::string& language() const { return language_; }
  // True when a catalogue of `code` is packaged.
  static bool available(std::string_view code, const Files& files);

  // The text shown for a key; spaces around the key are kept around its translation.
  std::string text(std::string_view key);
  // The sound file played for a sound's file name.
  std::string sound(std::string_view file) { return own_file(voice_context, file); }
  // The picture shown for a picture's file name.
  std::string picture(std::string_view file) { return own_file(picture_context, file); }
  // The same, looked up ahead of its use: an entry the language lacks is reported when the picture shows.
  std::string picture_ahead(std::string_view file) { return own_file(picture_context, file, false); }
  // Changes with every use() and reset(), so that what was laid out in another language is redone.
  unsigned generation() const { return generation_; }

 private:
  // <code>/<file> when the language has the file's entry in `context`, else the file itself.
  std::string own_file(std::string_view context, std::string_view file, bool report = true);
  const std::string* missing(std::string_view id, const std::string* english);

  std::string language_ = "en";
  std::optional<Catalog> english_;
  std::optional<Catalog> chosen_;  // empty for English
  std::set<std::string, std::less<>> reported_;
  unsigned generation_ = 0;
};

// The run's translation.
Translation& translation();

// The language asked for on the command line (--lang CODE), set by the platform before start-up.
std::optional<std::string>& language_request();

// The languages the environment asks for, in order of preference, read as gettext reads them: the
// locale from LC_ALL, else LC_MESSAGES, else LANG; when that is unset, "C" or "POSIX" (any codeset),
// none; otherwise the colon list of LANGUAGE when set, else the locale. Each entry gives its full
// name and then its bare language ("de_AT.UTF-8@euro" gives "de_AT", "de"). `get` reads one variable.
std::vector<std::string> environment_languages(const std::function<const char*(const char*)>& get);
// The same on this process's environment.
std::vector<std::string> environment_languages();

}  // namespace engine
