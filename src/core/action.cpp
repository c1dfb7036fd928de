/*
 * The returned cost was worked out before apply changed the sect.
 */
#include "core/action.h"

ActionResult perform(SectState& sect, const GameAction& action) {
  ActionResult result = action.test(sect);
  if (result.ok()) action.apply(sect);
  return result;
}
