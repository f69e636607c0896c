// The edit and the memo read back the text they show, whichever way it came:
// the program's SetText, Qt's own setters, or the user's typing; and bytes
// that are not UTF-8 (a file name on disk) survive while they are shown.
#include <gtest/gtest.h>

#include <QTest>
#include <QTextCursor>
#include <functional>
#include <string>
#include <vector>

#include "platform/controls/Edit.h"
#include "platform/controls/Memo.h"

namespace {

// Latin-1 bytes of a file name, which are not UTF-8.
const std::string kNotUtf8 =
    "/m\xfa"
    "sica/ma\xf1"
    "ana.mp3";

// Types `text` key by key, as a user would (QTest's own typing knows only ASCII).
void Type(QWidget* widget, const QString& text) {
  for (const QChar character : text)
    QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(character), Qt::NoModifier);
}

TEST(TextControls, AnEditReadsBackItsTextWhicheverWayItWasSet) {
  struct Case {
    const char* how;
    std::function<void(platform::TEdit&)> set;
  };
  const std::string expected = "/home/zoë/Morgen.ogg";
  const std::vector<Case> cases = {
      {"SetText", [&](platform::TEdit& edit) { edit.SetText(expected); }},
      {"Qt's setText", [&](platform::TEdit& edit) { edit.setText(QString::fromUtf8(expected)); }},
      {"typed",
       [&](platform::TEdit& edit) {
         edit.SetText("old");
         edit.selectAll();
         Type(&edit, QString::fromUtf8(expected));
       }},
      {"SetText, then Qt's setText over it",
       [&](platform::TEdit& edit) {
         edit.SetText(kNotUtf8);
         edit.setText(QString::fromUtf8(expected));
       }},
  };
  for (const Case& c : cases) {
    platform::TEdit edit(nullptr);
    c.set(edit);
    EXPECT_EQ(edit.Text(), expected) << c.how;
    EXPECT_EQ(edit.text(), QString::fromUtf8(expected)) << c.how;
  }
}

TEST(TextControls, AnEditKeepsBytesThatAreNotUtf8WhileItShowsThem) {
  platform::TEdit edit(nullptr);
  edit.SetText(kNotUtf8);
  EXPECT_EQ(edit.Text(), kNotUtf8);
  edit.end(false);
  QTest::keyClick(&edit, Qt::Key_X);  // the user changes the text: it is what is shown now
  EXPECT_EQ(edit.Text(), edit.text().toUtf8().toStdString());
  QTest::keyClick(&edit, Qt::Key_Backspace);  // and back as it was set
  EXPECT_EQ(edit.Text(), kNotUtf8);
}

TEST(TextControls, AMemoReadsBackItsLinesWhicheverWayTheyWereSet) {
  const std::vector<std::string> expected = {"Sunday", "", "mañana\u00a0song"};
  struct Case {
    const char* how;
    std::function<void(platform::TMemo&)> set;
  };
  const std::vector<Case> cases = {
      {"SetLines", [&](platform::TMemo& memo) { memo.SetLines(expected); }},
      {"SetLine by line",
       [&](platform::TMemo& memo) {
         memo.SetLine(2, expected[2]);
         memo.SetLine(0, expected[0]);
       }},
      {"Qt's setPlainText",
       [&](platform::TMemo& memo) {
         memo.setPlainText(QString::fromUtf8("Sunday\n\nmañana\u00a0song"));
       }},
      {"typed over other lines",
       [&](platform::TMemo& memo) {
         memo.SetLines({"old", "lines"});
         memo.selectAll();
         QTest::keyClicks(&memo, "Sunday");
         QTest::keyClick(&memo, Qt::Key_Return);
         QTest::keyClick(&memo, Qt::Key_Return);
         Type(&memo, QString::fromUtf8("mañana\u00a0song"));
       }},
  };
  for (const Case& c : cases) {
    platform::TMemo memo(nullptr);
    c.set(memo);
    EXPECT_EQ(memo.Lines(), expected) << c.how;
    EXPECT_EQ(memo.LineCount(), 3) << c.how;
    EXPECT_EQ(memo.Text(), "Sunday\r\n\r\nmañana\u00a0song\r\n") << c.how;
  }
}

TEST(TextControls, AMemoLineThatIsNotUtf8SurvivesAnEditOfAnotherLine) {
  platform::TMemo memo(nullptr);
  EXPECT_TRUE(memo.Lines().empty());
  memo.SetLines({"Monday", kNotUtf8, "Wednesday"});
  memo.moveCursor(QTextCursor::Start);
  memo.moveCursor(QTextCursor::EndOfLine);
  QTest::keyClicks(&memo, "!");
  EXPECT_EQ(memo.Lines(), (std::vector<std::string>{"Monday!", kNotUtf8, "Wednesday"}));
  memo.SetLine(4, "Friday");
  EXPECT_EQ(memo.Lines(),
            (std::vector<std::string>{"Monday!", kNotUtf8, "Wednesday", "", "Friday"}));
  EXPECT_EQ(memo.Line(9), "");
}

}  // namespace
