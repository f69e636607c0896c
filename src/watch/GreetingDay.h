// The day a greeting belongs to, and the note of the day last greeted. A day
// runs from 04:00 to 04:00 local time, so that a return late in the evening
// is not taken for the next morning. A morning run notes its day when it
// starts its song; the watcher reads the note, so that a morning greeted at
// log-on is not greeted again when the user comes back later that day.
#pragma once

#include <ctime>
#include <functional>
#include <string>

// The hour at which one greeting day ends and the next begins.
inline constexpr int kDayBeginsAtHour = 4;

// The greeting day of the moment `when` as "YYYY-MM-DD": its local date, or
// the date before for a moment before 04:00.
std::string GreetingDayOf(std::time_t when);

// The note's path in the program's folder of the user's data home.
std::string GreetingNotePath(const std::string& data_folder);
// The day the note names; empty when there is no note or it names no day.
std::string ReadGreetingNote(const std::string& path);
// Notes `day` as greeted, making the note's folder when missing; false, with
// a warning, when it cannot be written.
bool WriteGreetingNote(const std::string& path, const std::string& day);

// The watcher's rule for a return to the computer (a resume, an unlock): it
// is greeted when it is the first of a day that began while the watcher
// waited and that no morning run has greeted yet.
class ReturnGreeting {
 public:
  using Clock = std::function<std::time_t()>;
  ReturnGreeting(std::string note_path, Clock clock);

  // The watcher's start counts as its day's greeting: at log-on the morning
  // run greets that day, and a watcher started by hand finds the user at
  // the computer already. Noted in the note, which stays the one record.
  void Begin();
  // A return: true when it is the first of a new day, which then counts as
  // greeted (in the note, and in memory should the note not be written).
  bool Greets();
  // The day a return now would belong to.
  std::string Today() const { return GreetingDayOf(clock_()); }

 private:
  std::string note_path_;
  Clock clock_;
  std::string greeted_by_watcher_;  // the last day this watcher greeted
};
