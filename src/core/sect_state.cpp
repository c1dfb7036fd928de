#include "core/sect_state.h"

#include <algorithm>

#include "core/items.h"
#include "core/person.h"

namespace {

// The game server's base address; the endpoint names are appended to it.
constexpr const char* kServerAddress = "http://127.0.0.1:8080/quillmar/games/kem/";

}  // namespace

person*& PresentMembers::operator[](int id) {
  auto it = std::lower_bound(list_.begin(), list_.end(), id,
                             [](const value_type& entry, int key) { return entry.first < key; });
  if (it == list_.end() || it->first != id) it = list_.emplace(it, id, nullptr);
  return it->second;
}

std::size_t PresentMembers::count(int id) const {
  return std::binary_search(
      list_.begin(), list_.end(), value_type{id, nullptr},
      [](const value_type& a, const value_type& b) { return a.first < b.first; });
}

SectState::SectState() : myurl(kServerAddress) {}

SectState::~SectState() = default;

void SectState::varinit() {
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
