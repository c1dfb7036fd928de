#pragma once
// The day-event queue worked off from its head: entries whose persons are gone are dropped,
// a decision becomes the question the screens show (sect.marks.decision).
class SectState;

namespace chronicle {

// Walks the queue until it is empty (true) or an entry waits for the player (false, the pass
// held): a decision, the leader's absence or the game's end, each removed from the queue and
// marked for its screen. Every existing person a dropped entry names is freed for later events.
bool workqueue(SectState& sect);

}  // namespace chronicle
