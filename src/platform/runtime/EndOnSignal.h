// The session's request to end (SIGTERM at log-out, SIGHUP when the terminal
// goes, SIGINT from Ctrl+C) ends the program as its Exit button does: the
// message loop returns and the unit's finish runs, so what the program owes
// the desktop (the output's volume given back) is settled before it exits.
// Asked once, the end holds for every loop: one running then (a modal box's,
// the file dialog's, the main one) and each that starts later (the main
// loop after a box the form's creation opened), so nothing waits for the user.
#pragma once

#include <memory>

class QSocketNotifier;
class QTimer;

namespace platform {

class EndOnSignal {
 public:
  // Catches the signals from now on; the loops end once one runs.
  EndOnSignal();
  ~EndOnSignal();
  EndOnSignal(const EndOnSignal&) = delete;
  EndOnSignal& operator=(const EndOnSignal&) = delete;

 private:
  // Ends the loop that runs now and, from then on, every loop that runs.
  void EndEveryLoop();

  std::unique_ptr<QSocketNotifier> notifier_;
  // Fires in whichever loop runs once the end was asked, and ends it.
  std::unique_ptr<QTimer> ending_;
};

}  // namespace platform
