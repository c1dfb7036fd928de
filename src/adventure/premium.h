#pragma once
// The currency and the two revival elixirs kept on the game server: the texts sent with a
// request, the replies read back (outside input: anything but the expected object of 32-bit
// integers is no reply), and what an accepted reply changes in the sect.
#include <array>
#include <optional>
#include <string>
#include <string_view>

class SectState;

namespace adventure {

inline constexpr int kShopItems = 5;  // elixir 0, elixir 1, herb pack, ore pack, money pack
enum class ShopItem : int { Drug0 = 0, Drug1 = 1, GrassPack = 2, RockPack = 3, MoneyPack = 4 };
inline constexpr int kPremiumDrugs = 2;

// What the server reports: the balance and the two elixir counts.
struct PremiumStock {
  int fish = 0;
  std::array<int, kPremiumDrugs> drugs{};
};

// The shop reply of one purchase. `tag` is the item the server sold, `c` 1 when it granted it.
struct ShopReply {
  PremiumStock stock;
  int tag = -1;
  int c = 0;
};

// The use reply: `c0` 1 when the elixir was used, `c1` its count afterwards.
struct UseReply {
  int c0 = 0;
  int c1 = 0;
};

// Who an elixir is offered for, and which one.
struct UseRequest {
  int id = -1;
  int item = 0;
};

std::optional<PremiumStock> readinventory(std::string_view text);
// Nothing as well when the reply sold another item than the one asked for.
std::optional<ShopReply> readshopreply(std::string_view text, int item);
std::optional<UseReply> readusereply(std::string_view text);

// {"n0":id,"n1":item}, no spaces.
std::string userequest(const UseRequest& request);
// Back again; nothing for any other text or an item that is not 0 or 1.
std::optional<UseRequest> readuserequest(std::string_view text);

// The balance and counts the server reported.
void setstock(SectState& sect, const PremiumStock& stock);

// What a granted purchase asks of the screens: herbs and ore are redrawn at once and saved,
// money is saved and shows at the next refresh.
enum class ShopGrant { None, Stores, Money };
// The reported stock, then the pack when the reply granted it.
ShopGrant applyshopreply(SectState& sect, const ShopReply& reply);

// The reported count; when the use went through, the person comes back (once: one already
// alive again is left as is). True when the person came back now.
bool applyusereply(SectState& sect, const UseRequest& request, const UseReply& reply);

// The tip key that refuses a purchase of `item` ("nofish" when the balance is below its price),
// or empty when it may be sent. The server charges the balance, so the sect pays nothing here.
std::string buyrefusal(const SectState& sect, int item);

}  // namespace adventure
