/*
 * Checks the game's sound files for presence, length, loudness, speaking speed, spoken text and
 * looping. A table of expected files is expanded into concrete names, with a copy of each voice
 * per extra language, and the fixture decodes them all once for the suite. The tests look sounds
 * up by name in that shared data and do not change it, so their order does not matter. Spoken text
 * takes a second path, from voices.json and the compiled catalogues into a map keyed by the same
 * names, so that a text can be matched to its recording.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "core/game_registry.h"
#include "engine/sound_file.h"
#include "tests/assets/catalogues.h"
#include "tests/assets/decoded_sound.h"
#include "tests/engine/temp_folder.h"

namespace {

using sound_check::DecodedSound;

enum class Kind { instruction, voice, effect, music, dance };

struct Expected {
  std::string pattern;  // a file name, or a pattern with %d
  int first = 0, last = 0;
  Kind kind;
  std::vector<double> lengths = {};  // dance tunes: the idle delay of each file in the range, seconds
};

// Every sound file the game plays.
const std::vector<Expected> expected_sounds = {
    {"Remove all the thorns and do band-aid to get the animal get well soon.mp3", 0, 0, Kind::instruction},
    {"Make the animal look cool by making him wear a hat, belt, and goggles..mp3", 0, 0, Kind::instruction},
    {"Complete yourself with this animal and raise the bar before the red bar gets complete..mp3", 0, 0,
     Kind::instruction},
    {"Tap on the hidden animals and move to another level..mp3", 0, 0, Kind::instruction},
    {"Complete the puzzle by putting up the pieces at proper places..mp3", 0, 0, Kind::instruction},
    {"Give the animal bath using different tools..mp3", 0, 0, Kind::instruction},
    {"Hit the apples to complete the level..mp3", 0, 0, Kind::instruction},
    {"Click on the arrows as shown to make the animal dance.mp3", 0, 0, Kind::instruction},
    {"Clean the surrounding of the den.mp3", 0, 0, Kind::instruction},
    {"Tap on the balloon of the animal asked in the instruction.mp3", 0, 0, Kind::instruction},
    {"(20)Solve the Jigsaw Puzzle.mp3", 0, 0, Kind::voice},
    {"amzing.mp3", 0, 0, Kind::voice},
    {"Excellent.mp3", 0, 0, Kind::voice},
    {"GOOD_JOB.mp3", 0, 0, Kind::voice},
    {"owsome.mp3", 0, 0, Kind::voice},
    {"perfect.mp3", 0, 0, Kind::voice},
    {"Vary_Good.mp3", 0, 0, Kind::voice},
    {"Well_Done.mp3", 0, 0, Kind::voice},
    {"No.mp3", 0, 0, Kind::voice},
    {"no.mp3", 0, 0, Kind::voice},
    {"ohono.mp3", 0, 0, Kind::voice},
    {"wrong_ans123.mp3", 0, 0, Kind::voice},
    {"girl-oops-try-again.mp3", 0, 0, Kind::voice},
    {"Tap the face of the bear.mp3", 0, 0, Kind::voice},
    {"Tap the face of the lion.mp3", 0, 0, Kind::voice},
    {"Tap the face of the elephant.mp3", 0, 0, Kind::voice},
    {"Tap the face of the monkey.mp3", 0, 0, Kind::voice},
    {"Tap the face of the hippo.mp3", 0, 0, Kind::voice},
    {"Tap the face of the panda.mp3", 0, 0, Kind::voice},
    {"Tap the face of the tiger.mp3", 0, 0, Kind::voice},
    {"Tap the face of the giraffe.mp3", 0, 0, Kind::voice},
    {"Tap the face of the zebra.mp3", 0, 0, Kind::voice},
    {"Tap the face of the fox.mp3", 0, 0, Kind::voice},
    {"tap button.mp3", 0, 0, Kind::effect},
    {"Sparkle %d.mp3", 1, 3, Kind::effect},
    {"Common_movein.mp3", 0, 0, Kind::effect},
    {"fernhollow.mp3", 0, 0, Kind::effect},
    {"Eating.mp3", 0, 0, Kind::effect},
    {"eating 2.mp3", 0, 0, Kind::effect},
    {"eyebrow hair pick.mp3", 0, 0, Kind::effect},
    {"towel RUB.mp3", 0, 0, Kind::effect},
    {"sponge rub.mp3", 0, 0, Kind::effect},
    {"sponge.mp3", 0, 0, Kind::effect},
    {"spray.mp3", 0, 0, Kind::effect},
    {"Tooth Paste.mp3", 0, 0, Kind::effect},
    {"shower.mp3", 0, 0, Kind::effect},
    {"Scissors.mp3", 0, 0, Kind::effect},
    {"Bomb Blast.mp3", 0, 0, Kind::effect},
    {"ICE.mp3", 0, 0, Kind::effect},
    {"Balloon Blast.mp3", 0, 0, Kind::effect},
    {"Wrong error 3.mp3", 0, 0, Kind::effect},
    {"Object Find.mp3", 0, 0, Kind::effect},
    {"tool_particle.mp3", 0, 0, Kind::effect},
    {"ending particle.mp3", 0, 0, Kind::effect},
    {"entry_Sound.mp3", 0, 0, Kind::effect},
    {"background_music.mp3", 0, 0, Kind::music},
    {"DancePlay%d.mp3", 1, 4, Kind::dance, {16.03, 13.75, 7.52, 15.1}},
};

constexpr double music_volume = 0.5;  // effects and voices play at 1.0
constexpr double longest_instruction = 5.0;
constexpr double fastest_words_per_minute = 200;
constexpr double dance_tolerance = 0.3;
constexpr double same_kind_spread_db = 3.0;
constexpr double voice_over_music_db = 6.0;
constexpr double silence_db = -45.0;

struct Named {
  std::string name;
  Kind kind;
  double length = 0;
};

// The languages besides English.
std::vector<std::string> other_languages() {
  std::vector<std::string> out = asset_test::language_codes();
  // English has no folder of its own, as its files lie directly in the asset folder, so its code
  // must not become a path prefix.
  std::erase(out, "en");
  return out;
}

// Every sound the game plays, and every voice again in each other language's folder.
std::vector<Named> expand_names() {
  std::vector<Named> out;
  for (const std::string& code : other_languages())
    for (const Expected& e : expected_sounds)
      if (e.kind == Kind::instruction || e.kind == Kind::voice) out.push_back({code + "/" + e.pattern, e.kind});
  for (const Expected& e : expected_sounds) {
    if (e.pattern.find("%d") == std::string::npos) {
      out.push_back({e.pattern, e.kind});
      continue;
    }
    for (int i = e.first; i <= e.last; ++i) {
      // An int prints as at most 11 characters in place of the two of %d, so 16 spare bytes also
      // cover the terminating zero.
      std::vector<char> name(e.pattern.size() + 16);
      std::snprintf(name.data(), name.size(), e.pattern.c_str(), i);
      // Lengths are matched by position in the range: for DancePlay%d, i = 1 gives k = 0 and 16.03
      // s, and i = 4 gives k = 3 and 15.1 s. Sparkle %d has no lengths, so its files get 0.
      const size_t k = static_cast<size_t>(i - e.first);
      out.push_back({name.data(), e.kind, k < e.lengths.size() ? e.lengths[k] : 0.0});
    }
  }
  return out;
}

// Words with a letter or digit: a mark standing alone ("Bravo !") is none.
int word_count(const std::string& text) {
  // Splitting is on whitespace alone, so "band-aid" counts as one word.
  std::istringstream in(text);
  std::string word;
  int n = 0;
  // Bytes from 0x80 up belong to non-ASCII UTF-8 characters and count as letters, so a word in
  // another script is not dropped. The unsigned char parameter matters: isalnum is undefined for
  // most negative values, and a signed plain char could not reach 0x80.
  auto letter = [](unsigned char c) { return std::isalnum(c) || c >= 0x80; };
  while (in >> word) n += std::any_of(word.begin(), word.end(), letter);
  return n;
}

// A file that cannot be opened yields an empty object, which spoken_texts() detects by the absent
// "lines" key; malformed JSON throws instead.
nlohmann::json voice_sources() {
  std::ifstream in(std::string(FERNHOLLOW_SOURCE_DIR) + "/assets/sounds/voices.json");
  return in ? nlohmann::json::parse(in) : nlohmann::json::object();
}

// The spoken text of every voice as the sound build speaks it: each catalogue's "voice" entry, the
// English one under the plain file name.
std::map<std::string, std::string> spoken_texts() {
  std::map<std::string, std::string> out;
  const nlohmann::json voices = voice_sources();
  if (!voices.contains("lines")) return out;
  std::vector<std::string> codes = other_languages();
  codes.insert(codes.begin(), "en");
  for (const std::string& code : codes) {
    auto found = asset_test::compiled_catalogue(code);
    if (!found) continue;
    for (const auto& line : voices.at("lines")) {
      std::string file = line.at("file");
      // Keys equal the names built by expand_names(): "No.mp3" for English, the same with the
      // language code and a slash in front for the rest. A voice without an entry is left out, not
      // stored as empty text.
      if (const std::string* text = found->find("voice", file)) out[code == "en" ? file : code + "/" + file] = *text;
    }
  }
  return out;
}

// Holds the expanded names and decoded sounds for the whole suite, so each file is decoded once
// instead of once per test. Tests must treat the data as read-only, since of_kinds() and sound()
// hand out pointers into it that stay valid until the suite is torn down.
class Sounds : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    mixer_open_ = sound_check::open_mixer();
    names_ = new std::vector<Named>(expand_names());
    decoded_ = new std::map<std::string, DecodedSound>;
    // The list and the map already exist when the mixer fails to open, so teardown needs no
    // special case; SetUp() then stops each test before its body.
    if (!mixer_open_) return;
    for (const Named& n : *names_) {
      // A file that does not decode gets no entry, so sound() returns null for it and the test
      // that needs it names the file.
      if (auto sound = sound_check::decode(std::string(FERNHOLLOW_ASSET_DIR) + "/" + n.name)) {
        decoded_->emplace(n.name, std::move(*sound));
      }
    }
  }
  static void TearDownTestSuite() {
    delete decoded_;
    delete names_;
  }
  void SetUp() override { ASSERT_TRUE(mixer_open_) << "the mixer does not open"; }

  static const DecodedSound* sound(const std::string& name) {
    auto it = decoded_->find(name);
    return it == decoded_->end() ? nullptr : &it->second;
  }
  static std::vector<const Named*> of_kinds(std::initializer_list<Kind> kinds) {
    std::vector<const Named*> out;
    for (const Named& n : *names_) {
      if (std::find(kinds.begin(), kinds.end(), n.kind) != kinds.end()) out.push_back(&n);
    }
    return out;
  }

  static inline bool mixer_open_ = false;
  static inline std::vector<Named>* names_ = nullptr;
  static inline std::map<std::string, DecodedSound>* decoded_ = nullptr;
};

TEST_F(Sounds, EveryNamedSoundDecodesAndIsHeard) {
  for (const Named& n : *names_) {
    const DecodedSound* s = sound(n.name);
    ASSERT_NE(s, nullptr) << n.name << " is missing or does not decode";
    EXPECT_GT(s->seconds(), 0.1) << n.name;
    EXPECT_GT(s->loudness_db(), -40.0) << n.name << " is next to silent";
    // The raw file is also put to the engine's own check, which reports success as an empty
    // string. The bytes have to outlive that call, as its argument is built from a pointer into
    // them.
    std::string bytes = file_text(std::filesystem::path(FERNHOLLOW_ASSET_DIR) / n.name);
    EXPECT_EQ(engine::mp3_problem({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()}), "")
        << n.name << ": the headless check refuses it";
  }
}

TEST_F(Sounds, InstructionVoicesEndBeforeThePopupHides) {
  for (const Named* n : of_kinds({Kind::instruction})) {
    const DecodedSound* s = sound(n->name);
    ASSERT_NE(s, nullptr) << n->name;
    EXPECT_LE(s->seconds(), longest_instruction) << n->name;
  }
}

// The character of the intro popup talks until its game's end of voice: the voice ends by then.
TEST_F(Sounds, InstructionVoicesEndWhileTheCharacterTalks) {
  // Without this count an empty game list would let the loop pass with nothing checked.
  ASSERT_EQ(core::cycle_games().size(), 10u);
  for (const core::Game* game : core::cycle_games()) {
    const Instruction& line = game->instruction;
    const DecodedSound* s = sound(std::string(line.voice));
    ASSERT_NE(s, nullptr) << line.voice;
    EXPECT_LE(s->seconds(), line.voice_ends_at) << line.voice;
  }
}

// The English catalogue says what the English voices say; every language has a sentence for every voice.
TEST_F(Sounds, EveryVoiceHasItsSentenceInEveryCatalogue) {
  const auto texts = spoken_texts();
  // Names in every language are looked up here; the loop below compares the wording for English
  // only, whose keys carry no folder.
  for (const Named* n : of_kinds({Kind::instruction, Kind::voice})) EXPECT_TRUE(texts.count(n->name)) << n->name;
  const nlohmann::json voices = voice_sources();
  for (const auto& line : voices.at("lines")) {
    std::string file = line.at("file");
    ASSERT_TRUE(texts.count(file)) << file;
    EXPECT_EQ(texts.at(file), line.at("text").get<std::string>()) << "the English catalogue and voices.json differ";
  }
  EXPECT_GE(other_languages().size(), 3u);
}

TEST_F(Sounds, NoVoiceIsSpokenFasterThanAChildCanFollow) {
  const auto texts = spoken_texts();
  for (const Named* n : of_kinds({Kind::instruction, Kind::voice})) {
    const DecodedSound* s = sound(n->name);
    ASSERT_NE(s, nullptr) << n->name;
    ASSERT_TRUE(texts.count(n->name)) << n->name << " has no spoken text";
    // Speed is taken over the audible span, not the file length, so silence at the ends does not
    // make a voice look slower. Eight words in 3 s make 160 per minute and pass; in 2 s they make
    // 240 and fail.
    const double minutes = s->audible_span() / 60;
    // Stops before the division below when nothing in the file is audible.
    ASSERT_GT(minutes, 0) << n->name;
    EXPECT_LE(word_count(texts.at(n->name)) / minutes, fastest_words_per_minute) << n->name;
  }
}

TEST_F(Sounds, DanceTunesLastTheirIdleDelays) {
  for (const Named* n : of_kinds({Kind::dance})) {
    const DecodedSound* s = sound(n->name);
    ASSERT_NE(s, nullptr) << n->name;
    EXPECT_NEAR(s->seconds(), n->length, dance_tolerance) << n->name;
  }
}

TEST_F(Sounds, NoSoundClipsAndEachKindPlaysAtOneLevel) {
  std::map<std::string, std::vector<double>> levels;
  for (const Named& n : *names_) {
    const DecodedSound* s = sound(n.name);
    ASSERT_NE(s, nullptr) << n.name;
    EXPECT_LT(s->peak(), 32767) << n.name << " clips";
    const bool voice = n.kind == Kind::instruction || n.kind == Kind::voice;
    const bool music = n.kind == Kind::music || n.kind == Kind::dance;
    // Instructions share a level group with voices, and dance tunes with music, so the spread
    // limit also holds between the two kinds.
    levels[voice ? "voice" : music ? "music" : "effect"].push_back(s->loudness_db());
  }
  for (const auto& [kind, dbs] : levels) {
    const auto [low, high] = std::minmax_element(dbs.begin(), dbs.end());
    EXPECT_LE(*high - *low, same_kind_spread_db) << kind;
  }
  const double quietest_voice = *std::min_element(levels["voice"].begin(), levels["voice"].end());
  const double loudest_music = *std::max_element(levels["music"].begin(), levels["music"].end());
  // Halving the amplitude lowers music by about 6.02 dB before the comparison. With the quietest
  // voice and the loudest music both at -20 dB the margin is 6.02 and passes; music at -18 dB
  // leaves 4.02 and fails.
  EXPECT_GE(quietest_voice - (loudest_music + 20 * std::log10(music_volume)), voice_over_music_db);
}

TEST_F(Sounds, LoopingSoundsRunOnFromTheirEndIntoTheirStart) {
  const DecodedSound* music = sound("background_music.mp3");
  ASSERT_NE(music, nullptr);
  EXPECT_GT(music->seconds(), 50.0);
  EXPECT_LT(music->seconds(), 70.0);
  for (const char* name : {"background_music.mp3", "shower.mp3"}) {
    const DecodedSound* s = sound(name);
    ASSERT_NE(s, nullptr) << name;
    // The step across the loop seam is measured against the file's own sample steps, so a noisy
    // sound may jump further than a soft one.
    EXPECT_LE(s->wrap_step(), s->step_quantile(0.99)) << name << " clicks where it loops";
    // encoder padding left in the file would be a gap of silence at the loop point
    const size_t edge = static_cast<size_t>(s->rate / 50);
    // The sample count covers all channels, so 88200 stereo values are 44100 frames. The edge is
    // 20 ms long, or 882 frames at 44100 Hz.
    const size_t frames = s->samples.size() / s->channels;
    EXPECT_GT(s->level_db(0, edge), silence_db) << name << " starts with a gap";
    EXPECT_GT(s->level_db(frames - edge, edge), silence_db) << name << " ends with a gap";
  }
}

}  // namespace
