#pragma once
// The texts the person panel and the person cards build from a person: the name, the
// origin, and the breakdown of a stat into its base and every bonus.
#include <string>

struct person;
class SectState;

// A person's family and given name, safe inside rich text.
std::string shownname(const person& p);

// The sect's name for a person born in it, else the faction's name.
std::string originname(const SectState& sect, const person& p0);

// The stat numbers that have a breakdown: effect kinds 0, 2 and 4 to 10.
inline constexpr int kStatExp = 0;
inline constexpr int kStatAtk = 2;
inline constexpr int kStatLvup = 8;
inline constexpr int kStatDanger = 9;

// The lines that explain stat `num` of person p0n, each ending with a line break: the base
// from the game tables, then every bonus with its size. Empty for a stat without one or an id
// that names nobody.
std::string reeffecthelp(SectState& sect, int p0n, int num);
// Appends the parts of stat `num` that come from the manuals, the worn artifacts, the
// inheritance and the sect's merit, a line for each that is not 0.
std::string& res1(const SectState& sect, const person& p0, std::string& s1, int num);
