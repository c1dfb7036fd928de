#pragma once
// The opening fight of a new sect: the founder alone against the first target, always won,
// before the first tick.
class SectState;

namespace adventure {

// The founder's first day rates, the fight won in both chronicles, the first target marked
// beaten, the rewards drawn (each 0 to 2 times its table amount) into the stocks, and the
// strength the founder has left.
void openingfight(SectState& sect);

}  // namespace adventure
