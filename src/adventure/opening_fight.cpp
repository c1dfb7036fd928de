// The opening fight of a new sect: the founder alone against the first target, always won,
// before the first tick.
#include <string>
#include <vector>

#include "core/convert.h"
#include "core/dns.h"
#include "core/person.h"
#include "core/root.h"
#include "economy/store_keys.h"
#include "platform/button.h"
#include "platform/random.h"
#include "screens/panel_kit.h"

namespace {

constexpr const char* kPauseButton = "lrect/content/text1/pausebt";
constexpr int kFightRecord = 13;  // the code of a won fight, in both chronicles

}  // namespace

void Root::showstartgame1() {
  find(kPauseButton)->set_active(false);
  sc::Node& panel = *find("startgame1");
  settext(panel, "text1", dns::af["block2title"]);
  settext(panel, "text3", dns::af["goto"]);
  settext(panel, "text0/ftre2", dns::af["fighte2"]);
  settext(panel, "text0", dns::af["fightet"]);
  settext(panel, "tarname", dns::af["fighttar0"]);
  settext(panel, "fightbt/Text", dns::af["fightbtt"]);
  auto& fight = *panel.find("fightbt")->get<sc::Button>();
  fight.set_interactable(true);
  onclick(*this, panel, "fightbt", [this, &fight] {
    fight.set_interactable(false);
    find(kPauseButton)->set_active(true);
    startgame2();
  });
}

void Root::startgame2() {
  person& founder = *persons.at(0);
  founder.cday();
  founder.born = false;
  founder.addhistory({kFightRecord, founder.age()});

  sc::Random& random = sc::random_source();
  const float f = static_cast<float>(dns::fightatk[0]);
  const float a = static_cast<float>(founder.atk());
  const float r = random.range(0.8f, 1.2f);

  std::vector<int> record = {kFightRecord, 0};
  const auto reward = dns::fightreward[0];
  record.insert(record.end(), reward.begin(), reward.end());
  flags["fighttar0"] = true;
  for (std::size_t i = 2; i + 1 < record.size(); i += 2) {
    int& amount = record[i + 1];
    amount = trunc_cast<int>(random.range(0.0f, 2.0f) * static_cast<float>(amount));
    if (const std::string stock = econ::rescodekey(record[i]); !stock.empty())
      floats[stock] += amount;
  }

  int left = trunc_cast<int>((1 - r * (f * 0.25f / a)) * static_cast<float>(founder.atkmax));
  founder.set_atk(left < 0 ? 1 : left);
  addhistory(record);
  // The rewards are the sect's first stock: the left panel shows them at once.
  showlrect0();

  find("startgame1")->set_active(false);
  preloopgame0();
}
