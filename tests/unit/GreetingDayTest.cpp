// The greeting day, which changes at 04:00 local time, its note, and the
// watcher's rule for a return to the computer, on a clock the test sets.
#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>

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

TEST(GreetingDay, ChangesAtFourInTheMorning) {
  struct Case {
    std::time_t when;
    const char* day;
  };
  const Case cases[] = {
      {At(2026, 12, 17, 8), "2026-12-17"},     {At(2026, 12, 17, 23), "2026-12-17"},
      {At(2026, 12, 18, 0, 30), "2026-12-17"}, {At(2026, 12, 18, 3, 59), "2026-12-17"},
      {At(2026, 12, 18, 4, 0), "2026-12-18"},  {At(2027, 1, 1, 2), "2026-12-31"},
      {At(2028, 3, 1, 1), "2028-02-29"},       {At(2027, 3, 1, 1), "2027-02-28"},
  };
  for (const Case& c : cases) EXPECT_EQ(GreetingDayOf(c.when), c.day) << c.day;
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
  bool ReturnAt(std::time_t when) {
    now_ = when;
    return watcher_.Greets();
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

// A late evening unlock is no morning; the next morning's first return is,
// and only that one.
TEST_F(ReturnGreetingRule, UnlockAtElevenThenAtSixGreetsOnceAtSix) {
  BeginAt(At(2026, 12, 17, 8));
  EXPECT_FALSE(ReturnAt(At(2026, 12, 17, 23)));
  EXPECT_FALSE(ReturnAt(At(2026, 12, 18, 1)));
  EXPECT_TRUE(ReturnAt(At(2026, 12, 18, 6)));
  EXPECT_EQ(ReadGreetingNote(note_), "2026-12-18");
  EXPECT_FALSE(ReturnAt(At(2026, 12, 18, 6, 1)));
  EXPECT_FALSE(ReturnAt(At(2026, 12, 18, 23)));
  EXPECT_TRUE(ReturnAt(At(2026, 12, 19, 7)));
}

// The watcher that began yesterday evening, and a morning run at log-on that
// noted today: a return later that morning is not greeted again.
TEST_F(ReturnGreetingRule, AMorningRunThatPlayedCountsAsTodaysGreeting) {
  BeginAt(At(2026, 12, 17, 21));
  now_ = At(2026, 12, 18, 7);
  ASSERT_TRUE(WriteGreetingNote(note_, GreetingDayOf(now_)));  // as the morning run notes it
  EXPECT_FALSE(ReturnAt(At(2026, 12, 18, 8)));
}

// The watcher's own start is its day's greeting, whatever the note held.
TEST_F(ReturnGreetingRule, TheStartingDayIsNeverGreetedOnReturn) {
  ASSERT_TRUE(WriteGreetingNote(note_, "2026-12-01"));
  BeginAt(At(2026, 12, 17, 22));
  EXPECT_EQ(ReadGreetingNote(note_), "2026-12-17");
  EXPECT_FALSE(ReturnAt(At(2026, 12, 17, 23)));
  // A note of a day that has not come yet (the clock was set back) is left.
  ASSERT_TRUE(WriteGreetingNote(note_, "2026-12-20"));
  BeginAt(At(2026, 12, 18, 9));
  EXPECT_EQ(ReadGreetingNote(note_), "2026-12-20");
  EXPECT_FALSE(ReturnAt(At(2026, 12, 19, 9)));
}

// Where the note cannot be written, the watcher still greets a day once, and
// says why the note was not kept.
TEST_F(ReturnGreetingRule, ANoteThatCannotBeWrittenStillGreetsADayOnce) {
  TestFolder blocked("aubade-blocked");
  std::ofstream(blocked.Path() / "file") << "a file where the folder belongs";
  LogCapture log;
  ReturnGreeting watcher(GreetingNotePath((blocked.Path() / "file").string()),
                         [this] { return now_; });
  now_ = At(2026, 12, 17, 8);
  watcher.Begin();
  now_ = At(2026, 12, 18, 8);
  EXPECT_TRUE(watcher.Greets());
  EXPECT_FALSE(watcher.Greets());
  EXPECT_FALSE(log.Warnings("aubade.watch").empty());
}

}  // namespace
