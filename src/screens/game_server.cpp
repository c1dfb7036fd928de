// Scene: assets/scene/shop_popup.json (the popup "shop" and the template "shopgoods" of its
// five items, also hosted by the storehouse's block 7), assets/scene/wait_icon.json
#include "screens/game_server.h"

#include <charconv>
#include <cstdlib>
#include <utility>

#include "adventure/premium.h"
#include "core/dns.h"
#include "core/person.h"
#include "core/root.h"
#include "economy/day_loop.h"
#include "platform/button.h"
#include "platform/log.h"
#include "platform/node.h"
#include "platform/prefs.h"
#include "platform/scene_loader.h"
#include "platform/text.h"
#include "screens/dialogs.h"
#include "screens/panel_kit.h"
#include "screens/screens.h"

namespace {

// Sends the player's requests to the game server and turns the replies into changes of the sect's
// state and its labels. getpost posts one form, waits frame by frame for the result and hands it
// to getpost1, which passes a usable reply on by name through root.callbyname. The names are bound
// in register_calls, so that has to run before a reply arrives. A purchase runs from a shop button
// through buydrug to buydrug0, and a revival from useitemv through a question to useitem1 and
// useitem2. Reply handlers read the request from the reply's own data, because tf["temp"] may have
// changed in the meantime.
constexpr const char* kServerVariable = "SC_GAME_SERVER";

// The two shop paths and the two balance paths have different starting points: the popup's begin
// at root.this1, while the storehouse balance is looked up from root.canvas().
constexpr const char* kShopContent = "shop/rect/content";
constexpr const char* kShopBlock = "crect3/rect/content/block7";
constexpr const char* kShopBalance = "shop/line/text0";
constexpr const char* kStoreBalance = "crect3/title/text0";

// The whole text has to be a number: "3" gives 3, while "3x", " 3" and an empty text give nothing.
// A minus sign is accepted, so callers check the range themselves.
std::optional<int> readint(std::string_view text) {
  int v = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return v;
}

// A label set only where the scene has it: the storehouse hosts block 7 and its balance.
void settextif(sc::Node* from, std::string_view path, const std::string& text) {
  if (sc::Node* n = from ? from->find(path) : nullptr)
    if (auto* label = n->get<sc::Text>()) label->set_text(text);
}

}  // namespace

bool isserveraddress(std::string_view address) {
  for (std::string_view scheme : {"http://", "https://"})
    if (address.size() > scheme.size() && address.substr(0, scheme.size()) == scheme) return true;
  return false;
}

// A value that fails the check is skipped without a message and the next source is tried. The
// builtin address is returned as it stands.
std::string serveraddress(const sc::Prefs& prefs, const std::string& builtin) {
  if (const char* env = std::getenv(kServerVariable); env && isserveraddress(env)) return env;
  if (auto stored = prefs.get_string("server"); stored && isserveraddress(*stored)) return *stored;
  return builtin;
}

void GameServer::register_calls(NamedCalls& calls) {
  // Wraps a reply method as a named call. The any_cast throws on another argument type, so these
  // names may only be used as getpost's `func`, which is called with a Reply.
  auto reply = [](void (GameServer::*method)(const Reply&)) {
    return [method](Root& r, const CallArg& a) {
      (r.screens().game_server.*method)(std::any_cast<const Reply&>(a));
    };
  };
  calls.add("getv0", reply(&GameServer::getv0));
  calls.add("buydrug0", reply(&GameServer::buydrug0));
  calls.add("useitem2", reply(&GameServer::useitem2));
  // Reached from the answer to useitemv's question, so its argument is the request string given to
  // showask and not a Reply.
  calls.add("useitem1", [](Root& r, const CallArg& a) {
    r.screens().game_server.useitem1(std::any_cast<const std::string&>(a));
  });
  calls.add("showshop", [](Root& r, const CallArg&) { r.screens().game_server.showshop(); });
}

// The strings are taken by value because the routine goes on over many frames, long after the
// caller's own strings may be gone.
sc::Routine GameServer::getpost(std::string url, std::string func, std::string funcwrong,
                                std::string data, bool tellfailure) {
  const std::string address = sect.myurl + url;
  if (!checknet()) {
    // Offline, the icon is never shown and no tip appears, whatever tellfailure says; funcwrong is
    // the only sign the caller gets.
    if (!funcwrong.empty()) root.callbyname(funcwrong, {});
    co_return;
  }
  showwaiticon();
  sc::FormFields fields = {{"uuid", sect._uuid},
                           {"version", std::string(sc::app_version())},
                           {"plan", std::string(sc::platform_identity())}};
  // Copied into the form rather than moved, since the same text goes into the Reply below.
  if (!data.empty()) fields.emplace_back("data", data);
  const sc::RequestId id = http_.post_form(address, fields, kTimeout);
  ++under_way_;
  std::optional<sc::HttpResult> result;
  // Each pass polls first and then asks for this request's own id, so several of these routines
  // can share http_ without taking each other's results.
  for (;;) {
    http_.poll();
    if ((result = http_.take(id))) break;
    co_await sc::next_frame();
  }
  Reply reply{result->body, std::move(data), tellfailure};
  if (result->kind != sc::HttpResult::Kind::Ok) {
    const std::string error = result->kind == sc::HttpResult::Kind::HttpStatusError
                                  ? "HTTP " + std::to_string(result->status)
                                  : result->error;
    sc::debug_log("error_" + error);
    sc::debug_log("timeout");
    // The marker contains "html", which getpost1 counts as a failure. It also replaces any body
    // that came with an HTTP error status, so an error page is never read as a reply.
    reply.text = "htmltimeout" + sect.myurl;
  }
  diswaiticon();
  --under_way_;
  getpost1(func, funcwrong, reply);
}

void GameServer::getpost1(const std::string& func, const std::string& funcwrong,
                          const Reply& reply) {
  // A web page in place of the expected text, such as a proxy's or a login page, is caught by the
  // "html" it contains. No handler's reply may therefore contain that word.
  if (reply.text.empty() || reply.text.find("html") != std::string::npos) {
    tellneterror(reply.tellfailure);
    if (!funcwrong.empty()) root.callbyname(funcwrong, {});
    return;
  }
  if (!func.empty()) root.callbyname(func, reply);
}

bool GameServer::checknet() const {
  return reachability() != sc::Reachability::NotReachable;
}

void GameServer::showwaiticon() {
  sc::debug_log("showwaiticon");
  if (sc::Node* icon = popupnode("waiticon")) icon->set_active(true);
  root.start_routine(waitdiswaiticon());
}

void GameServer::diswaiticon() {
  sc::debug_log("diswaiticon");
  if (sc::Node* icon = popupnode("waiticon")) icon->set_active(false);
}

sc::Routine GameServer::waitdiswaiticon() {
  co_await sc::seconds(kWaitIconTime);
  diswaiticon();
}

void GameServer::getv(bool tellfailure) {
  sc::debug_log("getv");
  root.start_routine(getpost("getv.php", "getv0", "", "", tellfailure));
}

// The reply is read in full before anything is set, so an unreadable one leaves the old balance
// and counts in place.
void GameServer::getv0(const Reply& reply) {
  auto stock = adventure::readinventory(reply.text);
  if (!stock) return tellneterror(reply.tellfailure);
  adventure::setstock(sect, *stock);
  changefish();
}

// Takes the item from tf["temp"], which the shop button sets just before the call. Text that is no
// number or lies outside 0 to kShopItems - 1 ends the purchase silently, while a refusal by
// buyrefusal is told with a tip and nothing is sent.
void GameServer::buydrug() {
  const std::string item = sect.tf["temp"];
  auto n = readint(item);
  if (!n || *n < 0 || *n >= adventure::kShopItems) return;
  if (std::string refusal = adventure::buyrefusal(sect, *n); !refusal.empty())
    return root.screens().dialogs.showtip(dns::af[refusal]);
  root.start_routine(getpost("buydrug.php", "buydrug0", "", item));
}

void GameServer::buydrug0(const Reply& reply) {
  // The item comes back with the reply as text and is needed to read it, so a reply without a
  // readable item is treated as damaged.
  auto item = readint(reply.data);
  auto shop = item ? adventure::readshopreply(reply.text, *item) : std::nullopt;
  if (!shop) return tellneterror(true);
  // Only a grant that changed something is saved. The stores case also redraws the list through
  // showlrect0, and the labels are refreshed in all three cases.
  switch (adventure::applyshopreply(sect, *shop)) {
    case adventure::ShopGrant::Stores:
      root.showlrect0();
      root.start_routine(root.savegame0());
      break;
    case adventure::ShopGrant::Money:
      root.start_routine(root.savegame0());
      break;
    case adventure::ShopGrant::None:
      break;
  }
  changefish();
}

void GameServer::useitemv(int p0n, int num) {
  auto found = sect.persons.find(p0n);
  // An unknown person or elixir number is only logged. Past this point num can index sect.drugs
  // and the person exists.
  if (found == sect.persons.end() || num < 0 || num >= adventure::kPremiumDrugs) {
    sc::debug_log("useitemv: no person " + std::to_string(p0n) + " or elixir " +
                  std::to_string(num));
    return;
  }
  const person& p = *found->second;
  Dialogs& dialogs = root.screens().dialogs;
  if (p.live() || p.leave()) {
    // Nothing to revive: the queue stays held, and the pause button may run the game again.
    sect.queuepass = false;
    dialogs.showtip(dns::af["noneeddrug0"]);
    return;
  }
  if (!checknet()) {
    dialogs.showtip(dns::af["helpnonet"]);
    // No question is shown on this path whose answer would call ondayevent, so it is called here.
    econ::ondayevent(sect);
    return;
  }
  const int count = sect.drugs[static_cast<std::size_t>(num)];
  if (count < 1) {
    // The yes opens the shop and the no goes on with the day's events.
    dialogs.showask(dns::af[dns::textkey("asknodrug", num)], "showshop", {}, "ondayevent", {});
    return;
  }
  std::string request = adventure::userequest({p0n, num});
  sect.tf["temp1"] = request;
  dialogs.showask(dns::af[dns::textkey("askuseitem", num)] + std::to_string(count) + dns::af["mei"],
                  "useitem1", request, "ondayevent", {});
}

void GameServer::useitem1(const std::string& request) {
  root.start_routine(getpost("useitemv.php", "useitem2", "ondayevent", request));
}

// A reply that can't be read still calls ondayevent after the tip. A readable one is applied
// first, and a c0 other than 1 adds a tip but does not skip the refresh or the save.
void GameServer::useitem2(const Reply& reply) {
  auto request = adventure::readuserequest(reply.data);
  auto use = adventure::readusereply(reply.text);
  if (!request || !use) {
    tellneterror(true);
    econ::ondayevent(sect);
    return;
  }
  adventure::applyusereply(sect, *request, *use);
  if (use->c0 != 1) root.screens().dialogs.showtip(dns::af["helpuseitemverror"]);
  changefish();
  root.showinfo0();
  root.start_routine(root.savegame0());
  econ::ondayevent(sect);
}

void GameServer::showshop() {
  if (!checknet()) {
    root.screens().dialogs.showtip(dns::af["helpnonet"]);
    econ::ondayevent(sect);
    return;
  }
  if (sc::Node* shop = popupnode("shop")) shop->set_active(true);
  getv();
}

// Call after each change to the balance or the elixir counts. Both views are written at once, and
// a view that is not in the scene is passed over.
void GameServer::changefish() {
  const std::string text = dns::af["fish"] + std::to_string(sect.fishes) + dns::af["mei"];
  settextif(root.this1.get(), kShopBalance, text);
  settextif(&root.canvas(), kStoreBalance, text);
  changedrug(0);
  changedrug(1);
}

void GameServer::changedrug(int num) {
  const std::string text = dns::af[dns::textkey("drug", num)] + "(" + dns::af["shopbt1"] +
                           std::to_string(sect.drugs[static_cast<std::size_t>(num)]) +
                           dns::af["mei"] + ")";
  const std::string label = dns::textkey("bt", num, "/text0");
  settextif(popupnode(kShopContent), label, text);
  settextif(find(kShopBlock), label, text);
}

// Fills either view from the same code. The popup gets its title and close button too, which the
// storehouse's block does not have here.
void GameServer::showshop0(int type) {
  sc::Node* host = type == 0 ? popupnode(kShopContent) : find(kShopBlock);
  if (!host) {
    sc::debug_log(std::string("no shop at ") + (type == 0 ? kShopContent : kShopBlock));
    return;
  }
  // Both views take the one layout of the items from the template.
  if (!host->find("bt0"))
    if (const sc::Node* goods = root.scene() ? root.scene()->template_node("shopgoods") : nullptr)
      for (const auto& item : goods->children()) sc::clone(*item, host, item->name());

  if (type == 0) {
    // The popup node exists here, because the host found above lies beneath it.
    sc::Node& shop = *popupnode("shop");
    settext(shop, "line/title", dns::af["shop"]);
    settext(shop, "enterbt/Text", dns::af["closebt"]);
    // Closing the popup also calls ondayevent, as the shop may have been opened from the revival
    // question.
    onclick(root, shop, "enterbt", [this, popup = sc::NodeRef(&shop)] {
      if (sc::Node* n = popup.get()) n->set_active(false);
      econ::ondayevent(sect);
    });
  }
  for (int i = 0; i < adventure::kShopItems; ++i) {
    const std::string bt = dns::textkey("bt", i);
    settext(*host, bt + "/text1", std::to_string(dns::shop[i]) + dns::af["shopbt0"]);
    // The handler holds a NodeRef and looks the button up at each click. The button then rests
    // even when buydrug refused the purchase, which keeps quick repeated clicks from sending
    // several requests.
    onclick(root, *host, bt, [this, i, button = sc::NodeRef(host->find(bt))] {
      sect.tf["temp"] = std::to_string(i);
      buydrug();
      if (sc::Node* n = button.get()) {
        n->get<sc::Button>()->set_interactable(false);
        root.start_routine(setins(button));
      }
    });
  }
  settext(*host, "bt2/textbt/Text", dns::af["buy0"]);
  settext(*host, "bt3/textbt/Text", dns::af["buy1"]);
  settext(*host, "bt4/text0", dns::af["buy2"]);
  for (const auto& [bt, stem] : {std::pair{"bt2/textbt", "g"}, std::pair{"bt3/textbt", "r"}}) {
    // The price list is built at the click, one line per grade in that grade's colour, with the
    // names of stem "g" for bt2 and "r" for bt3.
    onclick(root, *host, bt, [this, stem = std::string(stem)] {
      std::string tip = dns::af["shopma"] + "\n";
      for (int g = 0; g < static_cast<int>(dns::shopma.size()); ++g)
        tip += dns::relvcolors(g) + dns::af[dns::textkey(stem, g)] + dns::af["color"] +
               std::to_string(dns::shopma[g]) + dns::af["shopma0"] + "\n";
      root.screens().dialogs.showtip(tip);
    });
  }
}

// The node is looked up only after the wait, since the view may have been removed during that
// second.
sc::Routine GameServer::setins(sc::NodeRef button) {
  co_await sc::seconds(kShopButtonRest);
  if (sc::Node* n = button.get())
    if (auto* b = n->get<sc::Button>()) b->set_interactable(true);
}

sc::Node* GameServer::popupnode(std::string_view path) const {
  return root.this1 ? root.this1->find(path) : nullptr;
}

void GameServer::tellneterror(bool tellfailure) {
  if (tellfailure) root.screens().dialogs.showtip(dns::af["helpneterror"]);
}
