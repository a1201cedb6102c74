#pragma once

#include <stdexcept>
#include <string>

namespace engine {

// A skeleton or atlas file that cannot be used; the message names the file and the faulty entry.
class FormatError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace engine
