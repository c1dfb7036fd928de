#pragma once
// A data folder of a test's own under the build tree.
#include <filesystem>

namespace support {

// `dir` emptied and made the game's data folder.
std::filesystem::path fresh_data_dir(const std::filesystem::path& dir);

}  // namespace support
