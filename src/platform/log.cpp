#include "platform/log.h"

#include <cstdio>

namespace sc {

namespace {
std::function<void(std::string_view)>& sink() {
  static std::function<void(std::string_view)> s;
  return s;
}
}  // namespace

void debug_log(std::string_view line) {
  if (sink()) return sink()(line);
  std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

void set_debug_log_sink(std::function<void(std::string_view)> s) {
  sink() = std::move(s);
}

}  // namespace sc
