// Preloaded into a program, this makes one step of its work on the disk go wrong.
//
//     FAULT_STEP    which step: writing to a file, flushing it and renaming it count, from 1
//     FAULT_KILLS   when set the process is killed there, a write half done; else the disk is full
//     FAULT_MARKER  a directory that is made when the step is reached

#include <dlfcn.h>
#include <sys/stat.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>

namespace {

template <typename Function>
Function* Real(const char* name) {
  return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

bool IsFile(int descriptor) {
  struct stat status {};
  return descriptor > 2 && fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode);
}

bool IsFaultyStep() {
  static long step = 0;
  const char* const faulty = std::getenv("FAULT_STEP");
  return faulty != nullptr && ++step == std::strtol(faulty, nullptr, 10);
}

int Fail() {
  if (const char* const marker = std::getenv("FAULT_MARKER")) mkdir(marker, 0700);
  if (std::getenv("FAULT_KILLS") != nullptr) std::raise(SIGKILL);
  errno = ENOSPC;
  return -1;
}

}  // namespace

// Each takes the place of the C library's function of the name in quotes.
ssize_t Write(int descriptor, const void* bytes, size_t count) __asm__("write");
int Flush(int descriptor) __asm__("fsync");
int Rename(const char* from, const char* to) __asm__("rename");

ssize_t Write(int descriptor, const void* bytes, size_t count) {
  const bool faulty = IsFile(descriptor) && IsFaultyStep();
  const ssize_t written =
      Real<decltype(Write)>("write")(descriptor, bytes, faulty ? count / 2 : count);
  return faulty ? Fail() : written;
}

int Flush(int descriptor) {
  return IsFile(descriptor) && IsFaultyStep() ? Fail() : Real<decltype(Flush)>("fsync")(descriptor);
}

int Rename(const char* from, const char* to) {
  return IsFaultyStep() ? Fail() : Real<decltype(Rename)>("rename")(from, to);
}
