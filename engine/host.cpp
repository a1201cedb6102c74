#include "engine/host.h"

#include "engine/trace.h"

namespace engine {

void Host::register_handler(std::string class_path, std::string method, std::string signature, Handler handler) {
  Key key(std::move(class_path), std::move(method), std::move(signature));
  // Must come before the insert, which moves the key away.
  reported_missing_.erase(key);
  handlers_.insert_or_assign(std::move(key), std::move(handler));
}

void Host::register_stand_in(std::string class_path, std::string method, std::string signature,
                             std::function<void()> action) {
  stand_ins_.insert_or_assign(Key(std::move(class_path), std::move(method), std::move(signature)), std::move(action));
}

void Host::clear() {
  handlers_.clear();
  stand_ins_.clear();
  reported_missing_.clear();
  fallback_ = nullptr;
}

HostResult Host::call(std::string_view class_path, std::string_view method, std::string_view signature) {
  // Less is transparent, so views can search the maps without building string keys.
  KeyView key(class_path, method, signature);
  auto it = handlers_.find(key);
  bool found = it != handlers_.end() || fallback_;
  if (tracing()) trace("host", {{"class", class_path}, {"method", method}, {"signature", signature}, {"found", found}});
  if (it != handlers_.end()) return {true, it->second()};
  if (fallback_) return {true, fallback_(class_path, method, signature)};
  if (reported_missing_.find(key) == reported_missing_.end()) {
    reported_missing_.emplace(class_path, method, signature);
    detail("host: no static method " + std::string(method) + std::string(signature) + " in class " +
           std::string(class_path));
  }
  // Runs on each miss, not just the logged one.
  if (auto stand_in = stand_ins_.find(key); stand_in != stand_ins_.end() && stand_in->second) stand_in->second();
  return {};
}

}  // namespace engine
