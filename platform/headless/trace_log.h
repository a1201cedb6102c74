#pragma once

#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/trace.h"

namespace engine::headless {

// The runner's trace sink: each event becomes {"t": seconds, "ev": name, ...fields}, written as one JSON
// line and flushed at once (so a killed run keeps every line it wrote), and kept in memory when asked.
class TraceLog : public TraceSink {
 public:
  // Writes to file when it is not empty (throws UsageError when it cannot be created).
  TraceLog(const std::filesystem::path& file, bool keep_events);
  ~TraceLog() override;
  TraceLog(const TraceLog&) = delete;
  TraceLog& operator=(const TraceLog&) = delete;

  void event(std::string_view name, const nlohmann::json& fields) override;

  // Every event so far, in order (empty unless kept).
  const std::vector<nlohmann::ordered_json>& events() const { return events_; }
  void clear() { events_.clear(); }
  // Why writing the file stopped; empty while every line was written.
  const std::string& write_error() const { return write_error_; }

 private:
  std::FILE* file_ = nullptr;
  bool keep_;
  bool write_failed_ = false;
  std::string write_error_;
  std::vector<nlohmann::ordered_json> events_;
};

// A time for the trace and the dump: seconds, rounded to the nanosecond so frame sums read plainly.
double report_time(double seconds);

}  // namespace engine::headless
