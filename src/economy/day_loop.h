#pragma once
// The order of one tick: the day step, the calendar step and the event queue.
class SectState;

namespace econ {

// The day step: production, timers, one pass over every person, the sect totals, the
// leader check and the merit effects.
void ctoday(SectState& sect);
// The calendar step: time, the yearly intake and the raid roll.
void addday(SectState& sect);
// The event queue worked off (chronicle/day_events.h) until an entry waits with the loop off;
// once it is empty, the loop on again and one autosave step (marked for the controller,
// which runs the save), unless a save under way holds the loop.
void dayevent(SectState& sect);
// The end of a premium-item dialog: goes on with the queue only while the leader's absence
// holds it, since the same dialogs open from the person panel too.
void ondayevent(SectState& sect);
// The autosave countdown; the event queue calls it each time it finds itself empty. Marks
// a save for the controller when one falls due.
void savegameloop(SectState& sect);
// Ticks between autosaves, by sf["savetime"].
int saveinterval(const SectState& sect);

}  // namespace econ
