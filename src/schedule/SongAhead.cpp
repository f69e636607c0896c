// Today's song read ahead of the form: the same list path, weekday and
// start-up mode rule the form's start uses (TodaysSong.cpp), without the form.
#include "schedule/SongAhead.h"

#include <exception>
#include <string>
#include <vector>

#include "app/Form1.h"
#include "app/Mainform.h"
#include "platform/core/Files.h"
#include "platform/core/Services.h"
#include "schedule/ListFile.h"

std::optional<platform::SongAhead> TodaysSongAhead() {
  const platform::Services& services = platform::services();
  try {
    const std::string list_path = ListFilePath();
    if (!platform::FileExists(list_path)) return std::nullopt;
    const std::vector<std::string> lines = listfile::Read(list_path);
    const int weekday = services.today_weekday();
    if (weekday < 1 || weekday > static_cast<int>(lines.size())) return std::nullopt;
    const std::string& song = lines[static_cast<std::size_t>(weekday - 1)];
    if (song.empty() || !platform::FileExists(song)) return std::nullopt;
    const bool startup_mode = IsStartupMode(platform::ExtractFilePath(services.program_path()),
                                            services.current_dir() + "/");
    return platform::SongAhead{song, startup_mode};
  } catch (const std::exception&) {
    return std::nullopt;  // the form reads the list again and says what is wrong
  }
}
