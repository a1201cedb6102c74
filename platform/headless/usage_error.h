#pragma once

#include <stdexcept>

namespace engine::headless {

// A bad command line or script line; the runner prints its text and exits with status 2.
class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Something the game or the run itself failed at; the runner prints its text and exits with status 1.
class RunError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace engine::headless
