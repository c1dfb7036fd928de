#pragma once
// Number and level texts shared by the screens and the item tooltips.
#include <cstdint>
#include <string>

struct person;

// Fixed point with exactly two decimals, rounded to the nearest with halves away from zero;
// a value that rounds to zero shows without a sign.
std::string twodecimals(double v);

// Up to 9999 (and every negative value) the plain integer; from 10000 on the value in tens
// of thousands with two decimals and the unit word.
std::string shownum(std::int32_t num);
// Below 10000 two decimals; from 10000 on as shownum.
std::string shownumf(float num);

// The text of a cultivation level: realm l, stage s.
std::string relevel(int l, int s);

// num cut (not rounded) to two decimals.
float to2(float num);

// The spiritual-root text of a person: the common elements held and the roots' quality; one
// holding only rare elements names them only at the qualities 0 and 2.
std::string relinggen(const person& p0);
