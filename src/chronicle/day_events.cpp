#include "chronicle/day_events.h"

#include <string>
#include <string_view>
#include <vector>

#include "chronicle/chronicle_text.h"
#include "core/codes.h"
#include "core/person.h"
#include "core/sect_state.h"
#include "economy/tick_lookups.h"
#include "members/succession.h"

namespace chronicle {
namespace {

// Heads the queue hands over to the succession and the game's end.
constexpr std::string_view kLeaderDead = "job1dead";
constexpr std::string_view kGameEnd = "gameend";

using Entry = std::vector<std::string>;

// The entry's numbers after its head.
std::vector<int> numbers(const Entry& entry) {
  std::vector<int> out;
  for (std::size_t i = 1; i < entry.size(); ++i) out.push_back(std::stoi(entry[i]));
  return out;
}

// The answer codes of a decision head: yes, and no one above it. 0 for an unknown head.
int yescode(std::string_view head) {
  static constexpr std::pair<std::string_view, int> kCodes[] = {
      {"event34", 35}, {"event51", 52},   {"event71", 71},   {"event78", 78},
      {"event81", 81}, {"event113", 113}, {"event145", 145},
  };
  for (const auto& [h, code] : kCodes)
    if (h == head) return code;
  return 0;
}

bool exists(const SectState& sect, int id) {
  return sect.persons.contains(id);
}

// Whether the persons an entry names are still there to be asked about.
bool stands(const SectState& sect, std::string_view head, const std::vector<int>& n) {
  if (head == "event34") {
    if (n.size() < 2 || !exists(sect, n[0]) || !exists(sect, n[1])) return false;
    const Origin fami = sect.persons.at(n[1])->fami();
    return fami == Origin::Charmer || fami == Origin::Protector || fami == Origin::TalismanMaker;
  }
  if (head == "event113" || head == "event145")
    return n.size() >= 2 && exists(sect, n[0]) && exists(sect, n[1]);
  return true;
}

// The question of a decision entry, as segments with its persons' links.
Segments question(const SectState& sect, std::string_view head, const std::vector<int>& n) {
  SegmentsBuilder q("");
  if (head == "event34") {
    const int fami = to_int(sect.persons.at(n[1])->fami());
    q.link(nametoken(n[0]))
        .key("eventt340")
        .key("fami" + std::to_string(fami))
        .key("de")
        .link(infotoken(n[1]))
        .key("eventt342");
  } else if (head == "event51") {
    q.key("eventt510")
        .link(infotoken(n[1]))
        .key("eventt511")
        .link(nametoken(n[0]))
        .key("eventt512");
  } else if (head == "event71") {
    q.link(nametoken(n[0])).key("eventt710").link(infotoken(n[1])).key("eventt711");
  } else if (head == "event78") {
    q.link(nametoken(n[0])).key("eventt780");
    if (n[1] == -1) {
      q.link(nametoken(n[2]));
    } else {
      q.key("fami" + std::to_string(n[1])).link(infotoken(n[2]));
    }
    q.key("eventt781");
  } else if (head == "event81") {
    q.link(nametoken(n[0])).key("eventt810").link(nametoken(n[1])).key("eventt811");
  } else if (head == "event113") {
    q.link(nametoken(n[0])).key("eventt1130").link(nametoken(n[1])).key("eventt1131");
  } else if (head == "event145") {
    q.link(nametoken(n[0]))
        .key("eventt1450")
        .link(nametoken(n[1]))
        .key("eventt1451")
        .key("eventt1452");
  }
  return std::move(q).done();
}

// A dropped entry frees its persons: only an answer would have.
void release(SectState& sect, const std::vector<int>& n) {
  for (int id : n)
    if (person* p = econ::personat(sect, id)) {
      p->onevent = false;
      p->onchange = true;
    }
}

std::vector<int> answer(int code, const std::vector<int>& n) {
  std::vector<int> out{code};
  out.insert(out.end(), n.begin(), n.end());
  return out;
}

// The pass waits on the player.
bool hold(SectState& sect) {
  sect.queuepass = true;
  return false;
}

}  // namespace

bool workqueue(SectState& sect) {
  while (!sect.events.empty()) {
    const Entry& entry = sect.events.front();
    const std::string head = entry.at(0);
    // The succession and the game's end take the queue over from here; their screens
    // resume it.
    if (head == kLeaderDead) {
      sect.events.erase(sect.events.begin());
      sect.marks.leader_gone = members::job1dead(sect);
      return hold(sect);
    }
    if (head == kGameEnd) {
      sect.events.erase(sect.events.begin());
      members::gameend(sect);
      sect.marks.game_end = true;
      return hold(sect);
    }
    const std::vector<int> n = numbers(entry);
    const int code = yescode(head);
    if (code == 0 || !stands(sect, head, n)) {
      release(sect, n);
      sect.events.erase(sect.events.begin());
      continue;
    }
    sect.marks.decision = Decision{question(sect, head, n), answer(code, n), answer(code + 1, n)};
    sect.events.erase(sect.events.begin());
    return hold(sect);
  }
  sect.queuepass = false;
  return true;
}

}  // namespace chronicle
