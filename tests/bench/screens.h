#pragma once

namespace bench {

// The three screens, then game index 1..10 as screen 2 + index.
enum Screen : int { loading, title, map };
constexpr int screens = 13;

// Puts the globals where the real game has them on arrival and opens the screen; false when it is a game
// not built in.
bool open(Screen screen);

// How many frames each screen settles before it is measured. Pictures are decoded when first drawn: the
// warm-up lets every picture the screen brings into view come in first, so that what is counted is the
// steady frame (first sights belong to the first-frame figure).
inline int settle(Screen s) { return s == loading ? 10 : s == title ? 300 : 180; }

}  // namespace bench
