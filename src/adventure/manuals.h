#pragma once
// Manuals written by members and inheritances left by them, and who may write.
#include <string>
#include <vector>

class SectState;

namespace adventure {

// A new manual by p0n, named with the first number its base name has not used yet; its id.
int creatbook(SectState& sect, int p0n);
// 1 to 9999 in the number words of the text table; 0 gives nothing.
std::string renum(int num);
// A manual's base name with its number.
std::string rebookname(const std::string& name0, int n);
// Who may be chosen to write, in id order: active members who wrote fewer manuals than their
// realm allows (realm 0 none).
std::vector<int> writercandidates(SectState& sect);
// A new inheritance of p0n; its id.
int creatlegacy(SectState& sect, int p0n);

}  // namespace adventure
