#include "platform/log.h"

#include <cstdio>

namespace sc {

void debug_log(std::string_view line) {
  std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

}  // namespace sc
