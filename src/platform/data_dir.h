#pragma once
// The per-application data directory: saves, preferences and anything else the game keeps.
#include <filesystem>
#include <optional>
#include <string_view>

namespace sc {

// `$XDG_DATA_HOME/sect-chronicle` (when that variable holds an absolute path), else
// `$HOME/.local/share/sect-chronicle`. Reads the environment on every call, creates nothing.
std::filesystem::path default_data_dir();

// The directory in use, created (with its parents) on first use after start or after
// `set_data_dir`. A directory that cannot be made is reported once on the debug output; the
// file operations inside it then fail one by one.
std::filesystem::path data_dir();

// Tests and the game choose their own directory; it is created on its first use.
void set_data_dir(std::filesystem::path dir);

// Where a file lives: an absolute path stands as given; anything else is a name inside the
// data directory, whose parts must each be a plain name (no "", "." or "..") so that it cannot
// point outside. Nothing for a name that breaks this rule.
std::optional<std::filesystem::path> data_path(std::string_view path_or_name);

}  // namespace sc
