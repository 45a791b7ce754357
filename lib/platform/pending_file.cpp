#include "platform/pending_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <tuple>
#include <utility>

#include "platform/failure.h"
#include "platform/file_descriptor.h"

namespace korvane {
namespace {

/// A link stays a link: what is replaced is the file that it leads to, existing or not.
std::filesystem::path FollowLinks(std::filesystem::path path) {
  constexpr int kLongestChain = 40;  // a loop is left for stat to report
  for (int link = 0; link < kLongestChain; ++link) {
    std::error_code error;
    const std::filesystem::path next = std::filesystem::read_symlink(path, error);
    if (error) break;
    path = path.parent_path() / next;
  }
  return path;
}

mode_t PermissionsOfNewFile() {
  const mode_t mask = umask(0);
  umask(mask);
  return 0666 & ~mask;
}

}  // namespace

PendingFile::PendingFile(const std::filesystem::path& target, std::string_view contents,
                         std::string name)
    : target_(FollowLinks(target)), name_(std::move(name)) {
  struct stat old {};
  const bool exists = stat(target_.c_str(), &old) == 0;
  if (!exists && errno != ENOENT) Fail(errno);
  if (exists && !S_ISREG(old.st_mode)) Fail(S_ISDIR(old.st_mode) ? EISDIR : EINVAL);
  // Renaming needs no right to the file itself, but its owner protected it for a reason.
  if (exists && ((old.st_mode & 0222) == 0 || access(target_.c_str(), W_OK) != 0)) Fail(EACCES);

  std::string temporary = target_.parent_path() / ".korvane-XXXXXX";
  const FileDescriptor file(mkostemp(temporary.data(), O_CLOEXEC));
  if (!file.IsOpen()) Fail(errno);
  temporary_ = temporary;

  // Not every file system, and not every user, can carry owner and permissions over.
  if (exists && fchown(file.Number(), old.st_uid, old.st_gid) != 0) {
    std::ignore = fchown(file.Number(), geteuid(), old.st_gid);
  }
  fchmod(file.Number(), exists ? old.st_mode & 0777 : PermissionsOfNewFile());
  if (!WriteAll(file.Number(), contents) || fsync(file.Number()) != 0) Fail(errno);
}

void PendingFile::Commit() {
  if (rename(temporary_.c_str(), target_.c_str()) != 0) Fail(errno);
  temporary_.clear();
  const FileDescriptor directory(open(target_.parent_path().c_str(), O_RDONLY | O_CLOEXEC));
  if (directory.IsOpen()) fsync(directory.Number());
}

void PendingFile::Discard() noexcept {
  if (!temporary_.empty()) unlink(temporary_.c_str());
  temporary_.clear();
}

void PendingFile::Fail(int error) {
  Discard();
  throw Failure("Cannot write " + name_ + ": " + std::strerror(error));
}

}  // namespace korvane
