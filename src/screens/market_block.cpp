// Scene: assets/scene/sect_page.json (block 1)
#include "screens/market_block.h"

#include <array>
#include <string>
#include <utility>

#include "core/dns.h"
#include "core/formatters.h"
#include "core/root.h"
#include "core/sect_state.h"
#include "economy/market.h"
#include "platform/image.h"
#include "platform/node.h"
#include "screens/panel_kit.h"

using dns::af;
using dns::textkey;

namespace {

constexpr const char* kBlock = "crect1/rect/content/block1/c0";
struct Amount {
  int count;
  const char* caption;
};
// A million reads 百万: "+100万" would not fit its button.
constexpr std::array<Amount, 4> kAmounts = {
    {{1, "1"}, {100, "100"}, {10000, "1万"}, {1000000, "百万"}}};

// The path is relative to kBlock: a herb of grade 3 sits at b1/g3, an ore of the same grade at
// b1/r3.
std::string rowname(econ::Ware ware, int grade) {
  return textkey(ware == econ::Ware::Herb ? "b1/g" : "b1/r", grade);
}

// The price is asked from the economy on each call, so a text is only as current as the last bind
// or showprices.
std::string pricetext(const SectState& sect, econ::Ware ware, int grade, bool sale) {
  const int price = sale ? econ::saleprice(sect, ware, grade) : econ::buyprice(sect, ware, grade);
  const std::string name = af[textkey(ware == econ::Ware::Herb ? "g" : "r", grade)];
  // The dearest grades cost hundreds of millions: shown in tens of thousands from 10000 on.
  return textkey(dns::relvcolors(grade), name, af["color"], " ", af["sale2"], shownum(price),
                 af["money"]);
}

}  // namespace

void MarketBlock::showmarket() {
  sc::Node* c0 = find(kBlock);
  if (!c0) return;
  settext(*c0, "bts/buybt/Text", af["sale0"]);
  onclick(root, *c0, "bts/buybt", [this] { showbuy(); });
  settext(*c0, "bts/salebt/Text", af["sale1"]);
  onclick(root, *c0, "bts/salebt", [this] { showsale(); });
  showbuy();
}

void MarketBlock::showbuy() {
  bind(false);
}

void MarketBlock::showsale() {
  bind(true);
}

// The mode is stored before the scene is looked for, so it holds even without the block, and
// showprices later reads it from there. Every trade button is bound anew with the chosen mode
// inside its handler.
void MarketBlock::bind(bool sale) {
  sect.ints["onsale"] = sale ? 1 : 0;
  sc::Node* c0 = find(kBlock);
  if (!c0) return;
  for (const auto& [path, on] : {std::pair{"bts/buybt", !sale}, std::pair{"bts/salebt", sale}}) {
    if (sc::Node* button = c0->find(path)) showmode(*button, on);
  }
  for (econ::Ware ware : {econ::Ware::Herb, econ::Ware::Ore}) {
    for (int g = 0; g < econ::kMarketGrades; ++g) {
      const std::string row = rowname(ware, g);
      settext(*c0, row + "/Text", pricetext(sect, ware, g, sale));
      for (const Amount& a : kAmounts) {
        // The count, not the caption, names the button: the herb of grade 3 has b1/g3/bt10000,
        // captioned +1万 when buying and -1万 when selling.
        const std::string bt = row + textkey("/bt", a.count);
        settext(*c0, bt + "/Text", (sale ? "-" : "+") + std::string(a.caption));
        setrepeat(*c0, bt);
        const int count = a.count;
        onclick(root, *c0, bt, [this, ware, g, count, sale] {
          // The market refuses in silence: a trade is cut to what the money or stock covers.
          const bool done = sale ? perform(sect, econ::MarketSale{ware, g, count}).ok()
                                 : perform(sect, econ::MarketBuy{ware, g, count}).ok();
          // Only a trade that went through redraws the left panel.
          if (done) root.showlrect0();
        });
      }
    }
  }
}

// Rewrites texts only; the handlers from the last bind stay, so the mode must come from onsale,
// which bind set along with them.
void MarketBlock::showprices() {
  sc::Node* c0 = find(kBlock);
  if (!c0) return;
  const bool sale = sect.ints["onsale"] != 0;
  for (econ::Ware ware : {econ::Ware::Herb, econ::Ware::Ore})
    for (int g = 0; g < econ::kMarketGrades; ++g)
      settext(*c0, rowname(ware, g) + "/Text", pricetext(sect, ware, g, sale));
}
