#pragma once
// The members' sect of tests/lives, with what love and guests need on top: couples, guests
// and the day events they queue.
#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "lives/lives_support.h"
#include "members/romance.h"

class Romance : public Sect {
 protected:
  // He (the member, male) and she, both present, partners.
  struct pair {
    person& he;
    person& she;
  };
  pair couple(int realm = 1) {
    person& he = add(realm, 0, Sex::Male);
    person& she = add(realm, 0, Sex::Female);
    he.setpartner(sect, she.id);
    return {he, she};
  }

  // A living visitor from outside of faction f.
  person& visitor(int realm, Origin f, Sex sex = Sex::Male) {
    person& g = add(realm, 0, sex);
    g.set_guest(true);
    g.set_fami(f);
    return g;
  }

  // A random face for each person, so that parts and colours can be compared.
  void faces(std::initializer_list<person*> people) {
    for (person* p : people) p->face = randomface(p->sex());
  }

  static std::vector<std::string> entry(const char* head, std::initializer_list<int> ids) {
    std::vector<std::string> e = {head};
    for (int id : ids) e.push_back(std::to_string(id));
    return e;
  }

  static bool holds(const std::vector<int>& list, int id) {
    return std::find(list.begin(), list.end(), id) != list.end();
  }

  // The newest person.
  person& newest() { return *sect.persons.rbegin()->second; }
};
