/*
 * Deletes what an earlier run left, then points the game at the folder.
 */
#include "support/data_dir.h"

#include "platform/data_dir.h"

namespace support {

std::filesystem::path fresh_data_dir(const std::filesystem::path& dir) {
  std::filesystem::remove_all(dir);
  sc::set_data_dir(dir);
  return dir;
}

}  // namespace support
