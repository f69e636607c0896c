// Assigning play list entries to weekdays: the weekday chosen in the combo
// box, the double-click that rewrites list.txt and plays the entry, looking
// over the list, and the errors on the way.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <cerrno>
#include <clocale>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/language/Language.h"
#include "support/CompiledLocale.h"
#include "support/EnvOverride.h"
#include "support/FileBytes.h"
#include "support/LogCapture.h"
#include "support/ProgramHarness.h"

namespace {

const char kDays[][4] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};

// Seven entries with bytes a rewrite must keep: blanks at both ends, a tab,
// UTF-8 letters, an empty line; LF line ends.
const std::vector<std::string> kOldLines = {
    "/music/sunday.mp3", " monday with blanks.wav ",  "",        "/music/wednesday.mid",
    "\tthursday.avi",    "/music/fr\xC3\xA9itag.mp3", "saturday"};

std::string JoinLines(const std::vector<std::string>& lines, const std::string& end) {
  std::string bytes;
  for (const auto& line : lines) bytes += line + end;
  return bytes;
}

// A started program with two playable files loaded into the play list. Its
// window is the active one and its boxes are modal, so the focus moves as it
// does for a user: away from a control while a box is up, and back.
class WeekdayAssign : public ::testing::Test {
 protected:
  void SetUp() override {
    first_ = program_.AddMedia("first.wav", 4000);
    second_ = program_.AddMedia("second.wav", 6000);
    program_.modal_boxes = true;
  }

  // Starts with list.txt holding `list` (none written when empty) and loads
  // both files through the load button of the control strip.
  void StartAndLoad(const std::string& list) {
    if (!list.empty()) program_.WriteFile("list.txt", list);
    program_.Start();
    Form().show();
    program_.picks = {{first_, second_}};
    program_.Click(Form().SpeedButton15);
    ASSERT_EQ(Form().ListBox1->Count(), 2);
    program_.boxes.clear();
    program_.media->log.clear();
  }

  // Opens the notebook on its Setup page, as the user does before choosing.
  void OpenSetupPage() {
    program_.Click(Form().SpeedButton1);
    Form().TabbedNotebook1->setCurrentIndex(1);
    program_.Settle();
  }

  // Picks the day from the combo box's drop-down list with the keyboard:
  // open the list, walk to the item, press Return.
  void ChooseDay(const std::string& day) {
    TComboBox* combo = Form().WeekIndicator;
    const int target = combo->findText(QString::fromStdString(day));
    ASSERT_GE(target, 0) << day;
    combo->showPopup();
    program_.Settle();
    QAbstractItemView* list = combo->view();
    ASSERT_TRUE(list->isVisible());
    int at = list->currentIndex().row();
    for (; at < target; ++at) QTest::keyClick(list, Qt::Key_Down);
    for (; at > target; --at) QTest::keyClick(list, Qt::Key_Up);
    QTest::keyClick(list, Qt::Key_Return);
    program_.Settle();
    ASSERT_FALSE(list->isVisible()) << day;
  }

  // The click of a user into the window makes it the active one again once
  // a box has gone.
  void ActivateWindow() {
    Form().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Form()));
  }

  // Opens the Setup page and clicks into the combo box's text field at its
  // end, as the user gives it the focus before typing.
  void FocusWeekIndicator() {
    ActivateWindow();
    OpenSetupPage();
    QLineEdit* field = Form().WeekIndicator->lineEdit();
    QTest::mouseClick(field, Qt::LeftButton, {}, QPoint(field->width() - 2, field->height() / 2));
    program_.Settle();
    ASSERT_TRUE(Form().WeekIndicator->hasFocus());
  }

  // A key pressed on the keyboard: it goes to the control with the focus.
  void PressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    QTest::keyClick(focus, key, modifiers);
    program_.Settle();
  }

  // Types `text` into the combo box a letter at a time. Each letter is a
  // change that hides the notebook, so the user opens it and clicks into the
  // box again before the next one.
  void TypeIntoWeekIndicator(const std::string& text) {
    for (const char letter : text) {
      FocusWeekIndicator();
      QTest::keyClick(QApplication::focusWidget(), letter);
      program_.Settle();
    }
  }

  // A left double-click on the row as the mouse makes it: press, release,
  // double-click, release.
  void DoubleClickRow(int row) {
    TListBox* box = Form().ListBox1;
    QWidget* surface = box->viewport();
    const QPoint at = row < box->Count() ? box->visualItemRect(box->item(row)).center()
                                         : QPoint(surface->width() / 2, surface->height() - 5);
    QTest::mousePress(surface, Qt::LeftButton, {}, at);
    QTest::mouseRelease(surface, Qt::LeftButton, {}, at);
    QTest::mouseDClick(surface, Qt::LeftButton, {}, at);
    QTest::mouseRelease(surface, Qt::LeftButton, {}, at);
    program_.Settle();
  }

  std::string ListBytes() { return FileBytes(program_.ListPath()); }
  TForm1& Form() { return program_.Form(); }
  // The media log from the last entry that reads `entry` on.
  std::vector<std::string> LogAfterLast(const std::string& entry) {
    const auto& log = program_.media->log;
    for (auto at = log.size(); at-- > 0;)
      if (log[at] == entry) return {log.begin() + static_cast<long>(at) + 1, log.end()};
    return {"<no " + entry + ">"};
  }

  ProgramHarness program_;
  std::string first_;
  std::string second_;
};

TEST_F(WeekdayAssign, EachDayPickedFromTheListSetsItsNumberAndAsksForADoubleClick) {
  StartAndLoad(JoinLines(kOldLines, "\n"));
  for (int day = 0; day < 7; ++day) {
    OpenSetupPage();
    program_.boxes.clear();
    ChooseDay(kDays[day]);
    EXPECT_EQ(Form().WeekIndicator->Text(), kDays[day]);
    EXPECT_EQ(Form().Edit4->Text(), std::to_string(day)) << kDays[day];
    EXPECT_TRUE(Form().TabbedNotebook1->isHidden()) << kDays[day];
    ASSERT_EQ(program_.boxes.size(), 1u) << kDays[day];
    EXPECT_EQ(program_.boxes[0].text, "Please select and DoubleClick");
    EXPECT_EQ(program_.boxes[0].caption, "Setup weekindicator");
    EXPECT_FALSE(program_.boxes[0].error_icon);
  }
  EXPECT_EQ(ListBytes(), JoinLines(kOldLines, "\n"));  // choosing writes nothing
}

TEST_F(WeekdayAssign, DoubleClickAssignsTheEntryToTheChosenDayAndPlaysIt) {
  StartAndLoad(JoinLines(kOldLines, "\n"));
  OpenSetupPage();
  ChooseDay("Wed");
  ASSERT_EQ(Form().Edit4->Text(), "3");
  program_.boxes.clear();

  DoubleClickRow(1);
  std::vector<std::string> expected = kOldLines;
  expected[3] = second_;
  EXPECT_EQ(ListBytes(), JoinLines(expected, "\r\n"));
  EXPECT_EQ(Form().Edit3->Text(), "/music/wednesday.mid");
  EXPECT_EQ(Form().Edit2->Text(), second_);
  // The press opened the entry stopped; the double-click plays that device.
  EXPECT_EQ(LogAfterLast("open " + second_), (std::vector<std::string>{"stop", "stop", "play"}));
  ASSERT_NE(program_.media->Current(), nullptr);
  EXPECT_EQ(program_.media->Current()->Path(), second_);
  EXPECT_EQ(program_.media->Current()->Mode(), platform::DeviceMode::Playing);
  EXPECT_TRUE(program_.boxes.empty());
}

TEST_F(WeekdayAssign, TheLastOfSeveralDoubleClicksWins) {
  StartAndLoad(JoinLines(kOldLines, "\n"));
  OpenSetupPage();
  ChooseDay("Fri");
  DoubleClickRow(0);
  DoubleClickRow(1);
  std::vector<std::string> expected = kOldLines;
  expected[5] = second_;
  EXPECT_EQ(ListBytes(), JoinLines(expected, "\r\n"));
  EXPECT_EQ(Form().Edit3->Text(), first_);  // the first double-click's entry
  EXPECT_EQ(program_.media->Current()->Path(), second_);
}

// Without a chosen day the entry lands after the seventh line, which is not
// written: the first seven lines come back with CR LF ends.
TEST(WeekdayAssignWithoutDay, RewritesTheFirstSevenLinesAndPlays) {
  struct Case {
    const char* name;
    std::string bytes;
    std::string expected;
  };
  const std::vector<std::string> nine = {"a", "b", "c", "d", "e", "f", "g", "h", "i"};
  const std::string seven_crlf = "a\r\nb\r\nc\r\nd\r\ne\r\nf\r\ng\r\n";
  const std::vector<Case> cases = {
      {"nine CR-only records", JoinLines(nine, "\r"), seven_crlf},
      {"nine LF lines", JoinLines(nine, "\n"), seven_crlf},
      {"mixed ends, no final break", "a\rb\nc\r\nd\re\nf\r\ng\rh", seven_crlf},
      {"three lines", "a\r\nb\r\nc\r\n", "a\r\nb\r\nc\r\n\r\n\r\n\r\n\r\n"},
      {"empty file", "", "\r\n\r\n\r\n\r\n\r\n\r\n\r\n"},
  };
  for (const Case& c : cases) {
    ProgramHarness program;
    const std::string song = program.AddMedia("song.wav", 3000);
    program.WriteFile("list.txt", c.bytes);
    program.Start();
    program.Form().show();
    program.picks = {{song}};
    program.Click(program.Form().SpeedButton15);
    program.boxes.clear();
    program.media->log.clear();
    ASSERT_EQ(program.Form().Edit4->Text(), "7");

    TListBox* box = program.Form().ListBox1;
    const QPoint at = box->visualItemRect(box->item(0)).center();
    QTest::mousePress(box->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseRelease(box->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(box->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseRelease(box->viewport(), Qt::LeftButton, {}, at);
    program.Settle();

    EXPECT_EQ(FileBytes(program.ListPath()), c.expected) << c.name;
    ASSERT_FALSE(program.media->log.empty()) << c.name;
    EXPECT_EQ(program.media->log.back(), "play") << c.name;
    EXPECT_TRUE(program.boxes.empty()) << c.name;
  }
}

// The list.txt made at the first start has CR-only records; one assignment
// turns it into seven CR LF lines.
TEST_F(WeekdayAssign, TheDefaultListBecomesSevenLinesWithTheDayChanged) {
  StartAndLoad("");
  const std::string tune = program_.Folder() + "default.mp3";
  ASSERT_EQ(ListBytes(), JoinLines(std::vector<std::string>(7, tune), "\r"));
  OpenSetupPage();
  ChooseDay("Tue");
  DoubleClickRow(0);
  std::vector<std::string> expected(7, tune);
  expected[2] = first_;
  EXPECT_EQ(ListBytes(), JoinLines(expected, "\r\n"));
}

// Typing is a change per keystroke, and the text is exactly what was typed:
// only a day's exact name, letter case counting, chooses it. Neither the focus
// leaving the box for the message box nor Enter turns the text into a day.
TEST_F(WeekdayAssign, TypedTextChoosesADayOnlyByItsExactName) {
  struct Case {
    const char* typed;
    const char* day_number;  // Edit4 afterwards; "1" is Monday, chosen before
  };
  const std::vector<Case> cases = {
      {"wed", "1"}, {"S", "1"}, {"sat", "1"}, {"Sa", "1"}, {"Sat", "6"}, {"Sun", "0"},
  };
  StartAndLoad(JoinLines(kOldLines, "\n"));
  for (const Case& c : cases) {
    OpenSetupPage();
    ChooseDay("Mon");
    ASSERT_EQ(Form().Edit4->Text(), "1");
    FocusWeekIndicator();
    PressKey(Qt::Key_A, Qt::ControlModifier);
    PressKey(Qt::Key_Backspace);  // empties the field: one change
    ASSERT_EQ(Form().WeekIndicator->Text(), "") << c.typed;
    program_.boxes.clear();

    TypeIntoWeekIndicator(c.typed);
    EXPECT_EQ(Form().WeekIndicator->Text(), c.typed);
    EXPECT_EQ(Form().Edit4->Text(), c.day_number) << c.typed;
    EXPECT_EQ(program_.boxes.size(), std::string(c.typed).size()) << c.typed;
    for (const Box& box : program_.boxes) {
      EXPECT_EQ(box.text, "Please select and DoubleClick");
      EXPECT_EQ(box.caption, "Setup weekindicator");
    }
    EXPECT_TRUE(Form().TabbedNotebook1->isHidden());

    // Enter edits nothing: no change, and the text stays as typed.
    FocusWeekIndicator();
    program_.boxes.clear();
    PressKey(Qt::Key_Return);
    FocusWeekIndicator();  // and the focus leaves again
    Form().SpeedButton2->click();
    program_.Settle();
    EXPECT_TRUE(program_.boxes.empty()) << c.typed;
    EXPECT_EQ(Form().WeekIndicator->Text(), c.typed);
    EXPECT_EQ(Form().Edit4->Text(), c.day_number) << c.typed;
  }
  EXPECT_EQ(ListBytes(), JoinLines(kOldLines, "\n"));
}

// Before any pick the box shows its own name and no item is current: the
// first arrow down picks Sunday. Each step is one change.
TEST_F(WeekdayAssign, ArrowKeysOnTheClosedBoxStartFromSunday) {
  StartAndLoad(JoinLines(kOldLines, "\n"));
  ASSERT_EQ(Form().WeekIndicator->Text(), "WeekIndicator");
  const std::vector<std::pair<Qt::Key, std::string>> steps = {
      {Qt::Key_Down, "Sun"}, {Qt::Key_Down, "Mon"}, {Qt::Key_Down, "Tue"}, {Qt::Key_Up, "Mon"}};
  for (const auto& [key, day] : steps) {
    FocusWeekIndicator();
    program_.boxes.clear();
    PressKey(key);
    EXPECT_EQ(Form().WeekIndicator->Text(), day);
    EXPECT_EQ(program_.boxes.size(), 1u) << day;
  }
  EXPECT_EQ(Form().Edit4->Text(), "1");
}

TEST_F(WeekdayAssign, DoubleClickOnAnEmptyListLeavesTheFileAlone) {
  const std::string bytes = "x\ry\r\nz\n";
  program_.WriteFile("list.txt", bytes);
  program_.Start();
  Form().show();
  ASSERT_EQ(Form().ListBox1->Count(), 0);
  program_.boxes.clear();
  DoubleClickRow(0);
  ASSERT_FALSE(program_.boxes.empty());
  for (const Box& box : program_.boxes) {
    EXPECT_EQ(box.text, "List index out of bounds (-1)");  // ends in ")": no full stop
    EXPECT_EQ(box.caption, "Aubade");
    EXPECT_TRUE(box.error_icon);
  }
  EXPECT_EQ(program_.boxes.size(), 1u) << "a press on no entry is not a click";
  EXPECT_EQ(ListBytes(), bytes);
  EXPECT_TRUE(program_.media->log.empty());
}

// A list that gets the focus by Tab has a current row and no selection; a
// double-click on its bare space then has no entry to assign.
TEST_F(WeekdayAssign, DoubleClickOnBareSpaceWithNothingSelectedLeavesTheFileAlone) {
  StartAndLoad(JoinLines(kOldLines, "\n"));
  OpenSetupPage();
  ChooseDay("Wed");
  program_.boxes.clear();
  ActivateWindow();
  Form().Edit5->setFocus();  // the title field, which Tab leaves for the list
  PressKey(Qt::Key_Tab);
  ASSERT_EQ(QApplication::focusWidget(), Form().ListBox1);
  EXPECT_EQ(Form().ListBox1->ItemIndex(), -1);

  DoubleClickRow(Form().ListBox1->Count());  // below the last entry
  ASSERT_EQ(program_.boxes.size(), 1u);
  EXPECT_EQ(program_.boxes[0].text, "List index out of bounds (-1)");
  EXPECT_TRUE(program_.boxes[0].error_icon);
  EXPECT_EQ(ListBytes(), JoinLines(kOldLines, "\n"));
  EXPECT_TRUE(program_.media->log.empty());
}

TEST_F(WeekdayAssign, AListDeletedWhileRunningIsReportedAndNotRecreated) {
  StartAndLoad(JoinLines(kOldLines, "\n"));
  OpenSetupPage();
  ChooseDay("Mon");
  program_.boxes.clear();
  ASSERT_EQ(std::remove(program_.ListPath().c_str()), 0);
  const std::string error = "Cannot open file " + program_.ListPath() + ".";

  DoubleClickRow(0);
  ASSERT_EQ(program_.boxes.size(), 1u);
  EXPECT_EQ(program_.boxes[0].text, error);
  EXPECT_EQ(program_.boxes[0].caption, "Aubade");
  EXPECT_TRUE(program_.boxes[0].error_icon);
  EXPECT_FALSE(std::ifstream(program_.ListPath()).good());
  EXPECT_EQ(LogAfterLast("open " + first_), std::vector<std::string>{"stop"});  // the press only

  OpenSetupPage();
  program_.Click(Form().Button8);
  ASSERT_EQ(program_.boxes.size(), 2u);
  EXPECT_EQ(program_.boxes[1].text, error);
  EXPECT_TRUE(program_.boxes[1].error_icon);
  EXPECT_TRUE(Form().Memo3->isVisible());
  EXPECT_EQ(Form().Memo3->Lines(), std::vector<std::string>{"Memo3"});
  EXPECT_FALSE(std::ifstream(program_.ListPath()).good());
}

TEST_F(WeekdayAssign, LookingOverShowsTheListAndADoubleClickHidesIt) {
  StartAndLoad("one\rtwo\r\nthree\n");
  OpenSetupPage();
  ASSERT_TRUE(Form().Memo3->isHidden());
  program_.Click(Form().Button8);
  EXPECT_TRUE(Form().Memo3->isVisible());
  EXPECT_EQ(Form().Memo3->Lines(), (std::vector<std::string>{"one", "two", "three"}));
  EXPECT_EQ(Form().Memo3->toPlainText().toStdString(), "one\ntwo\nthree");

  QWidget* surface = Form().Memo3->viewport();
  QTest::mousePress(surface, Qt::LeftButton);
  QTest::mouseRelease(surface, Qt::LeftButton);
  QTest::mouseDClick(surface, Qt::LeftButton);
  QTest::mouseRelease(surface, Qt::LeftButton);
  program_.Settle();
  EXPECT_TRUE(Form().Memo3->isHidden());
  EXPECT_TRUE(Form().TabbedNotebook1->isVisible());
  EXPECT_TRUE(program_.boxes.empty());
}

// The box that tells the user the list was not saved.
std::string NotSavedText(const std::string& path, const std::string& reason) {
  return "Could not save the weekday list " + path + ": " + reason +
         ". The old list stays as it was.";
}

// Lowers the largest file the process may write to `bytes` while it lives:
// a longer write fails with EFBIG, for root too, as on a full disk.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) : old_signal_(std::signal(SIGXFSZ, SIG_IGN)) {
    getrlimit(RLIMIT_FSIZE, &old_);
    rlimit lowered = old_;
    lowered.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &lowered);
  }
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &old_);
    std::signal(SIGXFSZ, old_signal_);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit old_{};
  void (*old_signal_)(int);
};

// One way for the rewrite of a double-click to fail.
struct FailedSave {
  const char* name;
  std::function<void()> arrange;  // before the double-click
  std::function<void()> undo;     // after it
  const char* reason;             // the system's words; nullptr: no box
};

// With Wednesday chosen, double-clicks the second entry with each case
// arranged: a failure is told in a box naming list.txt and the reason, that
// says the old list stays; the list keeps its bytes and the entry plays.
class FailedSaves : public WeekdayAssign {
 protected:
  void Check(const std::vector<FailedSave>& cases) {
    StartAndLoad(JoinLines(kOldLines, "\n"));
    OpenSetupPage();
    ChooseDay("Wed");
    for (const FailedSave& c : cases) {
      c.arrange();
      const std::string before = ListBytes();
      program_.boxes.clear();
      DoubleClickRow(1);
      c.undo();
      if (c.reason) {
        ASSERT_EQ(program_.boxes.size(), 1u) << c.name;
        EXPECT_EQ(program_.boxes[0].text, NotSavedText(program_.ListPath(), c.reason)) << c.name;
        EXPECT_EQ(program_.boxes[0].caption, "Weekday list") << c.name;
        EXPECT_FALSE(program_.boxes[0].error_icon) << c.name;
      } else {
        EXPECT_TRUE(program_.boxes.empty()) << c.name;
      }
      EXPECT_EQ(ListBytes(), before) << c.name;
      ASSERT_NE(program_.media->Current(), nullptr) << c.name;
      EXPECT_EQ(program_.media->Current()->Path(), second_) << c.name;
      EXPECT_EQ(program_.media->Current()->Mode(), platform::DeviceMode::Playing) << c.name;
    }
  }
};

// Cases that fail for root as well. A list its owner made read-only stays as
// it is without a word, as it always has: a lock the user chose.
TEST_F(FailedSaves, AreToldWhoeverRunsTheProgram) {
  std::optional<FileSizeLimit> limit;
  const std::string list = program_.ListPath();
  Check({
      {"a write the disk refuses", [&limit] { limit.emplace(16); }, [&limit] { limit.reset(); },
       "File too large"},
      {"a list nobody may write", [list] { chmod(list.c_str(), 0444); },
       [list] { chmod(list.c_str(), 0644); }, nullptr},
  });
}

// Puts German in force while it lives, and English back after.
class InGerman {
 public:
  InGerman() { ok = platform::UseTranslationFile(":/i18n/aubade_de.qm", "de_DE"); }
  ~InGerman() { platform::UseNoTranslation(); }
  InGerman(const InGerman&) = delete;
  InGerman& operator=(const InGerman&) = delete;
  bool ok = false;
};

// In German the box gives the system's reason in German too, where the C
// library has the language (its locale compiled for the test); the log line
// keeps the English reason.
TEST_F(FailedSaves, TellTheSystemsReasonInTheUsersLanguage) {
  const std::string locales = CompiledLocaleFolder("de_DE.UTF-8");
  if (locales.empty()) GTEST_SKIP() << "needs localedef and the locales package's sources";
  const EnvOverride locale_path("LOCPATH", locales);
  StartAndLoad(JoinLines(kOldLines, "\n"));
  OpenSetupPage();
  ChooseDay("Wed");
  const InGerman german;
  ASSERT_TRUE(german.ok);
  const LogCapture log;
  program_.boxes.clear();
  {
    const FileSizeLimit limit(16);
    DoubleClickRow(1);
  }
  // The C library's own German words for the reason.
  const locale_t german_words = newlocale(LC_MESSAGES_MASK, "de_DE.UTF-8", nullptr);
  ASSERT_NE(german_words, nullptr);
  const std::string reason = strerror_l(EFBIG, german_words);
  freelocale(german_words);
  ASSERT_NE(reason, "File too large");
  ASSERT_EQ(program_.boxes.size(), 1u);
  EXPECT_NE(program_.boxes[0].text.find(": " + reason + "."), std::string::npos)
      << program_.boxes[0].text;
  const std::vector<std::string> warnings = log.Warnings("aubade.list");
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_NE(warnings[0].find(": File too large"), std::string::npos) << warnings[0];
}

// Folders the user may not write; root may write any, so these need a user.
TEST_F(FailedSaves, AreToldForFoldersTheUserMayNotWrite) {
  if (geteuid() == 0) GTEST_SKIP() << "root writes into any folder, whatever its mode";
  const std::string folder = program_.Folder();
  const std::string store = folder + "store";
  Check({
      {"a read-only folder", [folder] { chmod(folder.c_str(), 0555); },
       [folder] { chmod(folder.c_str(), 0755); }, "Permission denied"},
      {"a link into a read-only folder",
       [folder, store] {
         mkdir(store.c_str(), 0755);
         rename((folder + "list.txt").c_str(), (store + "/list.txt").c_str());
         symlink("store/list.txt", (folder + "list.txt").c_str());
         chmod(store.c_str(), 0555);
       },
       [store] { chmod(store.c_str(), 0755); }, "Permission denied"},
  });
}

// A file name may hold CR or LF; written into the list it would split its
// line and move every later day. Such an entry is not assigned: a box says
// why, the list keeps its bytes, and the entry plays as any other.
TEST_F(WeekdayAssign, ANameWithALineBreakIsNotAssigned) {
  const std::vector<std::string> names = {program_.AddMedia("carriage\rreturn.wav", 3000),
                                          program_.AddMedia("line\nfeed.wav", 3000),
                                          program_.AddMedia("both\r\nends.wav", 3000)};
  program_.WriteFile("list.txt", JoinLines(kOldLines, "\n"));
  program_.Start();
  Form().show();
  program_.picks = {names};
  program_.Click(Form().SpeedButton15);
  ASSERT_EQ(Form().ListBox1->Count(), 3);
  OpenSetupPage();
  ChooseDay("Thu");
  for (int row = 0; row < 3; ++row) {
    const std::string& name = names[static_cast<std::size_t>(row)];
    ASSERT_EQ(Form().ListBox1->Item(row), name);
    program_.boxes.clear();
    DoubleClickRow(row);
    ASSERT_EQ(program_.boxes.size(), 1u) << name;
    EXPECT_EQ(program_.boxes[0].text,
              "This file's name holds a line break, which the weekday list cannot hold, so it "
              "was not assigned to the day. The list stays as it was.")
        << name;
    EXPECT_EQ(program_.boxes[0].caption, "Weekday list");
    EXPECT_FALSE(program_.boxes[0].error_icon);
    EXPECT_EQ(ListBytes(), JoinLines(kOldLines, "\n")) << name;
    ASSERT_NE(program_.media->Current(), nullptr) << name;
    EXPECT_EQ(program_.media->Current()->Path(), name);
    EXPECT_EQ(program_.media->Current()->Mode(), platform::DeviceMode::Playing) << name;
  }
}

// The press before the double-click could not open the entry: the
// assignment is still made, then stopping finds no device and nothing plays.
TEST_F(WeekdayAssign, WithNoDeviceOpenTheAssignmentIsMadeButNothingPlays) {
  program_.media->files[second_].open_error = "The file is damaged";
  StartAndLoad(JoinLines(kOldLines, "\n"));
  OpenSetupPage();
  ChooseDay("Sat");
  program_.boxes.clear();

  DoubleClickRow(1);
  std::vector<std::string> expected = kOldLines;
  expected[6] = second_;
  EXPECT_EQ(ListBytes(), JoinLines(expected, "\r\n"));
  ASSERT_EQ(program_.boxes.size(), 2u);
  EXPECT_EQ(program_.boxes[0].text, "The file is damaged.");  // the press's failed open
  EXPECT_EQ(program_.boxes[1].text, "No MCI device open.");
  EXPECT_EQ(program_.boxes[1].caption, "Aubade");
  EXPECT_TRUE(program_.boxes[1].error_icon);
  EXPECT_EQ(LogAfterLast("open " + second_), std::vector<std::string>{});
  EXPECT_EQ(program_.media->Current(), nullptr);
}

}  // namespace
