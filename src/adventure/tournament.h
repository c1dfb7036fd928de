#pragma once
// The recruitment tournament: an artifact of the storehouse offered as the prize draws a
// winner from the outer disciples, who is taken in as a master's apprentice or sent away.
// From the prize list until the winner's card closes no tick runs (SectState::championopen),
// so the winner made stays the newest person and can be sent away without a gap in the ids.
#include <vector>

#include "core/action.h"

class SectState;
struct equip;

namespace adventure {

// The button shows: enough outer disciples and the countdown run out.
bool tournamentdue(const SectState& sect);
// It can be pressed: a free artifact to offer and a member's place free.
bool tournamentopens(const SectState& sect);

// The prize list opened: no tick runs until the tournament closes, and no prize is chosen.
void opentournament(SectState& sect);
// The prize list closed without a tournament: play goes on, the tournament stays due.
void canceltournament(SectState& sect);

// Storehouse artifacts that may be offered (free and not damaged), by id from the highest;
// equal ids (of different types) in type order.
std::vector<equip*> prizecandidates(SectState& sect);

// The tournament held for the prize of that type and id: the winner made (its id kept in
// sect.champion) and the countdown started again.
class HoldTournament final : public GameAction {
 public:
  HoldTournament(int type, int id) : type_(type), id_(id) {}
  // Refused unless it is due and can be pressed ("nochampion"), and the prize is still in
  // the storehouse and whole ("noprize").
  ActionResult test(const SectState& sect) const override;
  void apply(SectState& sect) const override;

 private:
  int type_;
  int id_;
};

// The master chosen on the card (-1 none); it binds only when the card closes.
void setchampionmaster(SectState& sect, int master);
// Who may take the winner: present members with room for one more apprentice, by id.
std::vector<int> mastercandidates(SectState& sect);
// The card closed: the winner taken in by the chosen master, wearing the prize and any spare
// artifact of the master's that fits an empty slot, or sent away with the prize lost. Play
// goes on.
void dischampion(SectState& sect);

}  // namespace adventure
