// Navigation between the play list and the notebook, the grouped look of the
// navigation strip, the two Exit buttons, the usage text and the motto field.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTabBar>
#include <QTest>
#include <functional>
#include <string>
#include <vector>

#include "app/Motto.h"
#include "support/ProgramHarness.h"

namespace {

// A control's own visibility, whether or not its parents are shown.
bool Shown(const QWidget* widget) {
  // isVisible() also depends on the ancestors, so it could not tell a memo that was hidden itself
  // from one whose parent is hidden.
  return !widget->isHidden();
}

// A started program whose window is on the (offscreen) screen.
class Navigation : public ::testing::Test {
 protected:
  void SetUp() override {
    program_.Start();
    program_.Form().show();
    program_.Settle();
    // Boxes raised while the program starts are dropped, so a test that looks at the boxes sees
    // just those from its own steps.
    program_.boxes.clear();
  }

  TForm1& Form() { return program_.Form(); }
  void Click(TObject* control) { program_.Click(control); }
  // Which of MainMenu, MusicList and Exit are drawn pressed.
  std::vector<bool> DownButtons() {
    // The order is SpeedButton1, SpeedButton2, SpeedButton3, so {true, false, false} means that
    // SpeedButton1 alone is down.
    return {Form().SpeedButton1->Down(), Form().SpeedButton2->Down(), Form().SpeedButton3->Down()};
  }
  // A mouse movement over the control with no button held.
  void MoveMouseOver(QWidget* widget) {
    const QPointF at(5, 5);
    // Qt discards a move without buttons when the widget has mouse tracking off, so this helper
    // reaches only widgets that have it on. The event carries both the local point and the same
    // point in screen coordinates.
    QMouseEvent move(QEvent::MouseMove, at, widget->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
    program_.Settle();
  }

  ProgramHarness program_;
};

// Each row replays its preparing clicks in a new program, makes one more click and compares the
// resulting state. No row expects Memo3 to be shown, so these rows alone would also pass if
// Button8 did nothing; the next test asserts that Button8 does show it.
TEST(NavigationViews, ClicksSwitchBetweenTheListAndTheNotebook) {
  using Step = std::function<void(TForm1&, ProgramHarness&)>;
  // The steps take the form and harness as arguments because the table is built before any program
  // exists.
  const auto main_menu = [](TForm1& f, ProgramHarness& p) { p.Click(f.SpeedButton1); };
  const auto music_list = [](TForm1& f, ProgramHarness& p) { p.Click(f.SpeedButton2); };
  const auto look_over = [](TForm1& f, ProgramHarness& p) { p.Click(f.Button8); };
  const auto usage = [](TForm1& f, ProgramHarness& p) { p.Click(f.SpeedButton6); };
  const auto about = [](TForm1& f, ProgramHarness& p) { p.Click(f.SpeedButton7); };
  // The steps in before only prepare the state; the expectations hold after click. The notebook,
  // memo3 and memo4 flags mean the control's own visibility, so memo4 can be true while notebook
  // is false.
  struct Case {
    const char* name;
    std::vector<Step> before;
    Step click;
    bool notebook;
    bool memo3;
    bool memo4;
    std::vector<bool> down;
  };
  const std::vector<Case> cases = {
      {"MainMenu at start", {}, main_menu, true, false, false, {true, false, false}},
      {"MusicList while the list shows", {}, music_list, false, false, false, {false, true, false}},
      {"MusicList twice", {music_list}, music_list, false, false, false, {false, true, false}},
      {"MusicList over the notebook",
       {main_menu},
       music_list,
       false,
       false,
       false,
       {false, true, false}},
      {"MainMenu hides the setup memo",
       {main_menu, look_over},
       main_menu,
       true,
       false,
       false,
       {true, false, false}},
      {"MainMenu after the list hides the setup memo",
       {main_menu, look_over, music_list},
       main_menu,
       true,
       false,
       false,
       {true, false, false}},
      {"usage text survives MusicList",
       {main_menu, usage},
       music_list,
       false,
       false,
       true,
       {false, true, false}},
      {"usage text survives MainMenu",
       {main_menu, usage, music_list},
       main_menu,
       true,
       false,
       true,
       {true, false, false}},
      {"About hides the usage text",
       {main_menu, usage},
       about,
       true,
       false,
       false,
       {true, false, false}},
  };
  for (const Case& c : cases) {
    // A new harness for each row keeps pages, memos and pressed buttons from carrying over into
    // the next one.
    ProgramHarness program;
    program.Start();
    TForm1& form = program.Form();
    form.show();
    for (const Step& step : c.before) step(form, program);
    c.click(form, program);
    EXPECT_EQ(Shown(form.TabbedNotebook1), c.notebook) << c.name;
    EXPECT_TRUE(Shown(form.ListBox1)) << c.name;  // the notebook covers it, never hides it
    EXPECT_EQ(Shown(form.Memo3), c.memo3) << c.name;
    EXPECT_EQ(Shown(form.Memo4), c.memo4) << c.name;
    const std::vector<bool> down = {form.SpeedButton1->Down(), form.SpeedButton2->Down(),
                                    form.SpeedButton3->Down()};
    EXPECT_EQ(down, c.down) << c.name;
    // None of these clicks may close the form, unlike the Exit buttons tested further down.
    EXPECT_FALSE(form.IsClosed()) << c.name;
  }
}

TEST_F(Navigation, NoneIsDownAtStartAndTheDownOneStaysDown) {
  EXPECT_EQ(DownButtons(), (std::vector<bool>{false, false, false}));
  Click(Form().SpeedButton1);
  EXPECT_EQ(DownButtons(), (std::vector<bool>{true, false, false}));
  // A second click cannot release it, and runs its action again.
  Click(Form().Button8);
  // This has to hold first: if Memo3 had not been shown, finding it hidden after the next click
  // would prove nothing.
  ASSERT_TRUE(Shown(Form().Memo3));
  Click(Form().SpeedButton1);
  EXPECT_EQ(DownButtons(), (std::vector<bool>{true, false, false}));
  EXPECT_FALSE(Shown(Form().Memo3));
  Click(Form().SpeedButton2);
  EXPECT_EQ(DownButtons(), (std::vector<bool>{false, true, false}));
  // The volume and loop buttons belong to no group and never stay down.
  Click(Form().SpeedButton13);
  Click(Form().SpeedButton11);
  EXPECT_FALSE(Form().SpeedButton13->Down());
  EXPECT_FALSE(Form().SpeedButton11->Down());
  // SpeedButton2 is still down, so clicking buttons outside the group leaves the group's choice
  // alone.
  EXPECT_EQ(DownButtons(), (std::vector<bool>{false, true, false}));
}

TEST_F(Navigation, ThePageSurvivesSwitchesBetweenTheViews) {
  Click(Form().SpeedButton1);
  EXPECT_EQ(Form().TabbedNotebook1->currentIndex(), 0);  // "File" the first time
  // A page other than the first is chosen so that a switch which went back to page 0 would be
  // noticed.
  Form().TabbedNotebook1->setCurrentIndex(2);
  Click(Form().SpeedButton2);
  Click(Form().SpeedButton1);
  EXPECT_EQ(Form().TabbedNotebook1->currentIndex(), 2);
}

// Each button needs its own program, since the first click already closes the form. The value of
// strip is printed on failure: 1 stands for SpeedButton3, 0 for SpeedButton5.
TEST(NavigationExit, BothExitButtonsCloseTheForm) {
  for (const bool strip : {true, false}) {
    ProgramHarness program;
    program.Start();
    program.Form().show();
    ASSERT_FALSE(program.Form().IsClosed());
    program.Click(strip ? program.Form().SpeedButton3 : program.Form().SpeedButton5);
    EXPECT_TRUE(program.Form().IsClosed()) << strip;
    EXPECT_FALSE(program.Form().isVisible()) << strip;
  }
}

TEST_F(Navigation, MouseMovementOverTheMottoFieldBringsTheMottoBack) {
  ASSERT_EQ(Form().Edit10->Text(), kMotto);
  // The spy is set up after the starting text is in place, so it counts only changes caused by the
  // movement.
  QSignalSpy changes(Form().Edit10, &QLineEdit::textChanged);
  MoveMouseOver(Form().Edit10);
  EXPECT_EQ(changes.count(), 0);  // the motto is not written over itself

  Click(Form().SpeedButton11);
  ASSERT_EQ(Form().Edit10->Text(), " Looping... ");
  MoveMouseOver(Form().Edit10);
  EXPECT_EQ(Form().Edit10->Text(), kMotto);
  // Text() and Qt's own text() are compared separately, so both views of the field have to carry
  // the motto.
  EXPECT_EQ(Form().Edit10->text().toStdString(), kMotto);

  Click(Form().SpeedButton11);
  ASSERT_EQ(Form().Edit10->Text(), " One Off... ");
  MoveMouseOver(Form().Edit10);
  EXPECT_EQ(Form().Edit10->Text(), kMotto);

  // What the user types is forgotten at the next movement.
  QTest::keyClicks(Form().Edit10, "la la");
  // Both views must differ from the motto here, otherwise the equality after the movement could
  // hold without anything being restored.
  ASSERT_NE(Form().Edit10->text().toStdString(), kMotto);
  ASSERT_NE(Form().Edit10->Text(), kMotto);
  MoveMouseOver(Form().Edit10);
  EXPECT_EQ(Form().Edit10->Text(), kMotto);
  EXPECT_EQ(Form().Edit10->text().toStdString(), kMotto);
  EXPECT_TRUE(program_.boxes.empty());
}

// The notebook lies over the play list and paints its whole area: beside the
// tabs the button face shows, not the list. Its tabs are drawn in the button
// text colour (black), not in the maroon of the controls on its pages.
TEST_F(Navigation, TheNotebookCoversTheListAndDrawsItsTabsInButtonText) {
  const std::string song = program_.AddMedia("song.wav", 3000);
  // One dialog answer naming the same file three times is enough to put several entries into the
  // list.
  program_.picks = {{song, song, song}};
  Click(Form().SpeedButton15);  // entries in the list beneath
  Click(Form().SpeedButton1);
  TTabbedNotebook* notebook = Form().TabbedNotebook1;
  // The form is grabbed rather than the notebook alone, so a list showing through would be in the
  // picture. Cropping to the notebook's geometry puts its top left corner at (0, 0), which matches
  // the tab bar's coordinates.
  const QImage shot = Form().grab(notebook->geometry()).toImage();
  const QRect tabs = notebook->tabBar()->geometry();
  // QImage::pixel() returns the alpha in the top byte, so the face colour is made opaque before
  // the two are compared.
  const QRgb face = platform::ColorRgb(platform::TColor::clBtnFace) | 0xFF000000u;
  int other = 0;
  // The margins keep borders out of the count. With a tab bar from 0 to bottom() 19, y runs from 2
  // to 16; with right() 149 and a picture 400 wide, x runs from 153 to 395.
  for (int y = 2; y < tabs.bottom() - 2; ++y)
    for (int x = tabs.right() + 4; x < shot.width() - 4; ++x)
      if (shot.pixel(x, y) != face) ++other;
  EXPECT_EQ(other, 0) << "pixels beside the tabs that are not the button face";

  const QImage row = notebook->tabBar()->grab().toImage();
  int maroonish = 0;
  int dark = 0;
  for (int y = 0; y < row.height(); ++y)
    for (int x = 0; x < row.width(); ++x) {
      const QColor c = row.pixelColor(x, y);
      // Red must exceed both other channels by more than 40, which also catches text edges blended
      // with the background: (128, 0, 0) and (160, 96, 96) count, while greys and black have a
      // difference of 0.
      if (c.red() - c.green() > 40 && c.red() - c.blue() > 40) ++maroonish;
      if (c.red() < 80 && c.green() < 80 && c.blue() < 80) ++dark;
    }
  EXPECT_EQ(maroonish, 0) << "tab text drawn in a red colour";
  // An empty picture would pass the check for red, so some dark pixels are required as proof that
  // text was drawn.
  EXPECT_GT(dark, 20) << "no dark tab text";
}

TEST_F(Navigation, TheHelpPageHoldsTheUsageText) {
  const std::vector<std::string> usage = {
      "Usage:",
      "",
      "1\\ Load some Media files,",
      "   and select the weekday in the",
      "   combox \"WeekIndicator\",",
      "   then DblClick ont the file you",
      "   want to setup it to auto play ",
      "   on the day.",
      "",
      "2\\ If you run the program not while",
      "   your System start, you can use it",
      "   as common player.",
      "",
      "Keys:",
      "   Space      play / pause",
      "   S          stop",
      "   Left Right seek 5 s (Shift: 30 s)",
      "   Up Down    volume (also + -)",
      "   M          mute",
      "   L          loop the list or not",
      "   O, Ctrl+O  load media files",
      "   Ctrl+Q     exit",
      "   Esc        minimise",
      "   Tab        next control; Space or",
      "              Enter presses it",
  };
  EXPECT_EQ(Form().Memo4->Lines(), usage);
  std::string shown = usage.front();
  // The separator goes before each line but the first, so the expected text has no line break at
  // its end.
  for (std::size_t i = 1; i < usage.size(); ++i) shown += "\n" + usage[i];
  EXPECT_EQ(Form().Memo4->toPlainText().toStdString(), shown);
  EXPECT_FALSE(Shown(Form().Memo4));
  Click(Form().SpeedButton1);
  Form().TabbedNotebook1->setCurrentIndex(2);
  Click(Form().SpeedButton6);
  // Here isVisible() is meant: the form, the notebook and the page must all be showing, not just
  // the memo's own flag.
  EXPECT_TRUE(Form().Memo4->isVisible());
  EXPECT_EQ(Form().Memo4->Lines(), usage);
}

}  // namespace
