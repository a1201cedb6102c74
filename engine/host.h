#pragma once

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <tuple>

namespace engine {

// What a host call gave: whether a handler was found, and the string it returned (nullopt for void).
struct HostResult {
  bool found = false;
  std::optional<std::string> result;
};

// The host's static methods, by class path (slash form), method name and JNI signature.
class Host {
 public:
  using Handler = std::function<std::optional<std::string>()>;
  // Answers lookups that no handler matches (a host that has every method); null for none.
  using Fallback = std::function<std::optional<std::string>(std::string_view class_path, std::string_view method,
                                                            std::string_view signature)>;

  // Adds or replaces the handler of one method.
  void register_handler(std::string class_path, std::string method, std::string signature, Handler handler);
  void set_fallback(Fallback fallback) { fallback_ = std::move(fallback); }
  // Runs `action` when a lookup of this method finds no handler: the lookup still fails as usual.
  void register_stand_in(std::string class_path, std::string method, std::string signature,
                         std::function<void()> action);
  // Removes every handler and the fallback.
  void clear();

  // Looks the method up and calls it. Traced as "host"; a missing method logs one line the first time
  // it is asked for and gives found = false.
  HostResult call(std::string_view class_path, std::string_view method, std::string_view signature);

 private:
  using Key = std::tuple<std::string, std::string, std::string>;
  using KeyView = std::tuple<std::string_view, std::string_view, std::string_view>;
  struct Less {
    using is_transparent = void;
    template <class A, class B>
    bool operator()(const A& a, const B& b) const {
      return KeyView(std::get<0>(a), std::get<1>(a), std::get<2>(a)) <
             KeyView(std::get<0>(b), std::get<1>(b), std::get<2>(b));
    }
  };

  std::map<Key, Handler, Less> handlers_;
  std::map<Key, std::function<void()>, Less> stand_ins_;
  std::set<Key, Less> reported_missing_;
  Fallback fallback_;
};

}  // namespace engine
