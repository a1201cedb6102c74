#pragma once

namespace engine {

// Something showing a percentage 0..100 that progress actions drive (progress bars implement it).
class Progressable {
 public:
  virtual ~Progressable() = default;
  virtual float percentage() const = 0;
  // Implementations clamp to 0..100.
  virtual void set_percentage(float percent) = 0;
};

}  // namespace engine
