// The functions the page's script calls (see page.js).
#include <emscripten/emscripten.h>

#include <algorithm>

#include <nlohmann/json.hpp>

#include "platform/web/page.h"

namespace {

// Built on the first call and kept until the program ends, so every exported function works on the
// same page.
web::Page& page() {
  static web::Page instance;
  return instance;
}

// The text lives in one shared string, so the returned pointer holds only until the next call that
// returns text; the script must copy it out before then.
const char* kept(std::string text) {
  static std::string last;
  last = std::move(text);
  return last.c_str();
}

// Lines of text, one argument each.
std::vector<std::string> lines(std::string_view text) {
  // An empty line between others stays as an empty argument, but a final newline adds none:
  // "a\n\nb\n" gives "a", "" and "b".
  std::vector<std::string> out;
  while (!text.empty()) {
    std::size_t end = std::min(text.find('\n'), text.size());
    out.emplace_back(text.substr(0, end));
    text.remove_prefix(std::min(end + 1, text.size()));
  }
  return out;
}

}  // namespace

extern "C" {

// gpu: 0 never, 1 when it is faster than software, 2 always.
EMSCRIPTEN_KEEPALIVE const char* fh_start(const char* arguments, int virtual_clock, int gpu) {
  std::string error;
  // Start has to finish before the reply is built, since it may fill the error that the reply
  // carries.
  int status =
      page().start(lines(arguments), virtual_clock != 0, static_cast<web::Page::Gpu>(std::clamp(gpu, 0, 2)), error);
  return kept(nlohmann::json{{"status", status}, {"error", error}, {"webgl", page().drawing_on_gpu()}}.dump());
}

EMSCRIPTEN_KEEPALIVE const char* fh_run_line(const char* text, int number) {
  web::Page::LineResult r = page().run_line(text, number);
  // By default dump throws on text that isn't valid UTF-8; with replace, bad bytes become U+FFFD
  // and the script still gets its reply.
  return kept(nlohmann::json{{"status", r.status}, {"output", r.output}, {"error", r.error}, {"wait", r.wait}}.dump(
      -1, ' ', false, nlohmann::json::error_handler_t::replace));
}

EMSCRIPTEN_KEEPALIVE void fh_advance(double seconds) { page().advance(seconds); }
EMSCRIPTEN_KEEPALIVE const std::uint8_t* fh_draw() { return page().draw().pixels.data(); }
EMSCRIPTEN_KEEPALIVE void fh_draw_on_gpu() { page().draw_on_gpu(); }
EMSCRIPTEN_KEEPALIVE void fh_drop_gpu() { page().drop_gpu(); }
EMSCRIPTEN_KEEPALIVE void fh_touch(int phase, int id, double x, double y) {
  page().touch(phase, id, static_cast<float>(x), static_cast<float>(y));
}
EMSCRIPTEN_KEEPALIVE void fh_back() { page().back(); }
EMSCRIPTEN_KEEPALIVE void fh_pause() { page().pause(); }
EMSCRIPTEN_KEEPALIVE void fh_resume() { page().resume(); }
EMSCRIPTEN_KEEPALIVE void fh_store_set(const char* key, const char* value) { page().set_store(key, value); }
EMSCRIPTEN_KEEPALIVE const char* fh_events() { return kept(page().take_events()); }
}

int main() { return 0; }
