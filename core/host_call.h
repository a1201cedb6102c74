#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace core {

// One static call into the host: looked up by class path, method name and JNI signature, made when found.
// A failed lookup does nothing more (the host table logs it); the result is then nullopt, as it is for a
// method that returns nothing.
std::optional<std::string> call_host(std::string_view class_path, std::string_view method, std::string_view signature);

}  // namespace core
