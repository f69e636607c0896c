// The note of the last date greeted, and the watcher's rule for a return to
// the computer. A date is greeted once its song has played, whichever start
// played it: a morning run notes the calendar date whose song it played, the
// date its weekday came from. The watcher greets no date whose song has
// played, and no return between midnight and 04:00, which is late at night
// rather than a morning. Local time is read in the zone in force at each
// reading, and a note dated after today (a clock that ran ahead) is not
// believed.
#pragma once

#include <ctime>
#include <functional>
#include <string>

// The hour at which the night ends and a return can be a morning.
inline constexpr int kMorningBeginsAtHour = 4;

// A calendar date as the note writes it, "YYYY-MM-DD".
std::string DayText(int year, int month, int day);
// The local calendar date of the moment `when`, as the note writes it.
std::string DateOf(std::time_t when);
// True for a moment between local midnight and 04:00.
bool InTheNight(std::time_t when);

// The note's path in the program's folder of the user's data home.
std::string GreetingNotePath(const std::string& data_folder);
// The date the note names; empty when there is no note or it names no date.
std::string ReadGreetingNote(const std::string& path);
// Notes `day` as greeted, making the note's folder when missing; false, with
// a warning, when it cannot be written.
bool WriteGreetingNote(const std::string& path, const std::string& day);

// What a return to the computer is to the watcher.
enum class ReturnVerdict {
  Morning,         // the first return of a date not greeted yet: a morning run
  GreetedAlready,  // its date's song has played, or this watcher greeted it
  Night,           // before 04:00: late at night, not a morning
};

// The watcher's rule for a return to the computer (a resume, an unlock): it
// is a morning when it is the first of a date that no start has greeted yet,
// and not in the night.
class ReturnGreeting {
 public:
  using Clock = std::function<std::time_t()>;
  ReturnGreeting(std::string note_path, Clock clock);

  // The watcher's start counts as its date's greeting: at log-on the morning
  // run greets that date, and a watcher started by hand finds the user at the
  // computer already. A start in the night leaves the coming morning to its
  // first return. Noted in the note, which stays the one record.
  void Begin();
  // A return's verdict; a morning counts as greeted from then on (in the
  // note, and in memory should the note not be written).
  ReturnVerdict Judge();
  // The date a return now would belong to.
  std::string Today() const { return DateOf(clock_()); }

 private:
  // Notes today as greeted, unless the note names today already; a note of a
  // later date is not believed and gives way.
  void NoteGreeted(const std::string& today);

  std::string note_path_;
  Clock clock_;
  std::string greeted_by_watcher_;  // the last date this watcher greeted
};
