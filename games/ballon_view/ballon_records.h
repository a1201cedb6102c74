#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Value;
}

namespace balloon {

inline constexpr std::string_view data_file = "ballon_pop.plist";
inline constexpr int record_count = 10;

// One question record of the data file, checked: every index the draw can give has a picture file, a
// word size and an answer mark.
struct Record {
  std::string key;
  int which_type = 0;  // 0 pictures, 1 words, any other value both
  int max_image = 0;
  std::vector<std::string> image_name;
  std::vector<float> scale;
  std::vector<int> tag;
  std::string answer;
  float answer_size = 0;
  std::string label_name;
  std::string sound;  // the spoken question
  std::string face;   // the asked animal's face picture, empty for none
};

// "capital_later_%d".
std::string record_key(int number);

// How many entries the index rule can reach: max_image + 1, and at least five once max_image is 1 or more.
std::int64_t reachable_entries(int max_image);

// Reads the record under `key` of the file's root; on a fault gives nothing and sets `fault` to the key
// or entry at fault. `is_picture` tells whether a file name is a packaged picture.
using PictureCheck = std::function<bool(std::string_view)>;
std::optional<Record> read_record(const engine::Value& root, std::string_view key, const PictureCheck& is_picture,
                                  std::string& fault);

// The record drawn as `number` 1..10 or, when it is unsound, the next sound one (wrapping from 10 to 1);
// every unsound record logs one error line naming the file and the entry. Nothing when none is sound.
std::optional<Record> choose_record(const engine::Value& root, int number, const PictureCheck& is_picture);

// Loads the packaged data file and chooses the record; a missing or unreadable file logs one error line.
std::optional<Record> load_record(int number);

// The balloon's index: drawn from 0..max_image, and drawn again from 0..4 when it is 1 modulo 3.
int draw_index(int max_image);
// True when the index rule can give an index whose tag is `tag`.
bool can_draw(const Record& record, int tag);

}  // namespace balloon
