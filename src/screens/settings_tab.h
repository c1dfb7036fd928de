#pragma once
// The settings tab: sound, the automatic answer, the autosave interval, the game speed, the
// language, saving now, restart and quit. Every setting lives in sf and survives a new game.
#include <string>

#include "screens/screen.h"

class SettingsTab final : public Screen {
 public:
  using Screen::Screen;

  // The tab built: every row's texts and handlers, each row drawn from sf.
  void showcrect4();
  // One row redrawn from sf, with what the setting does to the game.
  void flashmusic();
  void flashse();
  void flashautoselect();
  void flashsavetime();
  void flashgamespeed();
  void flashfulls();

 private:
  void drawchoice(const std::string& row, int chosen, int options) const;
  void setvolume(const char* source, bool off) const;
  void wireswitch(sc::Node& rows, const std::string& row, const char* key,
                  void (SettingsTab::*redraw)());
};
