#pragma once

#include <filesystem>

namespace sdl {

// One program per data folder: an exclusive lock (flock) on a file in the folder, held while this object
// lives and dropped by the system when the program ends in any way.
class FolderLock {
 public:
  static constexpr const char* file_name = ".fernhollow.lock";

  explicit FolderLock(const std::filesystem::path& folder);
  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

  // True when another program holds the folder. A folder where the lock file cannot be made is not
  // refused: nothing can be saved there anyway, and the window says so.
  bool taken() const { return taken_; }

 private:
  int file_ = -1;
  bool taken_ = false;
};

}  // namespace sdl
