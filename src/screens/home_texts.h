#pragma once
// Person texts the home tab's lists and the tournament card share.
#include <string>

struct person;

// The spiritual root: its quality's name and the elements held ("天灵根 金").
std::string roottext(const person& p);
