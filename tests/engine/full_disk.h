#pragma once

#include <signal.h>
#include <sys/resource.h>

// While it lives, no file of this process can grow past `bytes`: writes fail as on a full disk (EFBIG),
// without the signal that would end the process.
class FullDisk {
 public:
  explicit FullDisk(rlim_t bytes = 16) {
    ::getrlimit(RLIMIT_FSIZE, &saved_);
    previous_ = ::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = saved_;
    limit.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FullDisk() {
    ::setrlimit(RLIMIT_FSIZE, &saved_);
    ::signal(SIGXFSZ, previous_);
  }
  FullDisk(const FullDisk&) = delete;
  FullDisk& operator=(const FullDisk&) = delete;

 private:
  rlimit saved_{};
  sighandler_t previous_;
};
