// The SDL implementation of the platform backend (filled in with the window and drawing).
