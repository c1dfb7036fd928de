#pragma once
// The leader gone (dead, ascended, departed or a guest) stops the game until the player
// revives him, picks a successor or founds a new sect; a full cultivation ladder shows the end
// panel once. Both wait at the head of the day-event queue.
class SectState;

namespace members {

// What the player is asked once the queue reaches the leader's absence.
struct LeaderQuestion {
  enum class Kind {
    Successor,  // ascended, members left: the successor list at once
    NewSect,    // ascended, nobody left: only a new sect
    Revival,    // died, left or became a guest: revive him, else a successor or a new sect
  };
  Kind kind = Kind::Revival;
  bool oldage = false;   // he reached his lifespan: the elixir that lengthens it
  bool members = false;  // resident members left to succeed him
};

// The loop stopped and the queue marked as held by the leader's absence.
LeaderQuestion job1dead(SectState& sect);
// Installs person n as leader: the old one leaves the post, the successor leaves his own
// (its slot emptied), both are marked as having led, and the records are written. The queue
// is then resumed.
void dischoosejob1(SectState& sect, int n);
// The successor list closed without a choice: the game stays stopped and the player may run
// it again, when the next tick asks once more.
void leaveunsucceeded(SectState& sect);
// The end panel: the loop stopped while it is on show.
void gameend(SectState& sect);
// Its button: the merit awarded and recorded, and the queue resumed.
void closegameend(SectState& sect);
// The merit the end panel awards.
inline constexpr int kGameEndMerit = 1000;

}  // namespace members
