#pragma once
// Whole-file text storage. Every `where` is an absolute path or a name inside the data
// directory (see data_path); a name that would leave the directory fails like any other fault.
// Nothing here throws: each operation reports failure by its result.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace sc {

// True for a regular file (after following links), false for a directory or nothing.
bool file_exists(std::string_view where);

// The whole file; nothing when it is missing, not a regular file or unreadable.
std::optional<std::string> read_text_file(std::string_view where);

// Replaces the file as a whole: the text goes to a temporary file in the same directory, is
// flushed to disk, and is then renamed over the target, so a reader or a crash sees either the
// old text or the new one, never a part. New files are private to the user (mode 0600).
bool write_text_file(std::string_view where, std::string_view text);

// Renames a file. Fails, changing nothing, when the target already exists; the check and the
// rename are one step, so no other writer can slip in between.
bool move_file(std::string_view from, std::string_view to);

// False when there was no file to delete or it could not be removed.
bool delete_file(std::string_view where);

namespace detail {
// The move for file systems without an atomic no-replace rename: a hard link, which refuses an
// existing target, then the old name removed.
bool move_file_by_link(const std::filesystem::path& from, const std::filesystem::path& to);
}  // namespace detail

}  // namespace sc
