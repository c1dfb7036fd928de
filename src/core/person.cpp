/*
 * Stores changes to a person record and converts its face and chronicle between working and saved
 * form. Setters go through mark, which raises onchange even when the value stays the same. The
 * working face and history are authoritative during play; faceto rebuilds the saved lists from
 * them and toface does the reverse.
 */
#include "core/person.h"

#include <algorithm>

#include "core/sect_state.h"

namespace {

// Stores v and marks the record changed.
template <class T>
void mark(person& p, T& field, T v) {
  p.onchange = true;
  field = v;
}

constexpr int kTopStage = 9;

}  // namespace

int person::level_s() {
  if (_level_s > kTopStage) _level_s = kTopStage;
  return _level_s;
}

void person::set_live(bool v) {
  mark(*this, _live, v);
}
void person::set_fly(bool v) {
  mark(*this, _fly, v);
}
void person::set_onstar(bool v) {
  mark(*this, _onstar, v);
}
void person::set_leave(bool v) {
  mark(*this, _leave, v);
}
void person::set_guest(bool v) {
  mark(*this, _guest, v);
}
void person::set_age(int v) {
  mark(*this, _age, v);
}
void person::set_agedrug(int v) {
  mark(*this, _agedrug, v);
}
void person::set_agecount(int v) {
  mark(*this, _agecount, v);
}
void person::set_fu(int v) {
  mark(*this, _fu, v);
}
void person::set_job(Post v) {
  mark(*this, _job, to_int(v));
}
void person::set_fami(Origin v) {
  mark(*this, _fami, to_int(v));
}
void person::set_pet(int v) {
  mark(*this, _pet, v);
}
void person::set_atk(int v) {
  mark(*this, _atk, v);
}
void person::set_writenum(int v) {
  mark(*this, _writenum, v);
}
void person::set_dan(int v) {
  mark(*this, _dan, v);
}
void person::set_feel(int v) {
  mark(*this, _feel, v);
}
void person::set_eventtime(int v) {
  mark(*this, _eventtime, v);
}
void person::set_partner0(int v) {
  mark(*this, _partner0, v);
}
void person::set_level_l(int v) {
  mark(*this, _level_l, v);
}
void person::set_exp(float v) {
  mark(*this, _exp, v);
}
// For example, 9 is stored as 7 and -1 as 0, the best quality.
void person::set_linggen(int v) {
  mark(*this, _linggen, std::clamp(v, 0, 7));
}
void person::set_level_s(int v) {
  mark(*this, _level_s, std::min(v, kTopStage));
}
void person::set_legacy(const SectState& sect, int v) {
  mark(*this, _legacy, v);
  // addlegacyeff is given no id, so the new one has to be in the record first.
  addlegacyeff(sect);
}

Sex person::sex() const {
  // Every generated face starts with "type"; the scans of daily life ask this of every member.
  if (!face.empty() && face.begin()->key == "type") return from_int<Sex>(face.begin()->value);
  // Covers a face whose first entry is another key; with no such key the code converted is 0.
  const int* type = face.find("type");
  return from_int<Sex>(type ? *type : 0);
}

// Repeats are not filtered: adding a trait twice stores it twice, and hastag answers the same.
void person::addtag(Trait t) {
  tags.push_back(to_int(t));
  onchange = true;
}

void person::addflag(int n) {
  flags.push_back(n);
  onchange = true;
}

bool person::hastag(Trait t) const {
  return std::find(tags.begin(), tags.end(), to_int(t)) != tags.end();
}

void splitface(const facemap& face, std::vector<std::string>& keys, std::vector<int>& values) {
  keys.clear();
  values.clear();
  for (const auto& [key, value] : face) {
    keys.push_back(key);
    values.push_back(value);
  }
}

// Pairs keys and values by index and ignores surplus values. Three keys with two values fail with
// face empty; a repeated key fails with the entries before it already in face.
bool joinface(facemap& face, const std::vector<std::string>& keys, const std::vector<int>& values) {
  face.clear();
  if (values.size() < keys.size()) return false;
  for (std::size_t i = 0; i < keys.size(); ++i)
    if (!face.add(keys[i], values[i])) return false;
  return true;
}

void person::faceto() {
  splitface(face, facekey, facevalue);
  _history.clear();
  // Each record becomes one JSON text of its own, so _history keeps the order and length of
  // history.
  for (const std::vector<int>& record : history) _history.push_back(myintlist{record}.tojson());
}

// On false the record is only partly rebuilt: history may end just before the text that could not
// be read, or still be the old one if the face failed.
bool person::toface() {
  if (!joinface(face, facekey, facevalue)) return false;
  history.clear();
  for (const std::string& text : _history) {
    auto record = myintlist::fromjson(text);
    if (!record) return false;
    history.push_back(std::move(record->re));
  }
  return true;
}

// The year goes in front: in year 12 the record {5, 3} is stored as {12, 5, 3}.
void person::addhistory(SectState& sect, const std::vector<int>& record) {
  onchange = true;
  std::vector<int> dated;
  dated.reserve(record.size() + 1);
  dated.push_back(sect.ints["year"]);
  dated.insert(dated.end(), record.begin(), record.end());
  history.push_back(std::move(dated));
  // Only the person whose id is infonum is reported to the panel. The copy comes from
  // history.back() because dated has been moved from.
  if (id == sect.infonum) sect.marks.info_records.push_back(history.back());
}

void person::addhistory(SectState& sect, Chronicle code, std::initializer_list<int> args) {
  // The code precedes its arguments and the other overload adds the year, which gives year, code,
  // arguments.
  std::vector<int> record = {to_int(code)};
  record.insert(record.end(), args.begin(), args.end());
  addhistory(sect, record);
}
