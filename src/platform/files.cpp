/*
 * Maps each name to a path through data_path and then works on it with plain POSIX calls, giving
 * up before any system call when no path comes back. Reads and writes hold their descriptor in a
 * small owner class, so every early return closes it. Writing builds a complete temporary file
 * first and renames it last; moving tries one atomic rename and falls back to a hard link.
 */
#include "platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "platform/data_dir.h"

namespace sc {

namespace {

// Closes the descriptor when it leaves scope unless released.
class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  ~FileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  int get() const { return fd_; }
  bool ok() const { return fd_ >= 0; }
  // Closes now and reports whether the last buffered write made it.
  bool close() {
    // The member is cleared before the call, so the destructor won't close the same number again,
    // which by then could belong to another open file.
    const int fd = fd_;
    fd_ = -1;
    return ::close(fd) == 0;
  }

 private:
  int fd_;
};

bool write_all(int fd, std::string_view data) {
  // A write may accept only part of the data, so the view shrinks by what was taken: 10 bytes with
  // 4 accepted leaves 6 for the next round.
  while (!data.empty()) {
    const ssize_t n = ::write(fd, data.data(), data.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    data.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

// Makes a finished rename durable; the new name is already visible, so a failure here
// changes nothing the caller could act on.
void sync_directory(const std::filesystem::path& dir) {
  FileDescriptor fd(::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (fd.ok()) ::fsync(fd.get());
}

}  // namespace

bool file_exists(std::string_view where) {
  const auto path = data_path(where);
  struct stat st;
  return path && ::stat(path->c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::optional<std::string> read_text_file(std::string_view where) {
  const auto path = data_path(where);
  if (!path) return std::nullopt;
  FileDescriptor fd(::open(path->c_str(), O_RDONLY | O_CLOEXEC));
  struct stat st;
  // Checking the open descriptor rather than the path means the file judged is the very one read
  // below.
  if (!fd.ok() || ::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
  std::string text;
  // Only a size hint; the loop reads until end of file, so a file that grew or shrank since is
  // still read to its end.
  text.reserve(static_cast<std::size_t>(st.st_size));
  char buffer[65536];
  for (;;) {
    const ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return std::nullopt;
    if (n == 0) return text;
    text.append(buffer, static_cast<std::size_t>(n));
  }
}

bool write_text_file(std::string_view where, std::string_view text) {
  const auto path = data_path(where);
  if (!path || !path->has_filename()) return false;
  const std::filesystem::path dir = path->parent_path();
  // The same directory keeps both names on one file system, which rename needs. For "save.txt" the
  // pattern is ".save.txt.XXXXXX"; mkostemp fills in the X's in place, so `temp` then holds the
  // real name.
  std::string temp = (dir / ("." + path->filename().string() + ".XXXXXX")).string();
  FileDescriptor fd(::mkostemp(temp.data(), O_CLOEXEC));
  if (!fd.ok()) return false;
  const bool written = write_all(fd.get(), text) && ::fsync(fd.get()) == 0 && fd.close();
  if (!written || ::rename(temp.c_str(), path->c_str()) != 0) {
    ::unlink(temp.c_str());
    return false;
  }
  sync_directory(dir);
  return true;
}

bool move_file(std::string_view from, std::string_view to) {
  const auto source = data_path(from);
  const auto target = data_path(to);
  if (!source || !target) return false;
  if (::renameat2(AT_FDCWD, source->c_str(), AT_FDCWD, target->c_str(), RENAME_NOREPLACE) == 0) {
    return true;
  }
  // These two mean that the file system or kernel lacks the no-replace rename. Any other error, an
  // existing target included, is final.
  if (errno != EINVAL && errno != ENOSYS) return false;
  return detail::move_file_by_link(*source, *target);
}

bool delete_file(std::string_view where) {
  const auto path = data_path(where);
  return path && ::unlink(path->c_str()) == 0;
}

namespace detail {

bool move_file_by_link(const std::filesystem::path& from, const std::filesystem::path& to) {
  if (::link(from.c_str(), to.c_str()) != 0) return false;
  if (::unlink(from.c_str()) != 0) {
    // Leave things as they were rather than a file under two names.
    ::unlink(to.c_str());
    return false;
  }
  return true;
}

}  // namespace detail

}  // namespace sc
