/*
 * Sends messages to standard error and, when a sink is installed, to that sink as events. The
 * quiet and verbose flags affect only the printed output.
 */
#include "engine/trace.h"

#include <cstdio>

namespace engine {
namespace {
TraceSink* sink = nullptr;
bool quiet = false;
bool verbose = false;

void print(const char* prefix, std::string_view text) {
  // A string_view need not end in a null character, so the length is passed as the precision.
  if (!quiet) std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(text.size()), text.data());
}
}  // namespace

void set_trace_sink(TraceSink* s) { sink = s; }
bool tracing() { return sink != nullptr; }
void set_quiet(bool q) { quiet = q; }
void set_verbose(bool v) { verbose = v; }

void trace(std::string_view name, const nlohmann::json& fields) {
  if (sink) sink->event(name, fields);
}

void log(std::string_view text) {
  print("", text);
  if (sink) sink->event("log", {{"text", text}});
}

void detail(std::string_view text) {
  // Quiet wins over verbose, because print checks it too.
  if (verbose) print("", text);
  if (sink) sink->event("log", {{"text", text}});
}

void error(std::string_view text) {
  print("error: ", text);
  if (sink) sink->event("error", {{"text", text}});
}

}  // namespace engine
