#pragma once
// The platform's debug output: one short line per message on stderr.
#include <string_view>

namespace sc {

void debug_log(std::string_view line);

}  // namespace sc
