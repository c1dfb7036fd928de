#pragma once
// The game's own scene components by the names the scene files use ("Root", "mybt", ...).
// Call before loading the scene files.
void register_game_components();
