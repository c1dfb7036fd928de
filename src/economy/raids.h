#pragma once
// Raids on the sect and the protection test.
class SectState;

namespace econ {

// type 0 a raid by fight target tar, 1 an abduction test; true when the defence held.
bool checkprot(SectState& sect, float taratk, int type, int tar);

}  // namespace econ
