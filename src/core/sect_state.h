#pragma once
// The whole game state of one sect, apart from any scene: the stores, the record
// dictionaries and their save caches, the chronicle and the event queue. The mechanisms
// (members/, economy/, adventure/, chronicle/) work on it; the screens draw it and read the
// marks below once a frame. Nothing here includes the platform's scene.
#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "chronicle/history.h"
#include "core/codes.h"
#include "core/stores.h"
#include "members/succession.h"

struct person;
struct equip;
struct book;
struct legacy;
namespace members {
class PeoplePass;
}

// A sect record as it was written, with its text built then (dated with that year); no text
// for a code without one or a record that does not hold what its code needs.
struct ChronicleEntry {
  std::vector<int> record;
  std::optional<chronicle::Segments> text;
};

// A day event waiting for the player's yes or no: the question's segments (links at the odd
// positions) and the two answers, each the answer code followed by the entry's numbers.
struct Decision {
  chronicle::Segments text;
  std::vector<int> yes;
  std::vector<int> no;
};

// What the mechanisms ask the screens to show. Screens consume them within the frame that
// set them, before drawing, so a player sees the change as if it were drawn at once.
struct SectMarks {
  std::vector<std::pair<int, int>> equips;     // artifact rows to bring in step: type, id
  std::vector<std::vector<int>> info_records;  // records of the open person panel's member
  std::vector<ChronicleEntry> chronicle;       // sect records written, for the sect lists
  std::vector<std::string> sounds;             // effect clips ("se/" + name), in order
  int leader_breakthrough = -1;                // the leader's last attempt: 1 success, 0 not
  bool ascension = false;                      // the ascension effect is due
  bool info = false;                           // the open person panel's numbers changed
  bool save = false;                           // an autosave fell due: the controller runs it
  bool writer = false;                         // the manual writer was released
  bool brewed = false;                         // a brew was delivered: its row drawn again
  bool forging = false;                        // a forging tick ran: its row drawn again
  std::optional<Decision> decision;            // the day event the queue waits on
  std::optional<members::LeaderQuestion> leader_gone;  // the queue reached the leader's absence
  bool game_end = false;                               // the queue reached the end of the game
  bool leader = false;                                 // a new leader: the home tab's leader block
  bool merit = false;                                  // the merit points changed
  std::vector<Post> slots;  // work-post slots written: the sect page redraws them
  bool defence = false;     // the defence points changed (a raid's test)

  bool empty() const {
    return equips.empty() && info_records.empty() && chronicle.empty() && sounds.empty() &&
           leader_breakthrough < 0 && !ascension && !info && !save && !writer && !decision &&
           !leader_gone && !game_end && !leader && !merit && slots.empty() && !defence && !brewed &&
           !forging;
  }
};

// The present living members of a tick, by id: a list sorted by id, since every scan of
// the day walks it from the start and it is made anew each tick.
class PresentMembers {
 public:
  using value_type = std::pair<int, person*>;

  // After every id held, as the tick lists them.
  void append(int id, person* p);
  // The entry of id, made in its place if missing.
  person*& operator[](int id);
  std::size_t count(int id) const;
  std::size_t size() const { return list_.size(); }
  bool empty() const { return list_.empty(); }
  void clear();
  auto begin() const { return list_.cbegin(); }
  auto end() const { return list_.cend(); }
  // The entries whose face is not of `sex`, in id order: whom a scan for a lover walks. The
  // faces are read at the first call after a change; since a face keeps its sex once made,
  // the later scans of the tick skip the other half without touching their records.
  const std::vector<value_type>& notofsex(Sex sex) const;

 private:
  void changed();

  std::vector<value_type> list_;
  mutable std::vector<Sex> sexes_;                           // by entry, once read
  mutable std::array<std::vector<value_type>, 3> notofsex_;  // not male, not female, other
  mutable std::array<bool, 2> listed_{};                     // the first two are up to date
};

class SectState {
 public:
  SectState();
  ~SectState();
  SectState(const SectState&) = delete;
  SectState& operator=(const SectState&) = delete;

  std::map<int, std::unique_ptr<person>> persons;  // everybody ever met, by id (founder 0)
  PresentMembers persons0;                         // the present living members, this tick
  const members::PeoplePass* pass = nullptr;       // the people pass running, if one is
  savestring personstring;                         // the save texts of persons
  std::array<std::map<int, std::unique_ptr<equip>>, kSlotCount> equips;  // artifacts, by Slot
  std::array<savestring, kSlotCount> equipstring;                        // their save texts
  std::map<int, std::unique_ptr<book>> books;                            // manuals
  savestring bookstring;                                                 // their save texts
  std::map<int, std::unique_ptr<legacy>> legacys;                        // inheritances
  savestring legacystring;                                               // their save texts
  std::vector<std::vector<std::string>> events;  // day events waiting: head, then person ids
  std::map<std::string, std::string> tf;         // arguments between a dialog and its answer
  mydicbool0 showadd;                            // lineage-tree nodes opened; never saved
  std::array<int, 2> drugs{0, 0};                // the rare elixirs the game server holds
  int fishes = 0;                                // the game server's balance, as last reported
  std::string _uuid;                             // the device identifier: the save's key
  std::array<float, 11> rooteffect{};            // the merit upgrades' bonus per effect kind
  mydicint ints;                                 // counters, levels, posts and timers
  mydicint sf;                                   // settings and merit; survives a new game
  mydicstring helps;                             // the help texts of the rates
  mydicbool flags;                               // buildings built, targets beaten, unlocks
  mydicfloat floats;                             // resources, prices and rates
  std::string myurl;                             // the game server's base address
  int infonum = 0;                               // whose person panel is open
  std::array<int, 8> nsaleg{4, 40, 400, 4000, 40000, 400000, 4000000, 40000000};  // herbs
  std::array<int, 8> nsaler{4, 40, 400, 4000, 40000, 400000, 4000000, 40000000};  // ore
  int fightmark = -1;         // the fight block's danger mark as last shown; -1 none shown
  bool championopen = false;  // a tournament is open: no tick runs until it closes
  int champion = -1;          // the tournament's winner while its card is open

  bool _onloop = false;            // the run switch: a tick runs only while it is on
  bool onsave = false;             // a save is under way
  bool dayeventaftersave = false;  // the event queue emptied while a save ran
  bool savedue = false;            // an autosave fell due while a save ran; it runs right after it
  int savetime = 0;                // ticks to the next autosave
  int savefails = 0;               // failed saves in a row; never saved
  bool loadsc = false;             // the main panels are up and play has begun
  // A day-event entry waits for the player (a decision, the leader's absence, the end
  // panel): the pause button does nothing, so no tick runs under the open question.
  bool queuepass = false;

  SectMarks marks;              // what the screens must show this frame
  std::uint64_t handovers = 0;  // artifacts that changed owner: what was gathered by owner is stale

  bool onloop() const { return _onloop; }
  // A tick runs only while the loop is on and no save is under way, so that a save is one
  // snapshot of the game, and never while a tournament is open, whose winner may still go.
  bool dayloopruns() const { return _onloop && !onsave && !championopen; }
  // Empties every container of the game state but the settings.
  void varinit();
};
