/*
 * Forwards a static call to the engine's host and turns a failed lookup into nullopt, so callers
 * need not know HostResult.
 */
#include "core/host_call.h"

#include "engine/host.h"
#include "engine/services.h"

namespace core {

std::optional<std::string> call_host(std::string_view class_path, std::string_view method, std::string_view signature) {
  engine::HostResult answer = engine::host().call(class_path, method, signature);
  if (!answer.found) return std::nullopt;
  return answer.result;
}

}  // namespace core
