// The game server's client against a real server on loopback: the form on the wire, each
// endpoint's success and refusal, every fault kind taking the error road with nothing changed,
// no request without a network, the saves each reply starts, and two uses in flight.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "adventure/premium.h"
#include "chronicle/records.h"
#include "core/codes.h"
#include "core/dns.h"
#include "core/dns_tables.h"
#include "core/person.h"
#include "core/root.h"
#include "game_scene.h"
#include "platform/button.h"
#include "platform/device.h"
#include "platform/prefs.h"
#include "platform/text.h"
#include "screens/game_server.h"
#include "support/data_dir.h"
#include "support/loopback_server.h"
#include "support/members.h"
#include "support/text_fixture.h"  // DebugLines

namespace {

using Fault = support::LoopbackGameServer::Fault;
using Stock = support::LoopbackGameServer::Stock;

// One fixed identifier is shared by the sect and the server's stock, so what a test seeds is what
// the client's requests find.
constexpr const char* kUuid = "5b0c9e4a-2f7d-4c1b-9a3e-6d8f0b1c2e3f";

// The client advances only when the test runs frames, while the server answers on its own thread.
// The helpers therefore send a request and then settle, and tests that need to look at a request
// still under way call the client directly.
class GameServerScene : public GameScene {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(GameScene::SetUp());
    // Each test gets a directory under its own name, so saves started by one test cannot be picked
    // up by another.
    support::fresh_data_dir(std::filesystem::path(SC_BUILD_DIR) / "screens_saves" /
                            testing::UnitTest::GetInstance()->current_test_info()->name());
    ASSERT_TRUE(server.running());
    // The address and the identifier are replaced before the first request, so everything a test
    // sends goes to the loopback server under the known identifier.
    sect().myurl = server.base();
    sect()._uuid = kUuid;
    // This counter runs down to the autosave. At 1,073,741,824 it stays out of reach, so a save
    // seen in a test was started by a reply and not by the clock.
    sect().savetime = 1 << 30;
    // A fixed answer keeps the tests independent of the machine's real network. The test without a
    // network replaces it again.
    client().reachability = [] { return sc::Reachability::ViaLocalNetwork; };
    root->showrect();
    engine.run_frames(1);
  }

  SectState& sect() { return root->state(); }
  GameServer& client() { return root->screens().game_server; }

  // Frames until every request's reply was handled (real time: the server answers on its
  // own thread), then one more for the marks.
  void settle(double limit_s = 10) {
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::milliseconds(int(limit_s * 1000));
    // The limit is measured on the real clock because the server's work takes real time, whereas
    // the frames move only the engine's clock. The short sleep leaves the processor to the
    // server's thread.
    while (client().under_way() > 0 && std::chrono::steady_clock::now() < deadline) {
      engine.run_frames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // A reply that never comes ends as a reported failure instead of a hang.
    EXPECT_EQ(client().under_way(), 0) << "a reply within " << limit_s << " s";
    engine.run_frames(1);
  }

  std::string tip() {
    sc::Node& helps = at("Canvas1/helps");
    // The dialog's state is checked first, since a hidden tip still holds its last text. A closed
    // tip thus reads as empty, which is how the tests below express that no tip was shown.
    return helps.active_self() ? at("Canvas1/helps/Image/Text").get<sc::Text>()->text() : "";
  }
  // The nodes are switched off directly instead of being tapped, so no answer runs and no request
  // goes out.
  void closepopups() {
    for (const char* p : {"Canvas1/helps", "Canvas1/yesorno", "Canvas1/shop"})
      at(p).set_active(false);
  }
  // Laid out first, then the yes tapped.
  void answeryes() {
    engine.run_frames(1);
    tap("Canvas1/yesorno/Image/yesbt");
  }
  std::string label(const std::string& path) { return at(path).get<sc::Text>()->text(); }

  void buy(int item) {
    // The chosen item reaches the purchase through this entry, as text, and not as an argument:
    // item 2 is stored as "2" and is sent in that form.
    sect().tf["temp"] = std::to_string(item);
    client().buydrug();
    settle();
  }
  // A dead member offered elixir `item`, the offer taken.
  void use(int id, int item) {
    // This call only asks; the request goes out with the yes. If the question is not shown, the
    // assertion leaves this helper alone and the calling test goes on.
    client().useitemv(id, item);
    ASSERT_TRUE(at("Canvas1/yesorno").active_self());
    answeryes();
    settle();
  }
  // Both the living flag and the strength are cleared, so a revival has to restore each of them
  // visibly.
  person& dead(int realm = 2) {
    person& p = support::add_member(sect(), {.realm = realm});
    p.set_live(false);
    p.set_atk(0);
    return p;
  }
  void fetch() {
    client().getv();
    settle();
  }

  support::LoopbackGameServer server;
};

TEST_F(GameServerScene, TheFormGoesOutInOrderWithDataLeftOutWhenEmpty) {
  // The stock is listed as fish, then the two elixirs. Twenty fish cover item 2, which costs ten,
  // and one elixir 0 covers the use.
  server.seed(kUuid, {20, 1, 1});
  person& p = dead();
  fetch();
  buy(2);
  use(p.id, 0);
  const auto requests = server.requests();
  ASSERT_EQ(requests.size(), 3u);
  const std::string base = support::LoopbackGameServer::kPath;
  EXPECT_EQ(requests[0].path, base + "getv.php");
  EXPECT_EQ(requests[1].path, base + "buydrug.php");
  EXPECT_EQ(requests[2].path, base + "useitemv.php");
  using Names = std::vector<std::string>;
  // The balance request has no data field at all, not one with an empty value, so the names
  // themselves are compared, in the order sent.
  EXPECT_EQ(requests[0].names, (Names{"uuid", "version", "plan"}));
  EXPECT_EQ(requests[1].names, (Names{"uuid", "version", "plan", "data"}));
  EXPECT_EQ(requests[2].names, (Names{"uuid", "version", "plan", "data"}));
  for (const auto& r : requests) {
    EXPECT_EQ(r.values.at("uuid"), kUuid);
    EXPECT_EQ(r.values.at("version"), sc::app_version());
    EXPECT_EQ(r.values.at("plan"), "pc");
  }
  EXPECT_EQ(requests[1].values.at("data"), "2");
  // A use is sent as a small JSON object with the person's id first and the elixir second. For a
  // person with id 12 and elixir 0 it would read {"n0":12,"n1":0}.
  EXPECT_EQ(requests[2].values.at("data"), "{\"n0\":" + std::to_string(p.id) + ",\"n1\":0}");
}

TEST_F(GameServerScene, TheBalanceFillsTheLabelsAndTheIconComesAndGoes) {
  server.seed(kUuid, {25, 2, 0});
  DebugLines debug;
  // Called directly, without settling, so that the icon can be seen while the request is still
  // out.
  client().getv();
  EXPECT_TRUE(at("Canvas1/waiticon").active_self()) << "shown while the request is out";
  settle();
  EXPECT_FALSE(at("Canvas1/waiticon").active_self());
  EXPECT_EQ(sect().fishes, 25);
  EXPECT_EQ(sect().drugs, (std::array<int, 2>{2, 0}));
  EXPECT_EQ(label("Canvas1/shop/line/text0"), dns::af["fish"] + "25" + dns::af["mei"]);
  EXPECT_EQ(label("Canvas1/shop/rect/content/bt0/text0"),
            dns::af["drug0"] + "(" + dns::af["shopbt1"] + "2" + dns::af["mei"] + ")");
  EXPECT_EQ(label("Canvas1/shop/rect/content/bt1/text0"),
            dns::af["drug1"] + "(" + dns::af["shopbt1"] + "0" + dns::af["mei"] + ")");
  EXPECT_TRUE(tip().empty());
  EXPECT_FALSE(sect().onsave) << "the balance changes nothing of the sect";
  for (const std::string& line : debug.lines)
    EXPECT_EQ(line.find(kUuid), std::string::npos) << "the identifier stays off the debug output";
}

TEST_F(GameServerScene, EachShopItemGrantsWhatItSellsAndSavesWhenTheStoresChange) {
  struct Case {
    int item;
    Stock after;
    bool saves;
  };
  // Starting from 30 fish, items 0 and 1 cost 3 and leave 27, the others cost 10 and leave 20. The
  // first two only raise elixir counts that the server keeps, so they start no save; the other
  // three change the sect's own stores and must be saved.
  const std::vector<Case> cases = {
      {0, {27, 1, 0}, false}, {1, {27, 0, 1}, false}, {2, {20, 0, 0}, true},
      {3, {20, 0, 0}, true},  {4, {20, 0, 0}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item);
    // Every round is seeded and fetched anew, so the expected stock does not depend on the
    // purchases before it.
    server.seed(kUuid, {30, 0, 0});
    fetch();
    // The stores keep what earlier rounds granted, so the grants are checked as differences from
    // these readings.
    const double grass0 = sect().floats["grass0"], rock7 = sect().floats["rock7"];
    const double money = sect().floats["money"];
    buy(c.item);
    EXPECT_EQ(server.stock(kUuid), c.after);
    EXPECT_EQ(sect().fishes, c.after.fish);
    EXPECT_EQ(sect().drugs, (std::array<int, 2>{c.after.drug0, c.after.drug1}));
    EXPECT_EQ(sect().onsave, c.saves);
    // The zero branches matter as much as the amounts: each item must fill its own store and leave
    // the other two alone.
    EXPECT_EQ(sect().floats["grass0"] - grass0, c.item == 2 ? 10000000.0 : 0.0);
    EXPECT_EQ(sect().floats["rock7"] - rock7, c.item == 3 ? 30.0 : 0.0);
    EXPECT_EQ(sect().floats["money"] - money, c.item == 4 ? 1e9 : 0.0);
    EXPECT_TRUE(tip().empty()) << tip();
    while (sect().onsave) engine.run_frames(1);
  }
}

TEST_F(GameServerScene, APurchaseNeedsThePriceAndTheServerHasTheLastWord) {
  // Below the price: refused here, nothing sent. Exactly the price: sent.
  server.seed(kUuid, {9, 0, 0});
  fetch();
  buy(4);
  EXPECT_EQ(tip(), dns::af["nofish"]);
  // The one request is the earlier fetch. With 9 fish against a price of 10, the client refuses by
  // itself.
  EXPECT_EQ(server.requests().size(), 1u);
  closepopups();
  buy(1);  // 3 of 9 spent
  // The server's stock is changed without telling the client, which still counts 9 - 3 = 6 fish.
  // That is enough for item 0 at 3, so the request goes out and the server, with only 2, refuses
  // it.
  server.seed(kUuid, {2, 0, 5});
  // The game still believes in 6; the server refuses and its balance is shown.
  buy(0);
  EXPECT_EQ(sect().fishes, 2);
  EXPECT_EQ(sect().drugs, (std::array<int, 2>{0, 5}));
  EXPECT_EQ(label("Canvas1/shop/line/text0"), dns::af["fish"] + "2" + dns::af["mei"]);
  // A refusal that carries a balance is a normal reply: the numbers are corrected and no error tip
  // appears.
  EXPECT_TRUE(tip().empty());
}

TEST_F(GameServerScene, AShopButtonRestsASecondAfterATap) {
  server.seed(kUuid, {30, 0, 0});
  fetch();
  at("Canvas1/shop").set_active(true);
  // The popup has to be laid out before a tap can find the button's position.
  engine.run_frames(1);
  tap("Canvas1/shop/rect/content/bt0");
  auto& button = *at("Canvas1/shop/rect/content/bt0").get<sc::Button>();
  EXPECT_FALSE(button.interactable());
  settle();
  // The rest period runs on the engine's clock, so it is moved past one second here without any
  // real waiting.
  engine.advance(1.1);
  engine.run_frames(1);
  EXPECT_TRUE(button.interactable());
  EXPECT_EQ(sect().drugs[0], 1);
}

TEST_F(GameServerScene, AnElixirBringsTheRightMemberBack) {
  server.seed(kUuid, {0, 1, 1});
  fetch();
  person& young = dead();
  person& old = dead();
  const int lifespan = old.agedrug();
  use(young.id, 0);
  EXPECT_TRUE(young.live());
  // The strength was set to 0 on death, so reaching the maximum shows that the revival filled it
  // up.
  EXPECT_EQ(young.atk(), young.atkmax);
  // The revival is entered as the newest history record, made of the current year and the event's
  // code.
  EXPECT_EQ(young.history.back(),
            (std::vector<int>{sect().ints["year"], to_int(Chronicle::RevivedFromViolentDeath)}));
  EXPECT_TRUE(sect().onsave);
  while (sect().onsave) engine.run_frames(1);
  // The first use's save has finished by now, so the second use starts from a settled state.
  use(old.id, 1);
  EXPECT_TRUE(old.live());
  // The second elixir also raises this count by one, which is why it was read before the use.
  EXPECT_EQ(old.agedrug(), lifespan + 1);
  EXPECT_EQ(sect().drugs, (std::array<int, 2>{0, 0}));
  EXPECT_TRUE(tip().empty()) << tip();
}

TEST_F(GameServerScene, TheOffersRoads) {
  person& p = dead();
  person& living = support::add_member(sect());
  // A living member needs nothing; a queue held on the question lets the pause button go.
  sect().queuepass = true;
  client().useitemv(living.id, 0);
  EXPECT_EQ(tip(), dns::af["noneeddrug0"]);
  EXPECT_FALSE(sect().queuepass);
  closepopups();
  // None in stock: the shop is offered; yes opens it and fetches the balance.
  server.seed(kUuid, {3, 0, 0});
  // Seeding changes the server alone. The client decides from its own count, which no fetch has
  // filled yet in this test, so it offers the shop.
  client().useitemv(p.id, 0);
  EXPECT_EQ(label("Canvas1/yesorno/Image/Text"), dns::af["asknodrug0"]);
  answeryes();
  EXPECT_TRUE(at("Canvas1/shop").active_self());
  settle();
  EXPECT_EQ(sect().fishes, 3);
  closepopups();
  // In stock: the count in the question.
  server.seed(kUuid, {3, 0, 2});
  fetch();
  client().useitemv(p.id, 1);
  EXPECT_EQ(label("Canvas1/yesorno/Image/Text"), dns::af["askuseitem1"] + "2" + dns::af["mei"]);
  // The server refuses: the tip, its count, still dead.
  server.seed(kUuid, {3, 0, 0});
  // The question was opened with two in stock and the server was emptied afterwards, so the yes is
  // sent in good faith and refused there.
  answeryes();
  settle();
  EXPECT_EQ(tip(), dns::af["helpuseitemverror"]);
  EXPECT_FALSE(p.live());
  EXPECT_EQ(sect().drugs[1], 0);
  EXPECT_TRUE(sect().onsave) << "a refused use is saved as a granted one";
}

TEST_F(GameServerScene, WithoutANetworkNothingIsSent) {
  client().reachability = [] { return sc::Reachability::NotReachable; };
  person& p = dead();
  // Elixirs and fish are set by hand so that a lack of stock cannot be the reason why nothing is
  // sent.
  sect().drugs = {1, 1};
  client().getv();
  sect().tf["temp"] = "0";
  sect().fishes = 10;
  client().buydrug();
  EXPECT_FALSE(at("Canvas1/waiticon").active_self());
  // The balance and the purchase give up silently, whereas the use just below tells the player
  // with a tip.
  EXPECT_TRUE(tip().empty());
  client().useitemv(p.id, 0);
  EXPECT_EQ(tip(), dns::af["helpnonet"]);
  // This enters behind the question, where a yes would arrive, so the network check is covered on
  // that road too.
  client().useitem1(adventure::userequest({p.id, 0}));
  settle();
  EXPECT_TRUE(server.requests().empty());
  EXPECT_FALSE(p.live());
}

// Every kind of damaged exchange: the error tip, and nothing changed in the sect or shown.
TEST_F(GameServerScene, EveryFaultTakesTheErrorRoadAndChangesNothing) {
  struct Case {
    const char* endpoint;
    Fault fault;
  };
  std::vector<Case> cases;
  // Three endpoints with eight faults make 24 cases; the two added below, which apply to one
  // endpoint each, bring them to 26.
  for (const char* e : {"getv.php", "buydrug.php", "useitemv.php"})
    for (Fault f : {Fault::Close, Fault::Status500, Fault::Empty, Fault::HtmlPage,
                    Fault::ContainsHtml, Fault::Malformed, Fault::MissingKey, Fault::Beyond32Bits})
      cases.push_back({e, f});
  cases.push_back({"buydrug.php", Fault::WrongTag});
  cases.push_back({"getv.php", Fault::Delay});

  server.seed(kUuid, {50, 1, 1});
  fetch();
  person& p = dead();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.endpoint) + " fault " + std::to_string(static_cast<int>(c.fault)));
    closepopups();
    const std::string shown = label("Canvas1/shop/line/text0");
    const double grass = sect().floats["grass1"];
    // The queue is being worked off and waits on this exchange.
    sect().flags["ondayevent"] = true;
    // With no events left, a resumed queue has nothing to show and restarts the loop at once,
    // which the check on the loop below can see.
    sect().events.clear();
    sect()._onloop = false;
    DebugLines debug;
    server.fault(c.endpoint, c.fault);
    const std::string endpoint = c.endpoint;
    if (endpoint == "getv.php") {
      client().getv();
    } else if (endpoint == "buydrug.php") {
      sect().tf["temp"] = "2";
      client().buydrug();
    } else {
      client().useitem1(adventure::userequest({p.id, 0}));
    }
    // The delayed reply is allowed two more real seconds, since that exchange can take longer to
    // end than the other faults.
    settle(c.fault == Fault::Delay ? 12 : 10);
    EXPECT_EQ(tip(), dns::af["helpneterror"]);
    EXPECT_EQ(sect().fishes, 50);
    EXPECT_EQ(sect().drugs, (std::array<int, 2>{1, 1}));
    EXPECT_EQ(sect().floats["grass1"], grass);
    EXPECT_EQ(label("Canvas1/shop/line/text0"), shown);
    EXPECT_FALSE(p.live());
    EXPECT_FALSE(sect().onsave);
    EXPECT_FALSE(at("Canvas1/waiticon").active_self());
    // A failed use goes on with the queue as a refusal does; the others leave it alone.
    const bool resumed = endpoint == "useitemv.php";
    // Only a failed use clears this flag and restarts the loop. After a failed balance or purchase
    // the flag is still set and the loop still stands.
    EXPECT_EQ(sect().flags["ondayevent"], !resumed);
    EXPECT_EQ(sect().onloop(), resumed);
    for (const std::string& line : debug.lines) EXPECT_EQ(line.find(kUuid), std::string::npos);
  }
  // The stock was seeded once, before all the cases, so this also shows that no failed exchange
  // spent or granted anything on the server.
  EXPECT_EQ(server.stock(kUuid), (Stock{50, 1, 1}));
}

// A second offer taken while the first use is still out: each reply revives its own person.
TEST_F(GameServerScene, TwoUsesInFlightReviveTheRightPeople) {
  server.seed(kUuid, {0, 2, 0});
  fetch();
  person& first = dead();
  person& second = dead();
  // The held reply stays on the server until release is called, which lets the second use overtake
  // the first.
  server.fault("useitemv.php", Fault::Hold);
  client().useitemv(first.id, 0);
  answeryes();
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  // The fetch is the first request and this use the second. Waiting for both to arrive makes sure
  // that the hold falls on the first person's use before the second is sent.
  while (server.requests().size() < 2 && std::chrono::steady_clock::now() < deadline) {
    engine.run_frames(1);
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  client().useitemv(second.id, 0);
  answeryes();
  // The second reply comes first.
  while (!second.live() && std::chrono::steady_clock::now() < deadline + std::chrono::seconds(5)) {
    engine.run_frames(1);
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  EXPECT_TRUE(second.live());
  EXPECT_FALSE(first.live()) << "the held reply is not in yet";
  EXPECT_EQ(client().under_way(), 1);
  server.release();
  settle();
  EXPECT_TRUE(first.live());
  // Two elixirs were in stock and both uses were granted, so the late reply must leave the count
  // at 0.
  EXPECT_EQ(sect().drugs[0], 0);
}

// Each showing hides the icon ten seconds after it, even while a later request is out.
TEST_F(GameServerScene, TheFirstRequestsTimerHidesTheIconWhileTheSecondIsOut) {
  server.fault("getv.php", Fault::Hold);
  client().getv();
  EXPECT_TRUE(at("Canvas1/waiticon").active_self());
  // The virtual clock moves in single long frames, so that no real time-out of the held
  // requests can come first on a busy machine.
  engine.frame(8);
  server.fault("useitemv.php", Fault::Hold);
  client().useitem1(adventure::userequest({0, 0}));
  EXPECT_TRUE(at("Canvas1/waiticon").active_self());
  // The clock now stands at 8 + 1.9 = 9.9 seconds after the first showing; the next step takes it
  // to 10.1. A timer restarted by the second request would have kept the icon until 18.
  engine.frame(1.9);
  EXPECT_TRUE(at("Canvas1/waiticon").active_self());
  engine.frame(0.2);
  EXPECT_FALSE(at("Canvas1/waiticon").active_self()) << "ten seconds after the first showing";
  // Hiding the icon ends nothing: both requests are still out and are handled after the release.
  EXPECT_EQ(client().under_way(), 2);
  server.release();
  settle();
}

// The storehouse's block 7 takes the same five items from the shop's template, and the
// labels are written in both places.
TEST_F(GameServerScene, TheStorehouseBlockHostsTheSameShop) {
  sc::Node& crect3 = at("Canvas/crect3");
  sc::Node& block = at("Canvas/crect3/rect/content/block7");
  client().showshop0(1);
  for (int i = 0; i < adventure::kShopItems; ++i) {
    const std::string bt = "bt" + std::to_string(i);
    ASSERT_NE(block.find(bt), nullptr) << bt;
    EXPECT_EQ(block.find(bt + "/text1")->get<sc::Text>()->text(),
              std::to_string(dns::shop[i]) + dns::af["shopbt0"]);
  }
  EXPECT_EQ(block.find("bt2/textbt/Text")->get<sc::Text>()->text(), dns::af["buy0"]);
  EXPECT_EQ(block.find("bt4/text0")->get<sc::Text>()->text(), dns::af["buy2"]);
  client().showshop0(1);  // a rebuild keeps one set of items
  // The count catches items left over from the first build, which a lookup by name would miss.
  EXPECT_EQ(block.child_count(), static_cast<std::size_t>(adventure::kShopItems));

  server.seed(kUuid, {12, 3, 4});
  fetch();
  EXPECT_EQ(label("Canvas/crect3/title/text0"), dns::af["fish"] + "12" + dns::af["mei"]);
  EXPECT_EQ(block.find("bt1/text0")->get<sc::Text>()->text(),
            dns::af["drug1"] + "(" + dns::af["shopbt1"] + "4" + dns::af["mei"] + ")");
  // Its buttons buy as the popup's do.
  crect3.set_active(true);
  block.set_active(true);  // the storehouse shows it on its shop page
  engine.run_frames(1);
  // The click is raised on the button itself, so this checks the wiring of the copied item without
  // depending on where the page lies on the screen.
  block.find("bt0")->get<sc::Button>()->click();
  EXPECT_FALSE(block.find("bt0")->get<sc::Button>()->interactable());
  settle();
  // Three were in stock and one was bought, so the reply shows 4.
  EXPECT_EQ(sect().drugs[0], 4);
}

TEST(ServerAddress, TheEnvironmentThenThePreferencesThenTheBuiltInOne) {
  const auto dir = support::fresh_data_dir(std::filesystem::path(SC_BUILD_DIR) / "screens_saves" /
                                           "ServerAddress");
  const std::string stored = "https://games.example/quillmar/games/kem/";
  const std::string local = "http://127.0.0.1:9/quillmar/games/kem/";
  // The preferences start in a fresh directory, so no stored server address exists until the test
  // writes one.
  sc::Prefs prefs(dir / "prefs.json");
  ::unsetenv("SC_GAME_SERVER");
  const std::string builtin = SectState().myurl;
  EXPECT_TRUE(builtin.ends_with("/quillmar/games/kem/")) << builtin;
  // With neither the variable nor a preference set, the built-in address passed in comes back
  // unchanged.
  EXPECT_EQ(serveraddress(prefs, builtin), builtin);
  prefs.set_string("server", stored);
  EXPECT_EQ(serveraddress(prefs, builtin), stored);
  ::setenv("SC_GAME_SERVER", local.c_str(), 1);
  EXPECT_EQ(serveraddress(prefs, builtin), local);
  ::setenv("SC_GAME_SERVER", "gopher://127.0.0.1/", 1);
  // An unusable override falls through to the next source, the stored preference, and not straight
  // to the built-in address.
  EXPECT_EQ(serveraddress(prefs, builtin), stored) << "a bad override is passed over";
  ::unsetenv("SC_GAME_SERVER");
  prefs.set_string("server", "javascript:alert(1)");
  // The stored value goes through the same check, so an unusable one gives way to the built-in
  // address.
  EXPECT_EQ(serveraddress(prefs, builtin), builtin);
}

TEST(ServerAddress, OnlyHttpAndHttpsAddressesCount) {
  struct Case {
    const char* address;
    bool ok;
  };
  // The accepted scheme is not enough by itself: an address that stops right after it names no
  // host and is refused.
  for (const Case& c : std::vector<Case>{{"http://games.example/quillmar/games/kem/", true},
                                         {"https://games.example/quillmar/games/kem/", true},
                                         {"ftp://games.example/", false},
                                         {"file:///etc/passwd", false},
                                         {"http://", false},
                                         {"", false}}) {
    EXPECT_EQ(isserveraddress(c.address), c.ok) << c.address;
  }
}

}  // namespace
