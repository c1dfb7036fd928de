/*
 * Settles the founder's first fight in one pass, with cday run before the strength is read. A
 * single record (code, target, then resource and amount pairs) feeds both the stocks and the
 * sect's chronicle, so the amounts written there are the amounts drawn.
 */
#include "adventure/opening_fight_result.h"

#include <string>
#include <vector>

#include "chronicle/records.h"
#include "core/codes.h"
#include "core/convert.h"
#include "core/dns.h"
#include "core/person.h"
#include "core/sect_state.h"
#include "economy/store_keys.h"
#include "platform/random.h"

namespace adventure {

namespace {

constexpr int kFirstTarget = 0;

}  // namespace

void openingfight(SectState& sect) {
  person& founder = *sect.persons.at(0);
  founder.cday(sect);
  founder.born = false;
  founder.addhistory(sect, Chronicle::OpeningFightWon, {founder.age()});

  sc::Random& random = sc::random_source();
  const float f = static_cast<float>(dns::fightatk[kFirstTarget]);
  const float a = static_cast<float>(founder.atk());
  const float r = random.range(0.8f, 1.2f);

  std::vector<int> record = {to_int(Chronicle::OpeningFightWon), kFirstTarget};
  const auto reward = dns::fightreward[kFirstTarget];
  record.insert(record.end(), reward.begin(), reward.end());
  sect.flags[dns::textkey("fighttar", kFirstTarget)] = true;
  for (std::size_t i = 2; i + 1 < record.size(); i += 2) {
    int& amount = record[i + 1];
    // Writes through the reference into the record: a table amount of 10 with a draw of 1.57
    // becomes 15.
    amount = trunc_cast<int>(random.range(0.0f, 2.0f) * static_cast<float>(amount));
    if (const std::string stock = econ::rescodekey(record[i]); !stock.empty())
      sect.floats[stock] += amount;
  }

  // With r at 1 and f equal to a, a quarter of atkmax is lost: 100 leaves 75.
  const int left = trunc_cast<int>((1 - r * (f * 0.25f / a)) * static_cast<float>(founder.atkmax));
  founder.set_atk(left < 0 ? 1 : left);
  chronicle::addhistory(sect, record);
}

}  // namespace adventure
