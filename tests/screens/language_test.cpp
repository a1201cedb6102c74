/*
 * Checks which language a run picks and that the translations are complete. The screen tests start
 * the bath game under a given option, stored choice or environment, then compare the label, voice
 * file or popup picture with the compiled catalogue of the expected language. Variable and Locale
 * hold the environment fixed while such a run starts and put it back afterwards. The catalogue
 * tests need no session: they compare the key sets and look up the letters in the packaged fonts.
 */
#include <SDL_ttf.h>

#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/game_registry.h"
#include "core/language.h"
#include "tests/assets/catalogues.h"
#include "tests/screens/shell_fixture.h"

namespace {

// Sets (or, with null, removes) one environment variable for as long as it lives.
class Variable {
 public:
  // The name is kept as a bare pointer, so it must outlive the object; the callers here pass
  // string literals.
  Variable(const char* name, const char* value) : name_(name) {
    // The old value is copied at once, because the pointer from getenv may not survive the setenv
    // or unsetenv that follows.
    if (const char* old = std::getenv(name)) old_ = old;
    value ? ::setenv(name, value, 1) : ::unsetenv(name);
  }
  // A variable that was unset is unset again, while one that was set but empty comes back empty:
  // the optional keeps the two apart.
  ~Variable() { old_ ? ::setenv(name_, old_->c_str(), 1) : ::unsetenv(name_); }
  // A copy would restore the variable a second time, at the end of its own life.
  Variable(const Variable&) = delete;
  Variable& operator=(const Variable&) = delete;

 private:
  const char* name_;
  std::optional<std::string> old_;
};

// The locale of a run: every variable gettext reads, the others unset.
struct Locale {
  // LC_ALL and LC_MESSAGES outrank LANG, so a value left over from the machine would decide in
  // place of the one under test.
  Variable language, all, messages, lang;
  explicit Locale(const char* lang_value, const char* language_value = nullptr)
      : language("LANGUAGE", language_value),
        all("LC_ALL", nullptr),
        messages("LC_MESSAGES", nullptr),
        lang("LANG", lang_value) {}
};

constexpr int bath_slot = 5;

class Languages : public ShellTest {
 protected:
  // A missing catalogue or entry comes back as a message in place of the text, so the comparison
  // fails and its output says why.
  static std::string text_in(const std::string& code, std::string_view key) {
    auto catalogue = asset_test::compiled_catalogue(code);
    if (!catalogue) return "no catalogue " + code;
    const std::string* found = catalogue->find(key);
    return found ? *found : "no entry for " + std::string(key);
  }
  // The bath game's instruction as the child sees and hears it, 2.5 s after the game opens.
  std::pair<std::string, std::string> bath_instruction() {
    // Each call starts a new run with the options and environment of that moment, so one test can
    // call it several times.
    options.play = bath_slot;
    start();
    wait(2.5);
    std::string text, voice;
    auto state = session->dump();
    // The last match wins here and in the effect loop below; with none the string stays empty and
    // the comparison fails.
    for (const auto& n : state["nodes"])
      if (n["type"] == "Label" && n["font"] == "CarterOne.ttf") text = n["text"];
    for (const auto& e : events("effect")) voice = e["file"];
    return {text, voice};
  }
  static const Instruction& bath() { return core::game_named("BathView").instruction; }
};

TEST_F(Languages, TheBathGameInGermanShowsAndSaysItsInstructionInGerman) {
  options.lang = "de";
  auto [text, voice] = bath_instruction();
  EXPECT_EQ(text, text_in("de", bath().text));
  // The key is the game's own text, so showing it unchanged would mean that nothing was
  // translated.
  EXPECT_NE(text, bath().text);
  EXPECT_EQ(voice, "de/" + std::string(bath().voice));
  EXPECT_EQ(nodes_with("key", bath().text).size(), 1u) << "the dump keeps the game's own text";
  EXPECT_TRUE(events("error").empty());
}

// The environment as gettext reads it; English when it names none of ours, corrected but keyed as ever.
TEST_F(Languages, WithoutTheOptionTheEnvironmentChooses) {
  // LANGUAGE is a list tried from left to right before LANG: "pt:es" passes over pt, which has no
  // catalogue, and takes es although LANG says German. Under the C locale it is ignored, so
  // "C.UTF-8" with "de" stays English.
  struct Case {
    const char* lang;
    const char* language;
    std::string code;
  } cases[] = {
      {"fr_FR.UTF-8", nullptr, "fr"}, {"C", nullptr, "en"},           {"C.UTF-8", "de", "en"},
      {nullptr, nullptr, "en"},       {"de_DE.UTF-8", "pt:es", "es"}, {"pt_BR.UTF-8", nullptr, "en"},
  };
  for (const auto& c : cases) {
    Locale locale(c.lang, c.language);
    auto [text, voice] = bath_instruction();
    EXPECT_EQ(text, text_in(c.code, bath().text)) << (c.lang ? c.lang : "unset");
    // English voice files have no language folder in front of their names.
    std::string folder = c.code == "en" ? "" : c.code + "/";
    EXPECT_EQ(voice, folder + std::string(bath().voice)) << (c.lang ? c.lang : "unset");
  }
  Locale english("C");
  // Spelled out, not looked up, so that a change to the English catalogue entry fails here too.
  EXPECT_EQ(bath_instruction().first, "Give the animal a bath\nusing different tools.");
}

TEST_F(Languages, TheParentsChoiceWinsOverTheEnvironmentAndTheOptionOverBoth) {
  Locale french("fr_FR.UTF-8");
  // The choice is stored as a number; 2 stands for German.
  options.store.push_back({std::string(core::language_key), 2});
  EXPECT_EQ(bath_instruction().first, text_in("de", bath().text));
  options.lang = "es";
  EXPECT_EQ(bath_instruction().first, text_in("es", bath().text));
  // An unknown code falls back to English, not to the stored German or the French environment.
  options.lang = "xx";
  EXPECT_EQ(bath_instruction().first, text_in("en", bath().text));
  EXPECT_EQ(events("error").size(), 1u) << "one line for the missing catalogue";
}

// The exit popup's question is drawn in each language; English keeps its own picture.
TEST_F(Languages, TheExitPopupAsksInTheChildsLanguage) {
  for (const std::string& code : asset_test::language_codes()) {
    options.lang = code;
    options.play = bath_slot;
    start();
    wait(8.0);
    session->back();
    wait(1.0);
    std::string picture = (code == "en" ? "" : code + "/") + std::string("Up_TextExitPopup.png");
    EXPECT_EQ(nodes_with("image", picture).size(), 1u) << code;
    EXPECT_TRUE(events("error").empty()) << code;
  }
}

// Every key of the English catalogue is in every other one, and nothing else is.
TEST(Catalogues, EveryCatalogueCoversEveryKey) {
  auto english = asset_test::compiled_catalogue("en");
  ASSERT_TRUE(english);
  // Keeps a nearly empty English catalogue from passing the loop below with little to compare.
  EXPECT_GT(english->size(), 50u);
  auto codes = asset_test::language_codes();
  EXPECT_GE(codes.size(), 4u);
  for (const std::string& code : codes) {
    auto catalogue = asset_test::compiled_catalogue(code);
    ASSERT_TRUE(catalogue) << code;
    for (const auto& [id, text] : english->entries()) {
      EXPECT_NE(catalogue->find(id), nullptr) << code << " lacks " << id;
    }
    // All English keys were just looked up, so an equal size rules out extra ones.
    EXPECT_EQ(catalogue->size(), english->size()) << code;
  }
  for (const core::Language& language : core::languages())
    EXPECT_NE(std::find(codes.begin(), codes.end(), language.code), codes.end()) << language.code;
}

// Every letter of every catalogue has a glyph in each of the packaged fonts.
TEST(Catalogues, ThePackagedFontsHaveEveryLetter) {
  // Starts the library only when it is not yet running; the == 0 belongs to TTF_Init alone.
  ASSERT_EQ(TTF_WasInit() || TTF_Init() == 0, true);
  for (const char* file : {"Marker Felt.ttf", "CarterOne.ttf", "BRLNSDB.TTF", "cars.ttf"}) {
    TTF_Font* font = TTF_OpenFont((std::string(FERNHOLLOW_ASSET_DIR) + "/" + file).c_str(), 20);
    ASSERT_NE(font, nullptr) << file;
    for (const std::string& code : asset_test::language_codes()) {
      auto catalogue = asset_test::compiled_catalogue(code);
      ASSERT_TRUE(catalogue) << code;
      // Keyed by letter, so a missing glyph is reported once per font and language, with the last
      // text that uses it.
      std::map<char32_t, std::string> missing;
      for (const auto& [id, text] : catalogue->entries()) {
        // In gettext, \x04 separates an entry's context from its text.
        if (id.starts_with("voice\x04")) continue;  // spoken, never shown
        for (size_t i = 0; i < text.size();) {
          auto byte = static_cast<unsigned char>(text[i]);
          int length = byte < 0x80 ? 1 : byte < 0xe0 ? 2 : byte < 0xf0 ? 3 : 4;
          // Keeps the payload bits of the UTF-8 lead byte: the mask is 0x1f for two bytes, 0x0f
          // for three, 0x07 for four. For C3 BC the lead gives 3, and the loop makes 3 << 6 | 0x3c
          // = 0xfc, the letter ü.
          char32_t letter = length == 1 ? byte : byte & (0x3f >> (length - 1));
          for (int k = 1; k < length && i + k < text.size(); ++k)
            letter = letter << 6 | (static_cast<unsigned char>(text[i + k]) & 0x3f);
          i += length;
          if (letter != '\n' && !TTF_GlyphIsProvided32(font, letter)) missing[letter] = text;
        }
      }
      for (const auto& [letter, text] : missing)
        ADD_FAILURE() << file << " has no glyph U+" << std::hex << static_cast<unsigned>(letter) << " (" << code << ": "
                      << text << ")";
    }
    TTF_CloseFont(font);
  }
}

}  // namespace
