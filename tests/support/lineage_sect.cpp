#include "support/lineage_sect.h"

#include <algorithm>
#include <cmath>

#include "core/person.h"
#include "core/sect_state.h"
#include "members/generation.h"
#include "members/relations.h"
#include "platform/random.h"

namespace support {

namespace {

// Each generation about four times the one above.
std::vector<int> generation_sizes(int members, int generations) {
  std::vector<int> sizes(generations, 0);
  sizes[0] = 2;  // the founder and his partner
  double weights = 0;
  for (int g = 1; g < generations; ++g) weights += std::pow(4.0, g - 1);
  int left = members - sizes[0];
  for (int g = 1; g < generations; ++g) {
    sizes[g] = g + 1 == generations
                   ? left
                   : static_cast<int>(std::lround((members - 2) * std::pow(4.0, g - 1) / weights));
    left -= sizes[g];
  }
  return sizes;
}

// What became of a member: most are present, a few dead, departed, ascended or starred.
void fate(person& p, int generation, sc::Random& random) {
  const float u = random.value();
  if (u < 0.08f) {
    p.set_live(false);
  } else if (u < 0.12f) {
    p.set_leave(true);
  } else if (u < 0.3f && generation <= 2) {
    p.set_fly(true);
    p.set_live(false);
    p.set_level_l(9);
  }
  if (random.value() < 0.1f) p.set_onstar(true);
}

}  // namespace

Generations build_lineage_sect(SectState& sect, int members, int generations, std::uint32_t seed) {
  sc::Random& random = sc::random_source();
  random.seed(seed);
  Generations out(generations);
  const std::vector<int> sizes = generation_sizes(members, generations);

  person& founder = members::creatperson(sect, Sex::Male, 1);
  founder.set_age(420);
  founder.set_level_l(6);
  founder.set_job(Post::Leader);
  founder.dojob1 = true;
  founder.born = false;
  sect.ints["job1"] = founder.id;
  person& partner = members::creatperson(sect, Sex::Female, 2);
  partner.set_age(380);
  partner.set_level_l(5);
  partner.born = false;
  members::setpar(sect, founder.id, partner.id);
  out[0] = {founder.id, partner.id};

  for (int g = 1; g < generations; ++g) {
    // The generation above, its partner left out: only the founder teaches the first one.
    const std::vector<int> masters = g == 1 ? std::vector<int>{founder.id} : out[g - 1];
    for (int k = 0; k < sizes[g]; ++k) {
      person& p = members::creatperson(sect, random.value() < 0.5f ? Sex::Male : Sex::Female, 3);
      p.set_age(std::max(12, 260 - 55 * g + random.range(0, 30)));
      p.set_level_l(std::max(0, 5 - g));
      p.set_level_s(random.range(0, 3));
      p.born = false;
      members::setapp(sect, masters[k % masters.size()], p.id);
      fate(p, g, random);
      out[g].push_back(p.id);
    }
  }
  // A former leader among the first apprentices.
  if (generations > 1 && !out[1].empty()) sect.persons.at(out[1][0])->dojob1 = true;
  return out;
}

}  // namespace support
