/*
 * Stamps each event with the director's time, then writes it to the optional file and the optional
 * in-memory list, independently of each other.
 */
#include "platform/headless/trace_log.h"

#include <cerrno>
#include <cmath>
#include <cstring>

#include "engine/director.h"
#include "platform/headless/usage_error.h"

namespace engine::headless {

// For example, a sum of 0.30000000000000004 becomes 0.3.
double report_time(double seconds) { return std::round(seconds * 1e9) / 1e9; }

TraceLog::TraceLog(const std::filesystem::path& file, bool keep_events) : keep_(keep_events) {
  if (file.empty()) return;
  file_ = std::fopen(file.c_str(), "w");
  if (!file_) throw UsageError("cannot write the trace file '" + file.string() + "': " + std::strerror(errno));
}

TraceLog::~TraceLog() {
  if (file_) std::fclose(file_);
}

void TraceLog::event(std::string_view name, const nlohmann::json& fields) {
  nlohmann::ordered_json line{{"t", report_time(director().time())}, {"ev", name}};
  if (fields.is_object())
    for (const auto& [key, value] : fields.items()) line[key] = value;
  if (file_ && !write_failed_) {
    // Invalid UTF-8 is replaced rather than thrown on, so a bad string cannot end the run.
    std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    text += '\n';
    // The first failed write or flush stops file output for good, which keeps the original reason;
    // events still collect in memory.
    if (std::fwrite(text.data(), 1, text.size(), file_) != text.size() || std::fflush(file_) != 0) {
      write_failed_ = true;
      write_error_ = std::strerror(errno);
    }
  }
  if (keep_) events_.push_back(std::move(line));
}

}  // namespace engine::headless
