// Preloaded (LD_PRELOAD) into a program under test: every write to a file
// other than the standard streams waits a while first, so that a test can
// end the program by a signal while it writes a file. <unistd.h> is not
// included: this definition takes the place of the one it declares.
#include <dlfcn.h>
#include <sys/types.h>
#include <time.h>

#include <cstddef>

extern "C" ssize_t write(int fd, const void* data, std::size_t size) {
  using Write = ssize_t (*)(int, const void*, std::size_t);
  static const auto real = reinterpret_cast<Write>(dlsym(RTLD_NEXT, "write"));
  constexpr int LastStandardStream = 2;
  if (fd > LastStandardStream) {
    const timespec pause{0, 20'000'000};  // 20 ms
    nanosleep(&pause, nullptr);
  }
  return real(fd, data, size);
}
