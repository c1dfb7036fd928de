#include "core/sect_state.h"

#include "core/items.h"
#include "core/person.h"

namespace {

// The game server's base address; the endpoint names are appended to it.
constexpr const char* kServerAddress = "http://127.0.0.1:8080/quillmar/games/kem/";

}  // namespace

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
