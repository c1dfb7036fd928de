#pragma once
// End-to-end runs: the real window backend under SDL's offscreen video and dummy audio
// drivers, with what each run writes kept under the build tree for a person to look at.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace sc::e2e {

inline std::filesystem::path build_dir() {
  const char* env = std::getenv("SC_BUILD_DIR");
  return env && *env ? std::filesystem::path(env) : std::filesystem::path(SC_BUILD_DIR);
}

// build/screens/, made on first use.
inline std::filesystem::path screens_dir() {
  std::filesystem::path dir = build_dir() / "screens";
  std::filesystem::create_directories(dir);
  return dir;
}

// build/e2e/<test>/, emptied at the start of the run, then kept; the game's data directory
// points into it.
inline std::filesystem::path play_dir(const std::string& test) {
  std::filesystem::path dir = build_dir() / "e2e" / test;
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  setenv("XDG_DATA_HOME", dir.c_str(), 1);
  return dir;
}

// No display and no sound card needed, unless the caller chose drivers.
inline void use_offscreen_drivers() {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
}

inline void write_file(const std::filesystem::path& path, const std::string& text) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path) << text;
}

}  // namespace sc::e2e
