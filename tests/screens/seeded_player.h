#pragma once
// The player's side of the long seeded runs, through the game's own answers: the decision on
// show answered yes or no by a seeded coin, a dead leader succeeded as the successor list
// offers, the end panel closed, a fight and an elixir ordered now and then; and the checks
// that the state stays sound (stocks are numbers, ids dense, posts and slots agree). The
// checks report with gtest's fatal assertions: test HasFatalFailure() after each.
#include <random>
#include <string>

class Root;
class SectState;

class SeededPlayer {
 public:
  explicit SeededPlayer(Root& root);

  // One answer, if the queue waits on one. An autosave that falls due then starts at the
  // frame's end, as after an answer of the player's.
  void answerqueue();
  // The orders of tick `time`: a fight against the first target, an elixir brewed.
  void orders(int time);
  void checkstate();

  int successions = 0;
  int decisions = 0;

 private:
  void succession();
  void checkslot(int code, const std::string& slot);

  Root& root_;
  SectState& sect_;
  std::mt19937 policy_{20261229};
  std::bernoulli_distribution coin_{0.5};
};
