#pragma once
// A sect grown over generations of masters and apprentices, for the portrait page's tests and
// benchmarks: a founder with a partner beside him, then each generation's members taken on as
// apprentices in turn by the generation above, some of them dead, departed, ascended or
// starred.
#include <cstdint>
#include <vector>

class SectState;

namespace support {

// The ids of each generation, the founder's (with his partner) first.
using Generations = std::vector<std::vector<int>>;

// `members` persons in `generations` generations (at least 2), each one about four times
// the one above; member k of a generation is apprentice of member k mod n of the one above.
// Names, faces and roots are drawn from `seed`; the shipped texts must be loaded.
Generations build_lineage_sect(SectState& sect, int members, int generations, std::uint32_t seed);

}  // namespace support
