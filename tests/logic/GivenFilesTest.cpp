// Files handed to the player by the desktop: the start's own arguments,
// another start handing over to the session's player, and a drop on the
// window. Each is taken as files picked with Load; what is not a local file
// is refused aloud and changes nothing.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <filesystem>

#include "app/Mainform.h"
#include "platform/core/FileUri.h"
#include "schedule/ListFile.h"
#include "support/LogCapture.h"
#include "support/ProgramHarness.h"
#include "support/TestFolder.h"

namespace {

using platform::FileUriOf;

// A folder other than the program's, where a start is made from.
class GivenFilesTest : public ::testing::Test {
 protected:
  std::string ElsewhereFile(const std::string& name, std::int64_t length_ms) {
    return program_.AddMedia(elsewhere_ + name, length_ms);
  }
  bool Opened(const std::string& path) const {
    const auto& log = program_.media->log;
    return std::find(log.begin(), log.end(), "open " + path) != log.end();
  }

  ProgramHarness program_;
  TestFolder folder_{"aubade-elsewhere"};
  std::string elsewhere_ = folder_.Path().string() + "/";
};

TEST_F(GivenFilesTest, FilesGivenAtStartArePlayedInsteadOfTodaysSongWhateverTheFolder) {
  const std::string today = program_.AddMedia("today.wav", 5000);
  std::string list;
  for (int day = 0; day < 7; ++day) list += today + "\r";
  program_.WriteFile("list.txt", list);
  const std::string first = ElsewhereFile("first.wav", 3000);
  const std::string second = program_.AddMedia("caf\xe9 \xff.wav", 4000);  // not UTF-8
  program_.start_dir = folder_.Path().string();
  program_.arguments = {"first.wav", FileUriOf(second)};
  program_.Start();
  TForm1& form = program_.Form();

  EXPECT_FALSE(InStartupMode());
  ASSERT_EQ(form.ListBox1->Count(), 2);
  EXPECT_EQ(form.ListBox1->Item(0), first);
  EXPECT_EQ(form.ListBox1->Item(1), second);
  EXPECT_EQ(FileCount, 2);
  ASSERT_NE(program_.media->Current(), nullptr);
  EXPECT_EQ(program_.media->Current()->Path(), first);
  EXPECT_EQ(program_.media->Current()->Mode(), platform::DeviceMode::Playing);
  EXPECT_FALSE(Opened(today));
  EXPECT_TRUE(program_.media->awaited_server.empty()) << "a morning run's wait for the server";
  EXPECT_TRUE(program_.boxes.empty()) << program_.boxes[0].text;
  // The start asked to be the session's player, naming its files by URI.
  ASSERT_EQ(program_.claims.size(), 1u);
  EXPECT_EQ(program_.claims[0], (std::vector<std::string>{FileUriOf(first), FileUriOf(second)}));

  // It is a player, not a morning run: the end of a file does not close it,
  // and with the loop on the second entry follows.
  program_.Click(form.SpeedButton11);
  program_.AdvanceMs(3000);
  program_.Tick();
  EXPECT_FALSE(form.IsClosed());
  EXPECT_EQ(program_.media->Current()->Path(), second);
  EXPECT_EQ(program_.media->Current()->Mode(), platform::DeviceMode::Playing);
}

TEST_F(GivenFilesTest, AFirstStartGivenAFileStillWritesTheWeekdayList) {
  const std::string song = ElsewhereFile("song.wav", 3000);
  program_.start_dir = folder_.Path().string();
  program_.arguments = {song};
  program_.Start();
  ASSERT_NE(program_.media->Current(), nullptr);
  EXPECT_EQ(program_.media->Current()->Path(), song);
  EXPECT_TRUE(program_.boxes.empty()) << "no \"song of today is lost\" box";
  EXPECT_EQ(program_.Form().Edit1->Text(), program_.ListPath());
  // A double-click assigns the playing entry to a weekday in the new list.
  program_.Form().ListBox1->SetItemIndex(0);
  program_.Form().Edit4->SetText("3");
  program_.Form().ListBox1DblClick(program_.Form().ListBox1);
  EXPECT_TRUE(program_.boxes.empty()) << program_.boxes[0].text;
}

TEST_F(GivenFilesTest, WhatIsNotALocalFileIsRefusedAloudAndAMissingOneGetsThePickedFilesBox) {
  const std::string playable = program_.AddMedia("c.wav", 3000);
  const std::string gone = program_.Folder() + "gone.wav";
  const std::string web = "https://example.com/song.mp3";
  program_.arguments = {web, gone, playable, "file://elsewhere.example/x.wav"};
  LogCapture log;
  program_.Start();
  TForm1& form = program_.Form();

  // The list takes the local files, as a load would; the first cannot be
  // opened and shows the error box a picked file that has gone shows.
  ASSERT_EQ(form.ListBox1->Count(), 2);
  EXPECT_EQ(form.ListBox1->Item(0), gone);
  EXPECT_EQ(form.ListBox1->Item(1), playable);
  EXPECT_FALSE(form.MediaPlayer1->DeviceOpen());
  ASSERT_EQ(program_.boxes.size(), 3u);
  EXPECT_TRUE(program_.boxes[0].error_icon);
  EXPECT_EQ(program_.boxes[0].text,
            "The specified file cannot be played on the specified MCI device.");
  // Each refusal: a box and a line on standard error, naming what it was.
  EXPECT_EQ(program_.boxes[1].caption, "Message");
  EXPECT_NE(program_.boxes[1].text.find(web + " is not a local file"), std::string::npos);
  EXPECT_NE(program_.boxes[2].text.find("another computer (elsewhere.example)"), std::string::npos);
  const auto warnings = log.Warnings("aubade.desktop");
  ASSERT_EQ(warnings.size(), 2u);
  EXPECT_NE(warnings[0].find(web), std::string::npos) << warnings[0];
  EXPECT_FALSE(form.IsClosed());
}

// Whether a start becomes the session's player, hands over to the one that
// runs, or, as a morning run, keeps to itself without asking.
TEST_F(GivenFilesTest, OnlyAPlayerStartClaimsTheSessionAndOnlyThenHandsOver) {
  struct Case {
    const char* name;
    bool from_own_folder;
    std::vector<std::string> arguments;
    bool player_running;
    std::vector<std::string> claimed;  // what the claim handed on
    bool claims;
  };
  const std::string web = "https://example.com/x.mp3";
  const std::vector<Case> cases = {
      {"morning run beside a player", false, {}, true, {}, false},
      {"menu start while a player runs", true, {}, true, {}, true},
      {"menu start, the first player", true, {}, false, {}, true},
      {"files from elsewhere to a player",
       false,
       {"a.wav", web},
       true,
       {FileUriOf(elsewhere_ + "a.wav"), web},
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ProgramHarness program;
    const std::string today = program.AddMedia("default.mp3", 3000);
    if (!c.from_own_folder) program.start_dir = folder_.Path().string();
    program.arguments = c.arguments;
    program.player_running = c.player_running;
    LogCapture log;
    program.Start();
    if (!c.claims) {
      EXPECT_TRUE(program.claims.empty());
    } else {
      ASSERT_EQ(program.claims.size(), 1u);
      EXPECT_EQ(program.claims[0], c.claimed);
    }
    const bool handed = c.claims && c.player_running;
    EXPECT_EQ(program.handed_over, handed);
    if (handed) {
      // Nothing of its own: no window, no sound, no box; a refusal is told
      // on standard error here as well as by the player.
      EXPECT_EQ(Form1, nullptr);
      EXPECT_TRUE(program.media->log.empty());
      EXPECT_TRUE(program.boxes.empty());
      EXPECT_EQ(log.Warnings("aubade.desktop").size(), c.arguments.size() > 1 ? 1u : 0u);
    } else {
      ASSERT_NE(Form1, nullptr);
      EXPECT_EQ(program.media->Current()->Path(), today);
    }
  }
}

// "l/../x.wav" with "l" a link to "a/b" names a/x.wav, as every program the
// system opens it for finds it, never ./x.wav, though that is there too:
// whether this start plays it or hands it to the session's player.
TEST_F(GivenFilesTest, APathThroughALinkIsTheFileTheSystemOpens) {
  const std::string folder = std::filesystem::canonical(folder_.Path()).string();
  const std::string here = folder + "/";
  std::filesystem::create_directories(here + "a/b");
  std::filesystem::create_directory_symlink("a/b", here + "l");
  const std::string named = here + "a/x.wav";
  const std::string beside = here + "x.wav";
  for (const bool player_running : {false, true}) {
    SCOPED_TRACE(player_running ? "handed to the session's player" : "played here");
    ProgramHarness program;
    program.AddMedia(named, 3000);
    program.AddMedia(beside, 4000);
    program.start_dir = folder;
    program.arguments = {"l/../x.wav"};
    program.player_running = player_running;
    program.Start();
    ASSERT_EQ(program.claims.size(), 1u);
    EXPECT_EQ(program.claims[0], std::vector<std::string>{FileUriOf(named)});
    if (player_running) continue;
    ASSERT_NE(program.media->Current(), nullptr);
    EXPECT_EQ(program.media->Current()->Path(), named);
    EXPECT_EQ(program.media->log, (std::vector<std::string>{"open " + named, "play"}));
  }
}

// A song given as a link is that link: the list shows it, it is opened by
// its name, and assigned to a weekday it is saved as the link, so that
// pointing the link at another file changes the day's song.
TEST_F(GivenFilesTest, ALinkGivenAtStartShowsAndIsSavedAsTheLink) {
  const std::string here = std::filesystem::canonical(folder_.Path()).string() + "/";
  std::filesystem::create_directories(here + "songs");
  program_.AddMedia(here + "songs/real.wav", 3000);
  std::filesystem::create_symlink("songs/real.wav", here + "monday.wav");
  const std::string link = program_.AddMedia(here + "monday.wav", 3000);
  program_.start_dir = here;
  program_.arguments = {"monday.wav"};
  program_.Start();
  TForm1& form = program_.Form();
  ASSERT_EQ(form.ListBox1->Count(), 1);
  EXPECT_EQ(form.ListBox1->Item(0), link);
  ASSERT_NE(program_.media->Current(), nullptr);
  EXPECT_EQ(program_.media->Current()->Path(), link);

  form.Edit4->SetText("1");  // Monday chosen in the weekday box
  form.ListBox1->SetItemIndex(0);
  form.ListBox1DblClick(form.ListBox1);
  const std::vector<std::string> lines = listfile::Read(program_.ListPath());
  ASSERT_EQ(lines.size(), 7u);
  EXPECT_EQ(lines[1], link);
}

// The session's player answers a later start: its files are loaded as
// picked with Load; a start without files only raises the window.
TEST_F(GivenFilesTest, ThePlayerTakesAHandedOverStartAsALoad) {
  const std::string today = program_.AddMedia("default.mp3", 60000);
  const std::string handed = ElsewhereFile("handed \xff.wav", 3000);
  program_.Start();
  TForm1& form = program_.Form();
  ASSERT_TRUE(program_.session_player.open && program_.session_player.activate);
  ASSERT_EQ(program_.media->Current()->Path(), today);

  form.show();
  form.showMinimized();
  program_.session_player.activate();
  program_.Settle();
  EXPECT_FALSE(form.isMinimized());
  EXPECT_EQ(program_.media->Current()->Path(), today) << "a start without files changes nothing";

  program_.session_player.open({FileUriOf(handed), "ftp://example.com/a.wav"});
  ASSERT_EQ(form.ListBox1->Count(), 1);
  EXPECT_EQ(form.ListBox1->Item(0), handed);
  EXPECT_EQ(program_.media->Current()->Path(), handed);
  EXPECT_EQ(program_.media->Current()->Mode(), platform::DeviceMode::Playing);
  ASSERT_EQ(program_.boxes.size(), 1u);
  EXPECT_NE(program_.boxes[0].text.find("ftp://example.com/a.wav"), std::string::npos);
  form.hide();
}

// Drops through Qt's own event delivery: the drag enters the control under
// the pointer and reaches the form when the control takes no drop itself.
class DropTest : public GivenFilesTest {
 protected:
  struct Drop {
    bool entered = false;  // the drag was accepted as it entered
    Qt::DropAction action = Qt::IgnoreAction;
  };
  Drop DropOn(QWidget* target, const std::string& uri_list,
              Qt::DropActions offered = Qt::CopyAction | Qt::MoveAction | Qt::LinkAction) {
    QMimeData data;
    data.setData(QStringLiteral("text/uri-list"), QByteArray::fromStdString(uri_list));
    const QPoint inside(target->width() / 2, target->height() / 2);
    QDragEnterEvent enter(inside, offered, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    QDropEvent drop(inside, offered, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
    program_.Settle();
    return Drop{enter.isAccepted(), drop.isAccepted() ? drop.dropAction() : Qt::IgnoreAction};
  }
};

TEST_F(DropTest, LocalFilesDroppedOnTheListOrTheFaceAreLoadedAndAnythingElseIsRefusedWhole) {
  const std::string today = program_.AddMedia("default.mp3", 60000);
  const std::string a = ElsewhereFile("a b.wav", 3000);
  const std::string b = ElsewhereFile("caf\xe9.mid", 3000);
  program_.Start();
  TForm1& form = program_.Form();

  const std::string two = "# dragged\r\n" + FileUriOf(a) + "\r\n" + FileUriOf(b) + "\r\n";
  const Drop on_list = DropOn(form.ListBox1->viewport(), two);
  EXPECT_TRUE(on_list.entered);
  // Taken as a copy: a move would have the file manager remove the files.
  EXPECT_EQ(on_list.action, Qt::CopyAction);
  ASSERT_EQ(form.ListBox1->Count(), 2);
  EXPECT_EQ(form.ListBox1->Item(0), a);
  EXPECT_EQ(form.ListBox1->Item(1), b);
  EXPECT_EQ(program_.media->Current()->Path(), a);
  EXPECT_EQ(program_.media->Current()->Mode(), platform::DeviceMode::Playing);

  const Drop on_face = DropOn(form.Image1, FileUriOf(b) + "\r\n");
  EXPECT_TRUE(on_face.entered);
  ASSERT_EQ(form.ListBox1->Count(), 1);
  EXPECT_EQ(program_.media->Current()->Path(), b);

  struct Refused {
    const char* name;
    std::string uri_list;
    Qt::DropActions offered;
  };
  const std::vector<Refused> refused = {
      {"a web address", "https://example.com/song.mp3\r\n", Qt::CopyAction},
      {"a local file with a web address", FileUriOf(a) + "\r\nhttps://example.com/s.mp3\r\n",
       Qt::CopyAction},
      {"a file of another computer", "file://elsewhere.example/s.wav\r\n", Qt::CopyAction},
      {"nothing at all", "# only a comment\r\n", Qt::CopyAction},
      {"a file that may only be moved", FileUriOf(a) + "\r\n", Qt::MoveAction},
  };
  const std::size_t opens = program_.media->log.size();
  for (const Refused& r : refused) {
    SCOPED_TRACE(r.name);
    const Drop drop = DropOn(form.ListBox1->viewport(), r.uri_list, r.offered);
    EXPECT_FALSE(drop.entered);
    EXPECT_EQ(drop.action, Qt::IgnoreAction);
    ASSERT_EQ(form.ListBox1->Count(), 1);
    EXPECT_EQ(form.ListBox1->Item(0), b);
  }
  EXPECT_EQ(program_.media->log.size(), opens) << "the player was not touched";
  EXPECT_TRUE(program_.boxes.empty());
}

}  // namespace
