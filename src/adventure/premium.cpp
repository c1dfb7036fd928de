/*
 * Turns server replies into typed values and applies them to the sect. The two halves are
 * separate: the read functions touch no sect state and give nothing when a needed key is missing
 * or is not a 32-bit whole number, so a reply they return is complete. Balance and elixir counts
 * are overwritten with the server's figures, while packs are added to the sect's own stocks.
 * buyrefusal is the local check before a purchase is sent.
 */
#include "adventure/premium.h"

#include <cstdint>
#include <limits>

#include <nlohmann/json.hpp>

#include "chronicle/records.h"
#include "core/codes.h"
#include "core/dns.h"
#include "core/person.h"
#include "core/sect_state.h"

namespace {

using nlohmann::json;

// The reply as a JSON object; nothing for anything else (the parse never throws).
std::optional<json> readobject(std::string_view text) {
  json j = json::parse(text, nullptr, false);
  if (j.is_discarded() || !j.is_object()) return std::nullopt;
  return j;
}

// A key the handler needs: a whole number that fits 32 bits.
std::optional<int> readint(const json& object, const char* key) {
  auto it = object.find(key);
  if (it == object.end()) return std::nullopt;
  constexpr std::int64_t lo = std::numeric_limits<std::int32_t>::min();
  constexpr std::int64_t hi = std::numeric_limits<std::int32_t>::max();
  // The parser keeps non-negative whole numbers as unsigned, so they are tested against hi before
  // the cast: 2147483648 gives nothing. A value such as 1.0 is a float and fails the integer test
  // below.
  if (it->is_number_unsigned()) {
    auto v = it->get<std::uint64_t>();
    if (v > static_cast<std::uint64_t>(hi)) return std::nullopt;
    return static_cast<int>(v);
  }
  if (!it->is_number_integer()) return std::nullopt;
  auto v = it->get<std::int64_t>();
  if (v < lo || v > hi) return std::nullopt;
  return static_cast<int>(v);
}

std::optional<adventure::PremiumStock> readstock(const json& object) {
  auto fish = readint(object, "fish");
  auto drug0 = readint(object, "drug0");
  auto drug1 = readint(object, "drug1");
  if (!fish || !drug0 || !drug1) return std::nullopt;
  return adventure::PremiumStock{*fish, {*drug0, *drug1}};
}

bool isdrug(int item) {
  return item >= 0 && item < adventure::kPremiumDrugs;
}

}  // namespace

namespace adventure {

std::optional<PremiumStock> readinventory(std::string_view text) {
  auto object = readobject(text);
  if (!object) return std::nullopt;
  return readstock(*object);
}

std::optional<ShopReply> readshopreply(std::string_view text, int item) {
  auto object = readobject(text);
  if (!object) return std::nullopt;
  auto stock = readstock(*object);
  auto tag = readint(*object, "tag");
  auto c = readint(*object, "c");
  if (!stock || !tag || !c || *tag != item) return std::nullopt;
  return ShopReply{*stock, *tag, *c};
}

std::optional<UseReply> readusereply(std::string_view text) {
  auto object = readobject(text);
  if (!object) return std::nullopt;
  auto c0 = readint(*object, "c0");
  auto c1 = readint(*object, "c1");
  if (!c0 || !c1) return std::nullopt;
  return UseReply{*c0, *c1};
}

std::string userequest(const UseRequest& request) {
  return "{\"n0\":" + std::to_string(request.id) + ",\"n1\":" + std::to_string(request.item) + "}";
}

std::optional<UseRequest> readuserequest(std::string_view text) {
  auto object = readobject(text);
  if (!object) return std::nullopt;
  auto id = readint(*object, "n0");
  auto item = readint(*object, "n1");
  // The item later indexes sect.drugs, so 2 or -1 is refused here already.
  if (!id || !item || !isdrug(*item)) return std::nullopt;
  return UseRequest{*id, *item};
}

void setstock(SectState& sect, const PremiumStock& stock) {
  sect.fishes = stock.fish;
  sect.drugs = stock.drugs;
}

ShopGrant applyshopreply(SectState& sect, const ShopReply& reply) {
  // Set before c is tested, so a refused purchase still brings the balance up to date.
  setstock(sect, reply.stock);
  if (reply.c != 1) return ShopGrant::None;
  switch (static_cast<ShopItem>(reply.tag)) {
    case ShopItem::GrassPack:
    case ShopItem::RockPack: {
      const char* stem = reply.tag == to_int(ShopItem::GrassPack) ? "grass" : "rock";
      // Both packs use the amounts in dns::shopma; entry g goes to the stock whose key is made of
      // the stem and g.
      for (int g = 0; g < static_cast<int>(dns::shopma.size()); ++g)
        sect.floats[dns::textkey(stem, g)] += static_cast<double>(dns::shopma[g]);
      return ShopGrant::Stores;
    }
    case ShopItem::MoneyPack:
      sect.floats["money"] += static_cast<double>(dns::shopmoney);
      return ShopGrant::Money;
    // The elixirs need no grant of their own: their new counts came in with setstock.
    case ShopItem::Drug0:
    case ShopItem::Drug1:
      break;
  }
  return ShopGrant::None;
}

bool applyusereply(SectState& sect, const UseRequest& request, const UseReply& reply) {
  if (!isdrug(request.item)) return false;
  // A plain assignment, so the same reply applied twice leaves the same count; it is made even
  // when c0 reports no use.
  sect.drugs[static_cast<std::size_t>(request.item)] = reply.c1;
  if (reply.c0 != 1) return false;
  auto found = sect.persons.find(request.id);
  if (found == sect.persons.end() || found->second->live()) return false;
  person& p = *found->second;

  Chronicle code = Chronicle::RevivedFromViolentDeath;
  if (request.item == 1) {
    p.set_agedrug(p.agedrug() + 1);
    code = Chronicle::RevivedFromOldAge;
  }
  chronicle::addhistory(sect, code, {p.id});
  p.addhistory(sect, code);
  p.set_live(true);
  // No partner and a partner no longer in persons both give end(), so one test covers them.
  auto partner = p.partner == -1 ? sect.persons.end() : sect.persons.find(p.partner);
  if (partner != sect.persons.end()) {
    person& q = *partner->second;
    q.setfriends0(sect, p.id);
    // The link survives only if the partner still points back. When 4 returns and 9 still names 4,
    // they stay a pair; if 9 now names 12, the link of 4 becomes -1 and the sect and both persons
    // record it.
    if (q.partner != p.id) {
      p.partner = -1;
      p.onchange = true;
      chronicle::addhistory(sect, Chronicle::PartnerLinkDropped, {p.id, q.id});
      p.addhistory(sect, Chronicle::PartnerLinkDropped, {p.id, q.id});
      q.addhistory(sect, Chronicle::PartnerLinkDropped, {p.id, q.id});
    }
  }
  p.set_atk(p.atkmax);
  return true;
}

std::string buyrefusal(const SectState& sect, int item) {
  // Tested first because item indexes dns::shop below. There a balance equal to the price passes:
  // 30 fish are enough for a price of 30.
  if (item < 0 || item >= kShopItems) return "nofish";
  return sect.fishes < dns::shop[item] ? "nofish" : "";
}

}  // namespace adventure
