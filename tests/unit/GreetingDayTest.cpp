// The note of the date greeted, the night's hours, and the watcher's rule for
// a return to the computer, on a clock the test sets.
#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>

#include "support/EnvOverride.h"
#include "support/FileBytes.h"
#include "support/LogCapture.h"
#include "support/TestFolder.h"
#include "watch/GreetingDay.h"

namespace {

namespace fs = std::filesystem;

// The moment of a local date and time.
std::time_t At(int year, int month, int day, int hour, int minute = 0) {
  std::tm local{};
  local.tm_year = year - 1900;
  local.tm_mon = month - 1;
  local.tm_mday = day;
  local.tm_hour = hour;
  local.tm_min = minute;
  local.tm_isdst = -1;
  return std::mktime(&local);
}

// The date is the calendar's, midnight to midnight; the night, when no
// return is a morning, runs from midnight to 04:00.
TEST(GreetingDay, TheDateChangesAtMidnightAndTheNightEndsAtFour) {
  struct Case {
    std::time_t when;
    const char* date;
    bool night;
  };
  const Case cases[] = {
      {At(2026, 12, 17, 23, 59), "2026-12-17", false},
      {At(2026, 12, 18, 0, 0), "2026-12-18", true},
      {At(2026, 12, 18, 3, 59), "2026-12-18", true},
      {At(2026, 12, 18, 4, 0), "2026-12-18", false},
      {At(2027, 1, 1, 2), "2027-01-01", true},
      {At(2028, 2, 29, 9), "2028-02-29", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DateOf(c.when), c.date) << c.date;
    EXPECT_EQ(InTheNight(c.when), c.night) << c.date;
  }
  EXPECT_EQ(DayText(2027, 3, 1), "2027-03-01");
}

TEST(GreetingNote, HoldsOneDayAndReadsNothingElse) {
  TestFolder folder("aubade-note");
  const std::string note = GreetingNotePath((folder.Path() / "made/by/the/writer").string());
  EXPECT_EQ(ReadGreetingNote(note), "");
  ASSERT_TRUE(WriteGreetingNote(note, "2026-12-18"));
  EXPECT_EQ(FileBytes(note), "2026-12-18\n");
  EXPECT_EQ(ReadGreetingNote(note), "2026-12-18");
  for (const char* damaged : {"", "yesterday\n", "2026-12-1\n", "2026/12/18\n", "\n2026-12-18\n"}) {
    std::ofstream(note, std::ios::binary) << damaged;
    EXPECT_EQ(ReadGreetingNote(note), "") << damaged;
  }
}

// The watcher with its clock in the test's hand and its note in a folder of
// the test's own.
class ReturnGreetingRule : public ::testing::Test {
 protected:
  ReturnVerdict ReturnAt(std::time_t when) {
    now_ = when;
    return watcher_.Judge();
  }
  void BeginAt(std::time_t when) {
    now_ = when;
    watcher_.Begin();
  }

  TestFolder folder_{"aubade-return"};
  std::string note_ = GreetingNotePath(folder_.Path().string());
  std::time_t now_ = 0;
  ReturnGreeting watcher_{note_, [this] { return now_; }};
};

constexpr ReturnVerdict kMorning = ReturnVerdict::Morning;
constexpr ReturnVerdict kGreeted = ReturnVerdict::GreetedAlready;
constexpr ReturnVerdict kNight = ReturnVerdict::Night;

// A late evening unlock is no morning, nor one in the night; the next
// morning's first return is, and only that one.
TEST_F(ReturnGreetingRule, UnlockAtElevenThenAtSixGreetsOnceAtSix) {
  BeginAt(At(2026, 12, 17, 8));
  EXPECT_EQ(ReturnAt(At(2026, 12, 17, 23)), kGreeted);
  EXPECT_EQ(ReturnAt(At(2026, 12, 18, 1)), kNight);
  EXPECT_EQ(ReturnAt(At(2026, 12, 18, 6)), kMorning);
  EXPECT_EQ(ReadGreetingNote(note_), "2026-12-18");
  EXPECT_EQ(ReturnAt(At(2026, 12, 18, 6, 1)), kGreeted);
  EXPECT_EQ(ReturnAt(At(2026, 12, 18, 23)), kGreeted);
  EXPECT_EQ(ReturnAt(At(2026, 12, 19, 7)), kMorning);
}

// A return in the night is never a morning, even on a date nobody greeted:
// its song waits for the first return after 04:00.
TEST_F(ReturnGreetingRule, AReturnInTheNightWaitsForTheMorning) {
  BeginAt(At(2026, 12, 16, 22));
  EXPECT_EQ(ReturnAt(At(2026, 12, 18, 0, 0)), kNight);
  EXPECT_EQ(ReturnAt(At(2026, 12, 18, 2)), kNight);
  EXPECT_EQ(ReturnAt(At(2026, 12, 18, 3, 59)), kNight);
  EXPECT_EQ(ReadGreetingNote(note_), "2026-12-16");
  EXPECT_EQ(ReturnAt(At(2026, 12, 18, 4)), kMorning);
}

// The watcher that began yesterday evening, and a morning run at log-on that
// noted the date whose song it played: a return later that morning is not
// greeted again.
TEST_F(ReturnGreetingRule, AMorningRunThatPlayedCountsAsTodaysGreeting) {
  BeginAt(At(2026, 12, 17, 21));
  ASSERT_TRUE(WriteGreetingNote(note_, "2026-12-18"));  // as the morning run notes it
  EXPECT_EQ(ReturnAt(At(2026, 12, 18, 8)), kGreeted);
}

// The watcher's own start is its date's greeting, whatever the note held;
// one started in the night leaves the coming morning to its first return.
TEST_F(ReturnGreetingRule, TheStartingDateIsNeverGreetedOnReturn) {
  ASSERT_TRUE(WriteGreetingNote(note_, "2026-12-01"));
  BeginAt(At(2026, 12, 17, 22));
  EXPECT_EQ(ReadGreetingNote(note_), "2026-12-17");
  EXPECT_EQ(ReturnAt(At(2026, 12, 17, 23)), kGreeted);

  BeginAt(At(2026, 12, 18, 1));
  EXPECT_EQ(ReadGreetingNote(note_), "2026-12-17");
  EXPECT_EQ(ReturnAt(At(2026, 12, 18, 7)), kMorning);
}

// A note dated after today was written under a clock that ran ahead (a log-on
// with a wrong hardware clock): it is not believed, so the dates up to it are
// still greeted, and the next note takes its place.
TEST_F(ReturnGreetingRule, ANoteDatedAfterTodayIsNotBelieved) {
  BeginAt(At(2026, 12, 17, 21));
  ASSERT_TRUE(WriteGreetingNote(note_, "2026-12-19"));  // a morning run a day ahead
  EXPECT_EQ(ReturnAt(At(2026, 12, 18, 8)), kMorning);
  EXPECT_EQ(ReadGreetingNote(note_), "2026-12-18");
  EXPECT_EQ(ReturnAt(At(2026, 12, 18, 9)), kGreeted);
  EXPECT_EQ(ReturnAt(At(2026, 12, 19, 8)), kMorning);

  // A watcher's own start gives it way too.
  ASSERT_TRUE(WriteGreetingNote(note_, "2026-12-25"));
  BeginAt(At(2026, 12, 20, 9));
  EXPECT_EQ(ReadGreetingNote(note_), "2026-12-20");
  EXPECT_EQ(ReturnAt(At(2026, 12, 21, 9)), kMorning);
}

// A watcher carried to another time zone while it waits (a laptop flown
// east, a zone the user changed) judges the night and the date in the new
// zone at its next return.
TEST_F(ReturnGreetingRule, AWatcherWhoseZoneChangesJudgesInTheNewZone) {
  std::tm utc{};
  utc.tm_year = 2026 - 1900;
  utc.tm_mon = 11;
  utc.tm_mday = 18;
  utc.tm_hour = 2;
  const std::time_t moment = timegm(&utc);  // 02:00 in London, 11:00 in Tokyo
  {
    EnvOverride zone("TZ", "UTC0");
    tzset();  // the zone the process began with, read
    BeginAt(moment - 12 * 3600);
    EXPECT_EQ(ReturnAt(moment), kNight);
    EXPECT_EQ(DateOf(moment - 3 * 3600), "2026-12-17");
    ::setenv("TZ", "JST-9", 1);
    EXPECT_EQ(DateOf(moment - 3 * 3600), "2026-12-18");
    EXPECT_EQ(ReturnAt(moment), kMorning);
    EXPECT_EQ(ReadGreetingNote(note_), "2026-12-18");
  }
  tzset();
}

// Where the note cannot be written, the watcher still greets a date once,
// and says why the note was not kept.
TEST_F(ReturnGreetingRule, ANoteThatCannotBeWrittenStillGreetsADateOnce) {
  TestFolder blocked("aubade-blocked");
  std::ofstream(blocked.Path() / "file") << "a file where the folder belongs";
  LogCapture log;
  ReturnGreeting watcher(GreetingNotePath((blocked.Path() / "file").string()),
                         [this] { return now_; });
  now_ = At(2026, 12, 17, 8);
  watcher.Begin();
  now_ = At(2026, 12, 18, 8);
  EXPECT_EQ(watcher.Judge(), kMorning);
  EXPECT_EQ(watcher.Judge(), kGreeted);
  EXPECT_FALSE(log.Warnings("aubade.watch").empty());
}

}  // namespace
