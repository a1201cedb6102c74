#pragma once

#include <iosfwd>

#include "platform/options.h"

namespace engine::headless {

class Session;
struct ScriptLine;

// Runs one script line against a session; `dump -` writes to standard_output. Faults are thrown as
// UsageError or RunError naming the line, as the runner reports them.
void run_script_line(Session& session, const ScriptLine& line, std::ostream& standard_output);

// Runs the registered game headless as the options say: start-up, then the script. Returns the exit
// status: 0 when the script ran to its end, 2 for a bad script or an unusable option value, 1 when the
// game failed. Every problem is written to `errors` as one line.
int run_headless(const LaunchOptions& options, std::istream& standard_input, std::ostream& standard_output,
                 std::ostream& errors);

}  // namespace engine::headless
