/*
 * Builds one person from a spec and moves it into the sect's map, so the returned reference points
 * at the object the sect owns.
 */
#include "support/members.h"

#include <memory>

#include "core/person.h"
#include "core/sect_state.h"

namespace support {

person& add_member(SectState& sect, const MemberSpec& spec) {
  auto made = std::make_unique<person>();
  person& p = *made;
  // The size is a free id only while ids run from 0 without gaps.
  p.id = static_cast<int>(sect.persons.size());
  p.face.set("type", to_int(spec.sex));
  p.set_age(spec.age);
  if (spec.quality >= 0) p.set_linggen(spec.quality);
  p.set_level_l(spec.realm);
  p.set_level_s(spec.stage);
  p.set_job(spec.job);
  p.born = spec.born;
  sect.persons[p.id] = std::move(made);
  return p;
}

}  // namespace support
