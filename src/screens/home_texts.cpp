/*
 * Joins the caption of the root's quality, a space, and one caption for each element flagged in
 * lgs.
 */
#include "screens/home_texts.h"

#include "core/dns.h"
#include "core/person.h"

std::string roottext(const person& p) {
  std::string text = dns::af[dns::textkey("linggen", p.linggen())] + " ";
  for (int e = 0; e < static_cast<int>(p.lgs.size()); ++e)
    if (p.lgs[e]) text += dns::af[dns::textkey("lg", e)];
  return text;
}
