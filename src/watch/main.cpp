// The watcher's process entry: it waits for the user's return to the
// computer and, on the first return of a date not greeted yet (and not in
// the night), starts a morning run of the player beside it, from another
// folder, as the log-on does. It shows no window and plays nothing itself,
// so it links neither the controls nor the engine.
#include <cerrno>
#include <cstring>
#include <ctime>
#include <string>

#include "platform/core/Files.h"
#include "platform/core/Launch.h"
#include "platform/core/LogNote.h"
#include "platform/core/Places.h"
#include "platform/core/SystemWords.h"
#include "platform/desktop/ReturnWatch.h"
#include "watch/GreetingDay.h"

namespace {

// The player's file name, beside the watcher's.
constexpr char kPlayerName[] = "aubade";
// A morning run is a start from a folder other than the player's own.
constexpr char kMorningFolder[] = "/";

void StartMorningRun(const std::string& player) {
  if (platform::StartDetached(player, kMorningFolder))
    platform::LogNote(platform::LogArea::Watch, "started a morning run of " + player);
  else
    platform::LogWarning(platform::LogArea::Watch,
                         "could not start " + player + ": " + platform::EnglishReason(errno));
}

}  // namespace

int main(int argc, char** argv) {
  const std::string player =
      platform::ExtractFilePath(platform::RunningProgramPath()) + kPlayerName;
  ReturnGreeting greeting(GreetingNotePath(platform::UserDataFolder()),
                          [] { return std::time(nullptr); });
  greeting.Begin();
  return platform::RunReturnWatch(argc, argv, [&](const std::string& news) {
    switch (greeting.Judge()) {
      case ReturnVerdict::Night:
        platform::LogNote(platform::LogArea::Watch, news + ": late at night, no morning");
        return;
      case ReturnVerdict::GreetedAlready:
        platform::LogNote(platform::LogArea::Watch,
                          news + ": " + greeting.Today() + " was greeted already");
        return;
      case ReturnVerdict::Morning:
        platform::LogNote(platform::LogArea::Watch,
                          news + ": the first return of " + greeting.Today() + ": a morning run");
        StartMorningRun(player);
        return;
    }
  });
}
