#!/usr/bin/env bash
# The mechanisms work on the plain state: none of them may include the scene, the engine,
# the resources, the controller or a screen. Prints each offending include and fails.
set -u
cd "$(dirname "$0")/../src"
offending=$(grep -rnE '#include "(platform/(node|engine|scene|scene_loader|resources|button|text|image|animator|particle_effect|layout|camera)\.h|core/root\.h|screens/)' \
  members economy adventure chronicle core/sect_state.h core/person.h core/person.cpp \
  core/items.h core/items.cpp core/action.h core/action.cpp 2>/dev/null)
if [[ -n "$offending" ]]; then
  echo "mechanisms that reach the scene:"
  echo "$offending"
  exit 1
fi
