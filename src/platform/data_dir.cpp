#include "platform/data_dir.h"

#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <system_error>

#include "platform/log.h"

namespace sc {

namespace {

constexpr const char* kAppDirName = "sect-chronicle";

struct DataDirState {
  std::optional<std::filesystem::path> dir;  // chosen by set_data_dir, else the default
  bool made = false;
};

DataDirState& state() {
  static DataDirState s;
  return s;
}

std::filesystem::path home_dir() {
  if (const char* home = std::getenv("HOME"); home && *home) return home;
  if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir) return pw->pw_dir;
  return "/";
}

}  // namespace

std::filesystem::path default_data_dir() {
  // A relative value is invalid for this variable and must be ignored.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/') {
    return std::filesystem::path(xdg) / kAppDirName;
  }
  return home_dir() / ".local" / "share" / kAppDirName;
}

std::filesystem::path data_dir() {
  DataDirState& s = state();
  if (!s.dir) s.dir = default_data_dir();
  if (!s.made) {
    s.made = true;
    std::error_code ec;
    std::filesystem::create_directories(*s.dir, ec);
    if (ec) debug_log("data directory " + s.dir->string() + " cannot be made: " + ec.message());
  }
  return *s.dir;
}

void set_data_dir(std::filesystem::path dir) {
  state() = DataDirState{std::move(dir), false};
}

std::optional<std::filesystem::path> data_path(std::string_view path_or_name) {
  // A NUL would cut the path short at the system call and name another file.
  if (path_or_name.empty() || path_or_name.find('\0') != path_or_name.npos) return std::nullopt;
  if (path_or_name.front() == '/') return std::filesystem::path(path_or_name);
  std::size_t start = 0;
  while (start <= path_or_name.size()) {
    const std::size_t end = std::min(path_or_name.find('/', start), path_or_name.size());
    const std::string_view part = path_or_name.substr(start, end - start);
    if (part.empty() || part == "." || part == "..") return std::nullopt;
    start = end + 1;
  }
  return data_dir() / path_or_name;
}

}  // namespace sc
