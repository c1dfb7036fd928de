// Scene: assets/scene/sect_page.json
#include "screens/sect_page.h"

#include <cmath>
#include <string>

#include "core/convert.h"
#include "core/dns.h"
#include "core/sect_state.h"
#include "economy/help_numbers.h"
#include "economy/line_speeds.h"
#include "economy/tick_lookups.h"
#include "platform/node.h"
#include "platform/text.h"
#include "screens/panel_kit.h"

using dns::textkey;

namespace {

// The member node of slot e on line t's two rows (five members a row).
std::string membernode(int t, int e) {
  return e < 5 ? textkey("n", t, "0/p", e) : textkey("n", t, "1/p", e - 5);
}

void setcolor(sc::Node& block, const std::string& path, sc::Color c) {
  sc::Node* n = block.find(path);
  if (sc::Text* label = n ? n->get<sc::Text>() : nullptr) label->set_color(c);
}

}  // namespace

void SectPage::showcrect10() {
  for (int n = 2; n <= 6; ++n) showwork0(n);
}

void SectPage::showwork0(int num) {
  econ::flashworknum(sect, num);
  sc::Node* found = find(textkey("crect1/rect/content/block", num, "/c0"));
  if (!found) return;
  sc::Node& block = *found;
  settext(block, "b0/bt1/text0", econ::respeed(sect, num, sect.ints[textkey("work", num, "boss")]));
  for (int t = 0, lines = econ::linecount(sect, num); t < lines; ++t) {
    const std::string line = textkey("p", t, "/");
    settext(block, line + "bt1/text0",
            econ::respeed(sect, num, sect.ints[textkey("work", num, "tar", t, "boss")]));
    for (int e = 0, slots = econ::slotcount(sect, num, t); e < slots; ++e)
      settext(block, membernode(t, e) + "/text0",
              econ::respeed(sect, num, sect.ints[textkey("work", num, "tar", t, "p", e)]));

    const int speed = econ::retarspeed(sect, num, t);
    settext(block, line + "text1",
            num == 2 ? textkey(dns::af["atk"], " ", econ::retaratk(sect, t), " ",
                               dns::af["infot12"], speed, "%")
                     : textkey(dns::af[textkey("infot1", num)], speed, "%"));
    if (econ::worklock(sect, num, t) != 0) {
      if (num >= 5) settext(block, line + "Image/text3", dns::af["outputt4"] + "？？？");
      continue;
    }
    // Unlocked, a line stands still only for want of strength or of an input.
    const bool runs = sect.flags[textkey("work", num, "tar", t, "speed")];
    const int p = econ::lineproduct(sect, num, t);
    if (num == 2) {
      settext(block, line + "tarname/text0", textkey(dns::af["work2atk"], dns::work2atk[p]));
      setcolor(block, line + "tarname/text0", runs ? dns::colorw : dns::colorr);
    } else if (num == 3 || num == 4) {
      const float yield = dns::worktime[num][p] * static_cast<float>(speed) / 100.0f;
      settext(block, line + "tarname/text0", dns::af["workt0"] + econ::fixed4(yield));
      setcolor(block, line + "tarname/text0", dns::colorw);
    } else {
      if (num == 5)
        settext(block, line + "Image/text0",
                textkey(dns::af["outputt0"], trunc_cast<int>(sect.floats[textkey("dan", p)].get()),
                        dns::af["mei"]));
      // A line with no speed left never finishes: it shows no run time.
      const float ticks = dns::worktime[num][p] * 100.0f / static_cast<float>(speed);
      settext(block, line + "Image/text3",
              speed > 0
                  ? textkey(dns::af["outputt4"], trunc_cast<int>(std::ceil(ticks)), dns::af["s"])
                  : dns::af["outputt4"] + "？？？");
      setcolor(block, line + "Image/text2_0", runs ? dns::colorw : dns::colorr);
    }
  }
}
