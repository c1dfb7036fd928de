#pragma once
// Manuals written by members and inheritances left by them.
class SectState;

namespace adventure {

// A new manual by p0n; its id.
int creatbook(SectState& sect, int p0n);
// A new inheritance of p0n; its id.
int creatlegacy(SectState& sect, int p0n);

}  // namespace adventure
