// The session's request to end (SIGTERM at log-out, SIGHUP when the terminal
// goes, SIGINT from Ctrl+C) ends the program as its Exit button does: the
// message loop returns and the unit's finish runs, so what the program owes
// the desktop (the output's volume given back) is settled before it exits.
#pragma once

#include <memory>

class QSocketNotifier;

namespace platform {

class EndOnSignal {
 public:
  // Catches the signals from now on; the loop ends once it runs.
  EndOnSignal();
  ~EndOnSignal();
  EndOnSignal(const EndOnSignal&) = delete;
  EndOnSignal& operator=(const EndOnSignal&) = delete;

 private:
  std::unique_ptr<QSocketNotifier> notifier_;
};

}  // namespace platform
