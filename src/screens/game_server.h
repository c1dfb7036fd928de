#pragma once
// The game server's client: one form post per request in its own routine, the wait icon,
// the balance query, the premium shop (the popup "shop" and the storehouse's block 7) with
// its labels, and the revival elixirs offered for a dead member.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/named_calls.h"
#include "platform/device.h"
#include "platform/http.h"
#include "platform/routine.h"
#include "screens/screen.h"

namespace sc {
class Prefs;
}

// The server's base address: the environment's SC_GAME_SERVER, else prefs.json's "server",
// else `builtin` (the state's own); only an http or https address counts.
std::string serveraddress(const sc::Prefs& prefs, const std::string& builtin);
bool isserveraddress(std::string_view address);

class GameServer : public Screen {
 public:
  explicit GameServer(Root& root) : Screen(root) {}

  static constexpr double kTimeout = 6;         // seconds a request may take
  static constexpr double kWaitIconTime = 10;   // each showing hides the icon after this
  static constexpr double kShopButtonRest = 1;  // a shop button comes back after this

  // What a reply method gets: the reply text and the "data" its request sent, so that each
  // reply is applied to its own request even while others are under way.
  struct Reply {
    std::string text;
    std::string data;
    bool tellfailure = true;  // a damaged reply is told with a tip
  };

  // The named calls that replies and answers reach here.
  static void register_calls(NamedCalls& calls);

  // One request to `url` (an endpoint name after the base address): nothing is sent without
  // a network; the reply goes to `func`; `funcwrong` (may be empty) is called without
  // argument when no request could be sent or it failed. With `tellfailure` off a failure
  // shows no tip (the fetch the player did not ask for).
  sc::Routine getpost(std::string url, std::string func, std::string funcwrong, std::string data,
                      bool tellfailure = true);
  // A reply text that is empty, holds "html" or came from a failed request is no reply.
  void getpost1(const std::string& func, const std::string& funcwrong, const Reply& reply);
  bool checknet() const;
  void showwaiticon();
  void diswaiticon();
  sc::Routine waitdiswaiticon();

  // The balance and counts fetched; quietly when the player did not ask (start-up).
  void getv(bool tellfailure = true);
  void getv0(const Reply& reply);
  // The shop item in tf["temp"] bought.
  void buydrug();
  void buydrug0(const Reply& reply);
  // Elixir `num` offered for the dead person `p0n`.
  void useitemv(int p0n, int num);
  // The use request (userequest text) sent.
  void useitem1(const std::string& request);
  void useitem2(const Reply& reply);
  // The yes of the no-elixir question: the shop popup, with the balance fetched.
  void showshop();

  void changefish();
  void changedrug(int num);
  // Type 0 the popup, type 1 the storehouse's block 7.
  void showshop0(int type);
  sc::Routine setins(sc::NodeRef button);

  // Requests posted whose replies have not been handled yet.
  int under_way() const { return under_way_; }

  // The device's network test; tests put their own.
  std::function<sc::Reachability()> reachability = sc::internet_reachability;

 private:
  // The node at `path` under the popup layer, or nullptr.
  sc::Node* popupnode(std::string_view path) const;
  void tellneterror(bool tellfailure);

  sc::HttpClient http_;
  int under_way_ = 0;
};
