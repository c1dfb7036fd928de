/*
 * Keeps the tick's list of present members and resets the sect's state. Changes to the list go
 * through changed(), which drops what notofsex() had gathered, so the next scan rebuilds it from
 * the faces.
 */
#include "core/sect_state.h"

#include <algorithm>
#include <memory>

#include "core/items.h"
#include "core/person.h"

namespace {

// The game server's base address; the endpoint names are appended to it.
constexpr const char* kServerAddress = "http://127.0.0.1:8080/quillmar/games/kem/";

}  // namespace

// The id must be above those held; this is not checked, and the binary searches rely on the order.
void PresentMembers::append(int id, person* p) {
  list_.emplace_back(id, p);
  changed();
}

// A missing id gets a null pointer, which the caller must fill before notofsex() reads the faces.
// The reference lasts only until the list next grows or shrinks.
person*& PresentMembers::operator[](int id) {
  auto it = std::lower_bound(list_.begin(), list_.end(), id,
                             [](const value_type& entry, int key) { return entry.first < key; });
  if (it == list_.end() || it->first != id) it = list_.emplace(it, id, nullptr);
  changed();
  return it->second;
}

std::size_t PresentMembers::count(int id) const {
  return std::binary_search(
      list_.begin(), list_.end(), value_type{id, nullptr},
      [](const value_type& a, const value_type& b) { return a.first < b.first; });
}

void PresentMembers::clear() {
  list_.clear();
  changed();
}

void PresentMembers::changed() {
  sexes_.clear();
  listed_ = {};
}

const std::vector<PresentMembers::value_type>& PresentMembers::notofsex(Sex sex) const {
  if (sexes_.size() != list_.size()) {
    // The records and then their faces are asked for ahead of the reading.
    constexpr std::size_t kRecordAhead = 8, kFaceAhead = 4;
    sexes_.clear();
    for (std::size_t i = 0; i < list_.size(); ++i) {
      if (i + kRecordAhead < list_.size()) prefetchhead(*list_[i + kRecordAhead].second);
      // This record was itself asked for four rounds earlier, so its face pointer should be at
      // hand.
      if (i + kFaceAhead < list_.size())
        __builtin_prefetch(std::to_address(list_[i + kFaceAhead].second->face.begin()));
      sexes_.push_back(list_[i].second->sex());
    }
  }
  // Index 2 has no flag in listed_, so its list is made anew at each call.
  const std::size_t k = sex == Sex::Male ? 0 : sex == Sex::Female ? 1 : 2;
  if (k < listed_.size() && listed_[k]) return notofsex_[k];
  std::vector<value_type>& others = notofsex_[k];
  others.clear();
  for (std::size_t i = 0; i < list_.size(); ++i)
    if (sexes_[i] != sex) others.push_back(list_[i]);
  if (k < listed_.size()) listed_[k] = true;
  return others;
}

SectState::SectState() : myurl(kServerAddress) {}

// Defined here because the unique_ptr maps need the complete record types to delete them.
SectState::~SectState() = default;

void SectState::varinit() {
  // These are raw pointers to records that `persons` owns, so they must not outlive it.
  persons0.clear();
  persons.clear();
  personstring.clear();
  for (auto& type : equips) type.clear();
  for (savestring& cache : equipstring) cache.clear();
  books.clear();
  bookstring.clear();
  legacys.clear();
  legacystring.clear();
  ints = mydicint{};
  helps = mydicstring{};
  flags = mydicbool{};
  floats = mydicfloat{};
  tf.clear();
  events.clear();
  queuepass = false;
  showadd.clear();
  championopen = false;
  champion = -1;
}
