#pragma once
// The check of a loaded game. Save files are outside input, so every value that the game
// later uses as an index into a table or as the id of a record is checked before play begins.
#include <string_view>

class SectState;

// False, with one debug line naming the first bad value, when a realm, stage, root quality,
// trait, post code, face type, artifact kind or grade, setting index, or the id of a person,
// artifact, manual or inheritance in a relation, slot or list is out of range or names no
// record.
bool validgame(const SectState& sect);

// A post code: -1 fight team, 0 none, 1 leader, 2..6 supervisor of work place n, 10n + t
// leader of line t (0..8), 100n + 10t + p member p (0..9) of that line.
bool validjob(int code);

// A store key that holds a person id: "job1" and the work slots "work{n}boss",
// "work{n}tar{t}boss" and "work{n}tar{t}p{p}".
bool ispersonslot(std::string_view key);
