#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/trace.h"

// Captures the trace while it lives, with log and error output silenced.
class TraceRecorder : public engine::TraceSink {
 public:
  TraceRecorder() {
    engine::set_trace_sink(this);
    engine::set_quiet(true);
  }
  ~TraceRecorder() override {
    engine::set_trace_sink(nullptr);
    engine::set_quiet(false);
  }
  void event(std::string_view name, const nlohmann::json& fields) override {
    events.emplace_back(std::string(name), fields);
  }

  // The fields of every event with this name, in order.
  std::vector<nlohmann::json> of(std::string_view name) const {
    std::vector<nlohmann::json> found;
    for (const auto& [event, fields] : events)
      if (event == name) found.push_back(fields);
    return found;
  }
  std::size_t count(std::string_view name) const { return of(name).size(); }
  // The names of every event, in order.
  std::vector<std::string> names() const {
    std::vector<std::string> found;
    for (const auto& event : events) found.push_back(event.first);
    return found;
  }

  std::vector<std::pair<std::string, nlohmann::json>> events;
};
