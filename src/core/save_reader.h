#pragma once
// The load of the saved game into a sect's state, and the restore of its backups.
class SectState;

// Every live file of a save is there.
bool wholesave();
// Every pair read into `sect`, with the records of the caches rebuilt, and the state then
// checked (validgame); false at the first pair that cannot be read, deciphered, parsed or
// rebuilt, or when the state does not hold together. What was read before stays.
bool readsave(SectState& sect);
// The backups become the live files, when every one of them is there. A restore without
// every backup would delete live files that nothing replaces, so then nothing moves.
void restorebackups();
