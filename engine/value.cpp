/*
 * Reads the variant behind Value without throwing. Accessors that return references fall back to
 * shared static empty objects, and the lookups by key, index and size build on them, so chained
 * calls through absent entries end in null.
 */
#include "engine/value.h"

namespace engine {
namespace {
// Function-local statics, so that accessors work during other files' static initialisation.
const Value& null_value() {
  static const Value value;
  return value;
}

// The reference stays valid on a type mismatch because the empty object is static, one for each T.
template <class T>
const T& or_empty(const auto& data) {
  static const T empty;
  const T* p = std::get_if<T>(&data);
  return p ? *p : empty;
}
}  // namespace

bool Value::as_bool(bool fallback) const {
  const bool* p = std::get_if<bool>(&data_);
  return p ? *p : fallback;
}

std::int64_t Value::as_int(std::int64_t fallback) const {
  const std::int64_t* p = std::get_if<std::int64_t>(&data_);
  return p ? *p : fallback;
}

double Value::as_double(double fallback) const {
  // Only this direction converts: as_int on a real gives its fallback.
  if (const double* d = std::get_if<double>(&data_)) return *d;
  if (const std::int64_t* i = std::get_if<std::int64_t>(&data_)) return static_cast<double>(*i);
  return fallback;
}

const std::string& Value::as_string() const { return or_empty<std::string>(data_); }
const Value::Array& Value::as_array() const { return or_empty<Array>(data_); }
const Value::Dict& Value::as_dict() const { return or_empty<Dict>(data_); }

const Value& Value::get(std::string_view key) const {
  const Dict& dict = as_dict();
  auto it = dict.find(key);
  return it == dict.end() ? null_value() : it->second;
}

bool Value::contains(std::string_view key) const { return as_dict().contains(key); }

const Value& Value::at(std::size_t index) const {
  const Array& array = as_array();
  return index < array.size() ? array[index] : null_value();
}

std::size_t Value::size() const {
  if (is_array()) return as_array().size();
  // Any other type, a string included, reads as the empty dictionary and gives 0.
  return as_dict().size();
}

// Variants compare the held type first, so integer 1 and real 1.0 are unequal.
bool operator==(const Value& a, const Value& b) { return a.data_ == b.data_; }

}  // namespace engine
