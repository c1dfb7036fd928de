#pragma once
// The saved game on disk: 28 files in the data directory, a key file and a value file for
// each of 14 containers, each with one backup (the file as the save before the last wrote
// it). The six stores are enciphered under a key taken from the device identifier; the
// record caches are plain JSON.
#include <array>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/stores.h"

class SectState;

// The 14 pairs in the order the save writes them. A pair's files are its name followed by
// "_key" and "_value".
inline constexpr std::array<std::string_view, 14> savepairs = {
    "ints",    "floats",  "floats0", "flags",   "helps",   "sf",      "books",
    "legacys", "persons", "equips0", "equips1", "equips2", "equips3", "equips4",
};

// The artifact type t of the pair "equips{t}"; -1 for any other pair.
int equipstype(std::string_view pair);

// The container a pair holds: one of the six stores, which are enciphered, or one of the
// eight caches of record texts, which are plain.
using savecontainer = std::variant<mydicint*, mydicfloat*, mydicbool*, mydicstring*, savestring*>;
// The container of `sect` behind a pair of savepairs.
savecontainer savetarget(SectState& sect, std::string_view pair);
bool enciphered(const savecontainer& c);
std::string keytojson(const savecontainer& c);
std::string valuetojson(const savecontainer& c);
bool setre(const savecontainer& c, std::string_view keys, std::string_view values);

// The 28 base names in the order of the rotation, the existence test and the restore: the
// five artifact key files stand together before the five artifact value files.
inline constexpr std::array<std::string_view, 28> savefiles = {
    "ints_key",      "ints_value",    "floats_key",    "floats_value",  "floats0_key",
    "floats0_value", "flags_key",     "flags_value",   "helps_key",     "helps_value",
    "books_key",     "books_value",   "legacys_key",   "legacys_value", "sf_key",
    "sf_value",      "equips0_key",   "equips1_key",   "equips2_key",   "equips3_key",
    "equips4_key",   "equips0_value", "equips1_value", "equips2_value", "equips3_value",
    "equips4_value", "persons_key",   "persons_value",
};

// The two texts of a record cache's files from a copy of the cache taken when it is made;
// the values text is made a slice at a time, so that a large cache spreads over frames. It is
// the cache's own valuetojson text.
class cachetexts {
 public:
  explicit cachetexts(const savestring& cache);
  // Writes texts into the values text until at least `bytes` of them went in; true once
  // the values text is whole.
  bool slice(std::size_t bytes);
  const std::string& keys() const { return keys_; }
  // "" when a text could not be written.
  const std::string& values() const { return values_; }

 private:
  std::vector<std::string> texts_;
  std::size_t next_ = 0;
  bool done_ = false;
  std::string keys_, values_;
};

// File access, the cipher and the record texts are each tried this many times.
inline constexpr int kSaveAttempts = 5;

// Runs `attempt` until it succeeds, at most kSaveAttempts times.
template <class F>
bool attempted(F&& attempt) {
  for (int i = 0; i < kSaveAttempts; ++i)
    if (attempt()) return true;
  return false;
}

std::string keyfile(std::string_view pair);    // "ints" -> "ints_key"
std::string valuefile(std::string_view pair);  // "ints" -> "ints_value"
// Names inside the data directory: "ints_key" -> "ints_key.sa" and "ints_key_backup.sa".
std::string livefile(std::string_view base);
std::string backupfile(std::string_view base);

// A text the cipher can take its key from: at least 10 characters, all ASCII.
bool iskeytext(std::string_view text);
// The identifier start-up keeps under "uuid": the platform's own when it is a key text,
// else a new random UUID, so that every enciphered file can be written.
std::string device_uuid(std::string_view platform_id);

namespace dns {

// DES-CBC with PKCS#7, key and initialisation vector both the characters 2 to 9 of the key
// text (ASCII, "?" for any other character), Base64 on one line. "" when every attempt
// failed: a key text under 10 characters, or for deciphering a text that is not Base64 of
// whole blocks with good padding. Every caller passes sect._uuid as the key text.
std::string EncryptDES(std::string_view pToEncrypt, std::string_view sKey);
std::string DecryptDES(std::string_view pToDecrypt, std::string_view sKey);

}  // namespace dns
