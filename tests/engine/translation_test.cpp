/*
 * Checks the translation lookups against small catalogues written to a temporary folder, and the
 * choice of languages from environment variables. The Translations fixture writes an English
 * catalogue, a partial "xx" one and a damaged one. Its tests select a language with use() and then
 * compare texts, sound names and picture names. Since engine::translation() is one shared object,
 * the fixture resets it after each test.
 */
#include "engine/translation.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/files.h"
#include "tests/engine/mo_file.h"
#include "tests/engine/temp_folder.h"
#include "tests/engine/trace_recorder.h"

namespace {

// Turns the built catalogue into a string, the form in which TempFolder::write takes contents.
std::string bytes_of(const std::vector<std::pair<std::string, std::string>>& messages) {
  auto bytes = mo_file(messages);
  return {bytes.begin(), bytes.end()};
}

// In gettext catalogues the byte 4 separates a context from its key, so a voice or picture name
// cannot be mistaken for a plain text with the same spelling.
const std::string voice = std::string(engine::Translation::voice_context) + '\x04';
const std::string picture = std::string(engine::Translation::picture_context) + '\x04';

// English holds every key; "xx" lacks "Back", the voice "no.mp3" and the picture.
class Translations : public ::testing::Test {
 protected:
  // Files takes the folder's path, so folder must stay declared before files.
  Translations() : files(folder.path(), folder.path()) {
    folder.write("locale/en.mo", bytes_of({{"Hipo", "Hippo"},
                                           {"Back", "Back"},
                                           {"Tap The Face Of", "Tap The Face Of"},
                                           {voice + "No.mp3", "No, try again!"},
                                           {voice + "no.mp3", "No, not there."},
                                           {picture + "Win.png", "Well Done!"}}));
    folder.write("locale/xx.mo", bytes_of({{"Hipo", "Nilpferd"},
                                           {"Tap The Face Of", "Tippe auf:"},
                                           {voice + "No.mp3", "Nein, versuch es noch mal!"}}));
    folder.write("locale/broken.mo", "not a catalogue at all, but long enough");
  }
  ~Translations() override { engine::translation().reset(); }

  TempFolder folder;
  engine::Files files;
  TraceRecorder trace;
};

TEST_F(Translations, EnglishCorrectsItsKeysAndPassesOtherTextsThrough) {
  engine::Translation& t = engine::translation();
  ASSERT_TRUE(t.use("en", files));
  EXPECT_EQ(t.language(), "en");
  EXPECT_EQ(t.text("Hipo"), "Hippo");
  EXPECT_EQ(t.text("  Hipo "), "  Hippo ") << "spaces around a key stay";
  // A text with no entry even in English comes back unchanged, and the error count below shows
  // that this is not reported.
  EXPECT_EQ(t.text("7 / 10"), "7 / 10");
  EXPECT_EQ(t.sound("No.mp3"), "No.mp3");
  EXPECT_EQ(t.picture("Win.png"), "Win.png");
  EXPECT_EQ(trace.count("error"), 0u);
}

TEST_F(Translations, ALanguageUsesItsOwnEntriesAndFilesAndEnglishForWhatItLacksOnceNamed) {
  engine::Translation& t = engine::translation();
  unsigned before = t.generation();
  ASSERT_TRUE(t.use("xx", files));
  EXPECT_NE(t.generation(), before);
  EXPECT_EQ(t.text("Hipo"), "Nilpferd");
  // No sound files exist in this folder, so the "xx/" prefix follows from the catalogue entry
  // alone.
  EXPECT_EQ(t.sound("No.mp3"), "xx/No.mp3");
  EXPECT_EQ(t.sound("tap button.mp3"), "tap button.mp3") << "an effect is no voice";
  EXPECT_EQ(trace.count("error"), 0u);
  // The second pass repeats all three lookups, so six lookups must leave only three error lines.
  // The keys are case sensitive: "xx" has "No.mp3" but lacks "no.mp3".
  for (int twice = 0; twice < 2; ++twice) {
    EXPECT_EQ(t.text("Back"), "Back");
    EXPECT_EQ(t.sound("no.mp3"), "no.mp3");
    EXPECT_EQ(t.picture("Win.png"), "Win.png");
  }
  auto errors = trace.of("error");
  ASSERT_EQ(errors.size(), 3u) << "one line per missing key";
  EXPECT_NE(errors[0]["text"].get<std::string>().find("\"Back\""), std::string::npos);
  EXPECT_NE(errors[1]["text"].get<std::string>().find("no.mp3"), std::string::npos);
  EXPECT_NE(errors[2]["text"].get<std::string>().find("Win.png"), std::string::npos);
}

TEST_F(Translations, AMissingOrDamagedCatalogueGivesEnglishAndOneLine) {
  engine::Translation& t = engine::translation();
  // The codes stand for no file, an unreadable file, a path and an empty code. The path would lead
  // to the existing xx.mo if joined to the folder, so it must be refused as a language code.
  for (const char* code : {"zz", "broken", "../locale/xx", ""}) {
    // A new recorder takes over the trace for each code, so every count starts at zero.
    TraceRecorder lines;
    EXPECT_FALSE(t.use(code, files)) << code;
    EXPECT_EQ(t.language(), "en") << code;
    EXPECT_EQ(t.text("Hipo"), "Hippo") << code;
    EXPECT_EQ(lines.count("error"), 1u) << code;
  }
  EXPECT_TRUE(engine::Translation::available("xx", files));
  EXPECT_FALSE(engine::Translation::available("zz", files));
  EXPECT_FALSE(engine::Translation::available("../locale/xx", files));
}

TEST(EnvironmentLanguages, ReadsTheVariablesAsGettextDoes) {
  using Variables = std::map<std::string, std::string>;
  // The first non-empty variable of LC_ALL, LC_MESSAGES and LANG gives the locale. If that is C or
  // POSIX the list is empty, even when LANGUAGE is set. Otherwise LANGUAGE, if present, supplies
  // the list in its own order. Without it the encoding and modifier are dropped and the bare
  // language follows: "de_AT.UTF-8@euro" gives "de_AT", then "de". An empty LC_ALL counts as
  // unset, so LANG decides.
  const std::vector<std::pair<Variables, std::vector<std::string>>> cases = {
      {{}, {}},
      {{{"LANG", "C"}}, {}},
      {{{"LANG", "C.UTF-8"}}, {}},
      {{{"LANG", "POSIX"}, {"LANGUAGE", "de"}}, {}},
      {{{"LC_ALL", "C"}, {"LANG", "de_DE.UTF-8"}}, {}},
      {{{"LANG", "fr_FR.UTF-8"}}, {"fr_FR", "fr"}},
      {{{"LANG", "de_AT.UTF-8@euro"}}, {"de_AT", "de"}},
      {{{"LANG", "de_DE.UTF-8"}, {"LANGUAGE", "es:fr_CA:fr"}}, {"es", "fr_CA", "fr"}},
      {{{"LC_MESSAGES", "es_ES.UTF-8"}, {"LANG", "fr_FR.UTF-8"}}, {"es_ES", "es"}},
      {{{"LC_ALL", "de_DE.UTF-8"}, {"LC_MESSAGES", "es_ES.UTF-8"}}, {"de_DE", "de"}},
      {{{"LC_ALL", ""}, {"LANG", "es"}}, {"es"}},
  };
  for (const auto& [variables, expected] : cases) {
    // Stands in for getenv, with null for a variable that is not set, so the cases do not depend
    // on the environment the tests run in.
    auto get = [&variables](const char* name) -> const char* {
      auto found = variables.find(name);
      return found == variables.end() ? nullptr : found->second.c_str();
    };
    std::string shown;
    for (const auto& [name, value] : variables) shown += name + "=" + value + " ";
    EXPECT_EQ(engine::environment_languages(get), expected) << shown;
  }
}

}  // namespace
