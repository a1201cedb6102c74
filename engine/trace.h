#pragma once

#include <nlohmann/json.hpp>
#include <string_view>

namespace engine {

// Receives the engine's observable events (scenes, audio, store, host calls, input switch, log lines,
// errors). The headless runner installs one that writes the trace; the sink adds the time itself.
class TraceSink {
 public:
  virtual ~TraceSink() = default;
  virtual void event(std::string_view name, const nlohmann::json& fields) = 0;
};

// Installs the sink (null turns tracing off). The sink must outlive its installation.
void set_trace_sink(TraceSink* sink);
// True when a sink is installed; callers skip building event fields otherwise.
bool tracing();
// Sends one event to the sink, if any.
void trace(std::string_view name, const nlohmann::json& fields = nlohmann::json::object());
// A debug line of the game or engine: standard error and the "log" event.
void log(std::string_view text);
// A line that matters only when looking into the platform (a host call without a handler): the "log"
// event always, standard error only in verbose mode.
void detail(std::string_view text);
// A fault the program survived (missing asset, unreadable file): standard error and the "error" event.
void error(std::string_view text);
// Silences standard error output of log() and error() (tests); the trace still receives them.
void set_quiet(bool quiet);
// Turns standard error output of detail() on or off.
void set_verbose(bool verbose);

}  // namespace engine
