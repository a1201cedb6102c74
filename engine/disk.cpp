/*
 * Builds whole-file operations on POSIX calls and reports failures as error codes taken from
 * errno. Both readers are thin wrappers over read_whole. A durable write goes through
 * write_synced, then rename, then sync_folder, and keep_copy falls back to it when no hard link
 * can be made. Descriptors belong to a scope object, so early returns close them too.
 */
#include "engine/disk.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

namespace engine {
namespace {

std::error_code last_error() { return {errno, std::generic_category()}; }

// Closes the descriptor when the scope ends.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  int get() const { return fd_; }
  // Closes now and reports the result, which can carry a delayed write error.
  bool close() {
    // Forgets the descriptor before closing it, so the destructor does not close the same number
    // again after another open may have reused it.
    int fd = fd_;
    fd_ = -1;
    return ::close(fd) == 0;
  }

 private:
  int fd_;
};

int open_retrying(const char* path, int flags, mode_t mode = 0) {
  int fd;
  do fd = ::open(path, flags | O_CLOEXEC, mode);
  while (fd < 0 && errno == EINTR);
  return fd;
}

bool write_all(int fd, std::string_view data) {
  while (!data.empty()) {
    ssize_t n = ::write(fd, data.data(), data.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    data.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

// Fills a new file of a fresh name made from `pattern` (ending in XXXXXX), which comes back as that name.
std::error_code write_synced(std::string& pattern, std::string_view contents) {
  Descriptor file(::mkostemp(pattern.data(), O_CLOEXEC));
  if (file.get() < 0) return last_error();
  std::error_code error;
  // mkostemp gives access to the owner alone, so the mode is widened to 0644. The chain stops at
  // the first failure, and the sync puts the contents on disk before the caller's rename gives
  // them the final name.
  if (::fchmod(file.get(), 0644) != 0 || !write_all(file.get(), contents) || ::fsync(file.get()) != 0 || !file.close())
    error = last_error();
  // The error is already stored, since unlink may change errno.
  if (error) ::unlink(pattern.c_str());
  return error;
}

constexpr std::string_view temporary_mark = ".tmp-";

// Best effort: some file systems cannot sync a folder, and the rename has already happened.
void sync_folder(const std::filesystem::path& folder) {
  Descriptor dir(open_retrying(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY));
  if (dir.get() >= 0) ::fsync(dir.get());
}

}  // namespace

namespace {

// Reads the whole file into `contents`, sized up front from the file's length and grown only if the file
// turns out longer.
template <typename Bytes>
bool read_whole(const std::filesystem::path& path, Bytes& contents, std::error_code& error) {
  error.clear();
  Descriptor file(open_retrying(path.c_str(), O_RDONLY));
  struct stat info {};
  if (file.get() < 0 || ::fstat(file.get(), &info) != 0) {
    error = last_error();
    return false;
  }
  std::size_t used = 0;
  // One byte more than the reported length lets the end be seen without growing: for 100 bytes the
  // buffer has 101, the first read can fill 100 and the next, with one byte of room, gives 0.
  // Files under /proc can report length 0 and still have contents, hence the other starting size.
  contents.resize(info.st_size > 0 ? static_cast<std::size_t>(info.st_size) + 1 : 16384);
  for (;;) {
    // A full buffer must grow before the read: asking for 0 bytes gives 0, which would pass for
    // the end of the file.
    if (used == contents.size()) contents.resize(contents.size() * 2);
    ssize_t n = ::read(file.get(), contents.data() + used, contents.size() - used);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      error = last_error();
      return false;
    }
    if (n == 0) break;
    used += static_cast<std::size_t>(n);
  }
  contents.resize(used);
  return true;
}

}  // namespace

std::optional<std::string> read_file(const std::filesystem::path& path, std::error_code& error) {
  std::string contents;
  if (!read_whole(path, contents, error)) return std::nullopt;
  return contents;
}

std::optional<std::vector<std::uint8_t>> read_file_bytes(const std::filesystem::path& path, std::error_code& error) {
  std::vector<std::uint8_t> contents;
  if (!read_whole(path, contents, error)) return std::nullopt;
  return contents;
}

std::error_code write_file_durably(const std::filesystem::path& path, std::string_view contents) {
  std::error_code error;
  std::filesystem::path folder = path.parent_path();
  if (!folder.empty()) std::filesystem::create_directories(folder, error);
  if (error) return error;
  // Made in the target's own folder, because rename cannot move a file across file systems.
  std::string temporary = path.string() + std::string(temporary_mark) + "XXXXXX";
  error = write_synced(temporary, contents);
  if (error) return error;
  if (::rename(temporary.c_str(), path.c_str()) != 0) {
    error = last_error();
    ::unlink(temporary.c_str());
    return error;
  }
  sync_folder(folder);
  return {};
}

bool is_temporary_of(const std::filesystem::path& path, const std::filesystem::path& candidate) {
  std::string prefix = path.filename().string() + std::string(temporary_mark);
  std::string name = candidate.filename().string();
  // For save.json the prefix save.json.tmp- has 14 characters, so a match has exactly 20. The
  // folders are not compared.
  return name.size() == prefix.size() + 6 && name.starts_with(prefix);
}

int remove_temporaries(const std::filesystem::path& path) {
  std::filesystem::path folder = path.parent_path().empty() ? "." : path.parent_path();
  std::error_code error;
  std::filesystem::directory_iterator it(folder, error), end;
  int removed = 0;
  // A missing folder gives 0, and a file that cannot be removed is passed over without being
  // counted.
  for (; !error && it != end; it.increment(error)) {
    std::error_code ignored;
    if (is_temporary_of(path, it->path()) && it->is_regular_file(ignored) &&
        std::filesystem::remove(it->path(), ignored))
      ++removed;
  }
  return removed;
}

std::error_code keep_copy(const std::filesystem::path& path, const std::filesystem::path& copy,
                          const std::optional<std::string>& bytes) {
  ::unlink(copy.c_str());
  // link fails on an existing name, hence the unlink first. Both names then share one file, yet a
  // later write_file_durably on `path` leaves the copy unchanged, because it renames a new file
  // over that name instead of writing into the old one.
  if (::link(path.c_str(), copy.c_str()) == 0) {
    sync_folder(copy.parent_path());
    return {};
  }
  std::error_code error = last_error();
  return bytes ? write_file_durably(copy, *bytes) : error;
}

}  // namespace engine
