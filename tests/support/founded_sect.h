#pragma once
// A sect as the committed test data is grown: founded on the real founding screen, staffed
// as a running sect, then played through the frame loop with every decision answered "no".
// The generators of the committed saves and of the readable sect share it; tests read their
// output, never run it.
#include <string>

namespace sc {
class Engine;
class Scene;
}  // namespace sc
class Root;
class SectState;
struct equip;

namespace support {

struct Founder {
  std::string family, given, sect;
};

// The game's scene loaded into the engine and its text tables read, as a generator starts:
// the controller, or nullptr with the reason on the error output.
Root* open_game(sc::Engine& engine, sc::Scene& scene);
// The founding screen of a first game filled in and confirmed, the opening fight won; then
// the recruits and posts of a running sect of `members`, whose own leader hands the post back
// to the founder.
void found_sect(sc::Engine& engine, Root& root, const Founder& founder, int members);
// Member id wears e, named as the storehouse names it when it first shows it.
void wear(SectState& sect, int id, equip& e);
// The player's side of a tick: every decision answered "no" (which frees the persons it
// names); a leader who is gone is followed by the first living member.
void answer_no(SectState& sect);
// The game loop run through the frame loop until ints["time"] reaches `ticks` and no save is
// under way, answered by answer_no; then the loop stopped. False when the loop stalled first.
bool play_until(sc::Engine& engine, Root& root, int ticks);

}  // namespace support
