#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

// A loaded data value: null, bool, integer, real, string, array or dictionary. The typed accessors
// never throw: a value of another type gives the fallback (or an empty string, array or dictionary).
class Value {
 public:
  using Array = std::vector<Value>;
  using Dict = std::map<std::string, Value, std::less<>>;

  Value() = default;
  Value(bool b) : data_(b) {}
  template <std::integral T>
  requires(!std::same_as<T, bool>) Value(T i) : data_(static_cast<std::int64_t>(i)) {}
  Value(double d) : data_(d) {}
  Value(const char* s) : data_(std::string(s)) {}
  Value(std::string_view s) : data_(std::string(s)) {}
  Value(std::string s) : data_(std::move(s)) {}
  Value(Array a) : data_(std::move(a)) {}
  Value(Dict d) : data_(std::move(d)) {}

  bool is_null() const { return std::holds_alternative<std::monostate>(data_); }
  bool is_bool() const { return std::holds_alternative<bool>(data_); }
  bool is_int() const { return std::holds_alternative<std::int64_t>(data_); }
  bool is_double() const { return std::holds_alternative<double>(data_); }
  bool is_number() const { return is_int() || is_double(); }
  bool is_string() const { return std::holds_alternative<std::string>(data_); }
  bool is_array() const { return std::holds_alternative<Array>(data_); }
  bool is_dict() const { return std::holds_alternative<Dict>(data_); }

  bool as_bool(bool fallback = false) const;
  std::int64_t as_int(std::int64_t fallback = 0) const;
  // Integers convert to reals.
  double as_double(double fallback = 0) const;
  const std::string& as_string() const;
  const Array& as_array() const;
  const Dict& as_dict() const;

  // The entry under key of a dictionary; null when absent or when this is no dictionary.
  const Value& get(std::string_view key) const;
  bool contains(std::string_view key) const;
  // The element at index of an array; null when out of range or when this is no array.
  const Value& at(std::size_t index) const;
  // Elements of an array or entries of a dictionary; 0 for anything else.
  std::size_t size() const;

  friend bool operator==(const Value& a, const Value& b);

 private:
  std::variant<std::monostate, bool, std::int64_t, double, std::string, Array, Dict> data_;
};

}  // namespace engine
