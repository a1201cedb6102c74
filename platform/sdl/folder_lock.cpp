/*
 * Holds a non-blocking flock from constructor to destructor; closing the descriptor releases it.
 */
#include "platform/sdl/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

namespace sdl {

FolderLock::FolderLock(const std::filesystem::path& folder) {
  file_ = ::open((folder / file_name).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (file_ < 0) return;
  int result;
  do result = ::flock(file_, LOCK_EX | LOCK_NB);
  while (result != 0 && errno == EINTR);
  if (result == 0) return;
  // Only EWOULDBLOCK means another holder; errno is read before close() can change it.
  taken_ = errno == EWOULDBLOCK;
  ::close(file_);
  file_ = -1;
}

FolderLock::~FolderLock() {
  if (file_ >= 0) ::close(file_);
}

}  // namespace sdl
