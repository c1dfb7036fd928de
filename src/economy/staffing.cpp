// Posts: the title of a post code and the one writer of the work places' staff slots.
#include "economy/staffing.h"

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "core/codes.h"
#include "core/dns.h"
#include "core/person.h"
#include "core/sect_state.h"
#include "economy/line_speeds.h"
#include "economy/tick_lookups.h"

using dns::textkey;

namespace econ {

// Writes the slot only and leaves the person's own post as it is; a caller that moves somebody
// must also call set_job, as dischoosejob does, or the two records disagree.
void setjob(SectState& sect, Post post, int p0n) {
  // The leader, no post and the fight team have no slot, nor has a code past the places.
  const int place = dns::rejobt(post);
  if (!is_work_post(post) || place > kLastWorkPlace) return;
  if (is_supervisor_post(post))
    sect.ints[textkey("work", place, "boss")] = p0n;
  else if (is_line_leader_post(post))
    sect.ints[textkey("work", place, "tar", post_line(post), "boss")] = p0n;
  else
    sect.ints[textkey("work", place, "tar", post_line(post), "p", post_member(post))] = p0n;
  flashworknum(sect, place);
  sect.marks.slots.push_back(post);
}

namespace {

constexpr int kSkillKinds = static_cast<int>(std::tuple_size_v<decltype(person::_work)>);

// The store slot of a work post; "" for a post without one.
std::string slotkey(Post post) {
  // Uses the same guard and the same keys as setjob. disjob finds the holder setjob wrote only
  // because the two agree, so they must be changed together.
  const int place = dns::rejobt(post);
  if (!is_work_post(post) || place > kLastWorkPlace) return {};
  if (is_supervisor_post(post)) return textkey("work", place, "boss");
  if (is_line_leader_post(post)) return textkey("work", place, "tar", post_line(post), "boss");
  return textkey("work", place, "tar", post_line(post), "p", post_member(post));
}

}  // namespace

std::vector<int> choosejobcandidates(const SectState& sect, Post post, int sort) {
  std::vector<const person*> all;
  all.reserve(sect.persons.size());
  for (auto& [id, p] : sect.persons) all.push_back(p.get());
  // A post outside the work places may give a number with no entry in _work; the clamp keeps the
  // index valid for the comparison below.
  const int kind = std::clamp(dns::rejobt(post), 0, kSkillKinds - 1);
  if (sort == 0) {
    // Being stable, the sort leaves people of equal skill in the order of sect.persons.
    std::stable_sort(all.begin(), all.end(), [kind](const person* a, const person* b) {
      return a->_work[kind] > b->_work[kind];
    });
  } else if (sort == 1) {
    std::stable_sort(all.begin(), all.end(),
                     [](const person* a, const person* b) { return a->level_l() > b->level_l(); });
  } else {
    std::erase_if(all, [](const person* p) { return to_int(p->job()) >= 1; });
  }
  std::vector<int> ids;
  ids.reserve(all.size());
  for (const person* p : all) ids.push_back(p->id);
  return ids;
}

void disjob(SectState& sect, Post post) {
  const std::string slot = slotkey(post);
  if (slot.empty()) return;
  // An empty slot holds -1, for which personat returns nullptr, so nobody is changed.
  if (person* holder = personat(sect, sect.ints[slot])) holder->set_job(Post::None);
}

void dischoosejob(SectState& sect, Post post, int p0n) {
  if (slotkey(post).empty()) return;
  person* chosen = p0n == -1 ? nullptr : personat(sect, p0n);
  if (p0n != -1 && !chosen) return;  // an id that names nobody changes nothing
  // If p0n already holds this post, that person loses it here, the setjob below finds no slot for
  // Post::None, and set_job then gives the post back.
  disjob(sect, post);
  if (chosen) {
    // Has to run while chosen->job() is still the former post, whose slot it empties; after
    // set_job the former slot would keep the id.
    setjob(sect, chosen->job(), -1);
    chosen->set_job(post);
  }
  // With p0n at -1 this is the step that empties the slot, since disjob changed only the holder.
  setjob(sect, post, p0n);
}

std::string rejob(Post post) {
  auto join = [](auto... keys) { return (std::string(dns::af[keys]) + ...); };
  if (post == Post::FightTeam) return join("job-1");
  if (post == Post::None) return join("pblank1");
  if (post == Post::Leader) return join("job1");
  const int place = dns::rejobt(post);
  if (place < kFirstWorkPlace || place > kLastWorkPlace) return {};
  if (is_supervisor_post(post)) return join(textkey("w", place), "job6");
  const bool member = is_line_member_post(post);  // else the line's leader
  switch (place) {
    case 2:
      return join("w2", member ? "job5" : "job4");
    case 3:
      return join("w3", "job7", member ? "job9" : "job8");
    case 4:
      return join("w4", "job11", member ? "job9" : "job8");
    case 5:
      return join("w5", "job12", member ? "job9" : "job13");
    // Only place 6 gets here: the range check above lets through 2 to 6, and 2 to 5 have their own
    // cases.
    default:
      return join("w6", "job14", member ? "job9" : "job15");
  }
}

}  // namespace econ
