/*
 * Ties the name of a saved pair to its container and its file names, and turns texts into cipher
 * text and back. savetarget returns a variant of pointers, so the same calls serve the stores and
 * the record caches whatever type lies behind a name. A cache's values text can also be built in
 * steps, by cachetexts.
 */
#include "core/save_files.h"

#include <algorithm>
#include <optional>

#include <nlohmann/json.hpp>

#include "core/codes.h"
#include "core/sect_state.h"
#include "platform/cipher.h"
#include "platform/device.h"
#include "platform/text_encoding.h"

namespace {

constexpr std::size_t kKeyStart = 2;
// DES takes a key of 8 bytes and works on blocks of 8, so the same bytes serve as key and starting
// vector. From "abcdefghijkl" they are "cdefghij".
constexpr std::size_t kKeyLength = 8;

// The 8 key bytes of a key text, or nothing when it is too short.
std::optional<std::string> keybytes(std::string_view keytext) {
  if (sc::code_point_count(keytext) < kKeyStart + kKeyLength) return std::nullopt;
  return sc::ascii_encode(sc::utf8_substr(keytext, kKeyStart, kKeyLength));
}

}  // namespace

savecontainer savetarget(SectState& sect, std::string_view pair) {
  if (pair == "ints") return &sect.ints;
  if (pair == "floats") return &sect.floats;
  if (pair == "floats0") return &sect.floats.flag;
  if (pair == "flags") return &sect.flags;
  if (pair == "helps") return &sect.helps;
  if (pair == "sf") return &sect.sf;
  if (pair == "books") return &sect.bookstring;
  if (pair == "legacys") return &sect.legacystring;
  if (pair == "persons") return &sect.personstring;
  // Any other name makes equipstype give -1, which the cast turns into a huge index, and at throws
  // std::out_of_range.
  return &sect.equipstring.at(static_cast<std::size_t>(equipstype(pair)));
}

int equipstype(std::string_view pair) {
  constexpr std::string_view stem = "equips";
  // "equips3" gives '3' - '0' = 3, while "equips" and "equips12" fail on length.
  if (pair.size() != stem.size() + 1 || !pair.starts_with(stem)) return -1;
  const int type = pair.back() - '0';
  return type >= 0 && type < kSlotCount ? type : -1;
}

bool enciphered(const savecontainer& c) {
  return !std::holds_alternative<savestring*>(c);
}

std::string keytojson(const savecontainer& c) {
  return std::visit([](auto* store) { return store->keytojson(); }, c);
}

std::string valuetojson(const savecontainer& c) {
  return std::visit([](auto* store) { return store->valuetojson(); }, c);
}

bool setre(const savecontainer& c, std::string_view keys, std::string_view values) {
  return std::visit([&](auto* store) { return store->setre(keys, values); }, c);
}

// Keys and texts are copied at the same moment, so the two files agree even if the cache changes
// between slices.
cachetexts::cachetexts(const savestring& cache) : keys_(cache.keytojson()), values_("{\"re\":[") {
  texts_.reserve(cache.re.size());
  for (const auto& e : cache.re) texts_.push_back(e.value);
}

bool cachetexts::slice(std::size_t bytes) {
  std::size_t taken = 0;
  // The budget is checked before each text and counts its bytes unescaped: with bytes = 100 and
  // texts of 60, two go in. A budget of 0 adds none.
  for (; !done_ && next_ < texts_.size() && taken < bytes; ++next_) {
    if (next_ > 0) values_ += ',';
    try {
      values_ += nlohmann::json(texts_[next_]).dump();
    } catch (const nlohmann::json::exception&) {  // not UTF-8
      // done_ ends the loop and also keeps the closing brackets from being added, so values_ stays
      // empty.
      values_.clear();
      done_ = true;
    }
    taken += texts_[next_].size();
  }
  if (!done_ && next_ == texts_.size()) {
    values_ += "]}";
    done_ = true;
  }
  return done_;
}

std::string keyfile(std::string_view pair) {
  return std::string(pair) + "_key";
}

std::string valuefile(std::string_view pair) {
  return std::string(pair) + "_value";
}

std::string livefile(std::string_view base) {
  return std::string(base) + ".sa";
}

std::string backupfile(std::string_view base) {
  return std::string(base) + "_backup.sa";
}

bool iskeytext(std::string_view text) {
  // For ASCII one byte is one character, so this matches the count in keybytes.
  return text.size() >= kKeyStart + kKeyLength && std::all_of(text.begin(), text.end(), [](char c) {
           return static_cast<unsigned char>(c) < 0x80;
         });
}

std::string device_uuid(std::string_view platform_id) {
  return iskeytext(platform_id) ? std::string(platform_id) : sc::make_device_id();
}

namespace dns {

std::string EncryptDES(std::string_view pToEncrypt, std::string_view sKey) {
  std::string out;
  attempted([&] {
    auto key = keybytes(sKey);
    if (!key) return false;
    auto cipher = sc::des_cbc_encrypt(pToEncrypt, *key, *key);
    if (!cipher) return false;
    out = sc::base64_encode(*cipher);
    return true;
  });
  return out;
}

std::string DecryptDES(std::string_view pToDecrypt, std::string_view sKey) {
  std::string out;
  attempted([&] {
    auto key = keybytes(sKey);
    if (!key) return false;
    // Undoes the steps of EncryptDES in reverse order, and needs the same key text.
    auto cipher = sc::base64_decode(pToDecrypt);
    if (!cipher) return false;
    auto plain = sc::des_cbc_decrypt(*cipher, *key, *key);
    if (!plain) return false;
    out = std::move(*plain);
    return true;
  });
  return out;
}

}  // namespace dns
