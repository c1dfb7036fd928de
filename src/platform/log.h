#pragma once
// The platform's debug output: one short line per message on stderr.
#include <functional>
#include <string_view>

namespace sc {

void debug_log(std::string_view line);

// Sends debug lines to `sink` instead of stderr (tests read them); an empty sink restores
// stderr.
void set_debug_log_sink(std::function<void(std::string_view)> sink);

}  // namespace sc
