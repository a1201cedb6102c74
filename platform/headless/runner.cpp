/*
 * Drives one headless run from launch options to exit status. A script file is parsed in full
 * before the session exists, so a bad line stops the run before the game starts, whereas standard
 * input is parsed and run line by line. Each command goes through std::visit to a Session call.
 * Exceptions pick up their script line in run_line() and end in run_headless(), which turns them
 * into a message and a status.
 */
#include "platform/headless/runner.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <istream>
#include <ostream>

#include "platform/headless/script.h"
#include "platform/headless/session.h"
#include "platform/headless/usage_error.h"

namespace engine::headless {
namespace {

// Visitor over the Command variant; a new command type without an overload here makes std::visit
// fail to compile.
class ScriptRun {
 public:
  ScriptRun(Session& session, std::ostream& out) : session_(session), out_(out) {}

  void operator()(const Wait& c) { session_.wait(c.seconds); }
  void operator()(const Down& c) { session_.down(c.at); }
  void operator()(const Move& c) { session_.move(c.at); }
  void operator()(const Up& c) { session_.up(c.at); }
  void operator()(const Tap& c) { session_.tap(c.at); }
  void operator()(const Drag& c) { session_.drag(c.from, c.to, c.seconds, c.moves); }
  void operator()(const Back&) { session_.back(); }
  void operator()(const Pause&) { session_.pause(); }
  void operator()(const Resume&) { session_.resume(); }
  void operator()(const Seed& c) { session_.seed(c.value); }
  void operator()(const Shot& c) { session_.shot(c.file); }
  void operator()(const Dump& c) {
    // Invalid UTF-8 is replaced, where the default handler would throw. The text is complete
    // before the file is opened, so a failing dump leaves an existing file as it was.
    std::string text = session_.dump().dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + '\n';
    if (c.file == "-") {
      out_ << text << std::flush;
      return;
    }
    std::ofstream file(c.file, std::ios::binary | std::ios::trunc);
    if (file) file << text;
    // Flushing here brings out write errors, such as a full disk, that the destructor would
    // swallow.
    if (!file || !file.flush()) throw UsageError("cannot write '" + c.file + "': " + std::strerror(errno));
  }

 private:
  Session& session_;
  std::ostream& out_;
};

std::string at_line(int line, const std::string& text) { return "script line " + std::to_string(line) + ": " + text; }

// Runs one command; faults are reported with the line they came from.
void run_line(ScriptRun& run, const ScriptLine& line) {
  // The two own types are caught first because both derive from std::exception; behind the general
  // handler a UsageError would end as status 1 instead of 2.
  try {
    std::visit(run, line.command);
  } catch (const UsageError& e) {
    throw UsageError(at_line(line.number, e.what()));
  } catch (const RunError& e) {
    throw RunError(at_line(line.number, e.what()));
  } catch (const std::exception& e) {
    throw RunError(at_line(line.number, std::string("the game failed: ") + e.what()));
  } catch (...) {
    throw RunError(at_line(line.number, "the game failed with an unknown exception"));
  }
}

std::vector<ScriptLine> read_script(const std::string& path) {
  std::error_code error;
  // Some systems let a folder be opened as a file and fail only at the first read, so it is
  // refused by name here.
  if (std::filesystem::is_directory(path, error))
    throw UsageError("cannot read the script '" + path + "': it is a folder");
  std::ifstream in(path, std::ios::binary);
  if (!in) throw UsageError("cannot read the script '" + path + "': " + std::strerror(errno));
  std::vector<ScriptLine> lines = parse_script(in);
  // A read error can look like the end of the file; without this check a script cut short would
  // run as if it were whole.
  if (in.bad()) throw UsageError("cannot read the script '" + path + "': " + std::strerror(errno));
  return lines;
}

void launch(Session& session) {
  bool started = false;
  try {
    started = session.launch_game();
  } catch (const RunError&) {
    // Its message is already complete, so it passes without the start-up prefix.
    throw;
  } catch (const std::exception& e) {
    throw RunError(std::string("the start-up handler failed: ") + e.what());
  } catch (...) {
    throw RunError("the start-up handler failed with an unknown exception");
  }
  if (!started) throw RunError("the start-up handler reported failure");
}

// The script from standard input runs line by line as it arrives, so a driver can react to dumps.
void run_stream(ScriptRun& run, std::istream& in) {
  std::string text;
  // The count goes up for blank and comment lines too, so reported numbers match the input.
  for (int number = 1; std::getline(in, text); ++number)
    if (auto command = parse_line(text, number)) run_line(run, {number, std::move(*command)});
}

int run(const LaunchOptions& options, std::istream& in, std::ostream& out) {
  bool from_input = options.script && *options.script == "-";
  std::vector<ScriptLine> script;
  if (options.script && !from_input) script = read_script(*options.script);
  Session session(options, false);
  launch(session);
  ScriptRun runner(session, out);
  if (from_input)
    run_stream(runner, in);
  else
    for (const ScriptLine& line : script) run_line(runner, line);
  // Checked after the script, so a broken trace turns an otherwise good run into status 1; when a
  // command throws, that fault is reported instead.
  if (!session.trace().write_error().empty())
    throw RunError("the trace file could not be written: " + session.trace().write_error());
  return 0;
}

}  // namespace

void run_script_line(Session& session, const ScriptLine& line, std::ostream& out) {
  ScriptRun runner(session, out);
  run_line(runner, line);
}

int run_headless(const LaunchOptions& options, std::istream& in, std::ostream& out, std::ostream& errors) {
  try {
    return run(options, in, out);
  } catch (const UsageError& e) {
    errors << "fernhollow: " << e.what() << '\n';
    return 2;
  } catch (const RunError& e) {
    errors << "fernhollow: " << e.what() << '\n';
    return 1;
  } catch (const std::exception& e) {
    errors << "fernhollow: the game failed: " << e.what() << '\n';
    return 1;
  } catch (...) {
    errors << "fernhollow: the game failed with an unknown exception\n";
    return 1;
  }
}

}  // namespace engine::headless
