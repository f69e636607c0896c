// The program's one window and every handler of its events. The form is
// declared here once; each subsystem folder defines the handlers of its own.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/controls/Controls.h"
#include "platform/controls/Form.h"
#include "platform/controls/MediaPlayer.h"
#include "platform/core/FileUri.h"
#include "settings/UserSettings.h"
#include "volume/MorningOutput.h"

namespace platform {
class PlayerRemote;
}

using platform::TButton;
using platform::TCheckBox;
using platform::TComboBox;
using platform::TEdit;
using platform::TImage;
using platform::TLabel;
using platform::TListBox;
using platform::TMediaPlayer;
using platform::TMemo;
using platform::TObject;
using platform::TOpenDialog;
using platform::TPanel;
using platform::TProgressBar;
using platform::TSpeedButton;
using platform::TSpinEdit;
using platform::TTabbedNotebook;
using platform::TTimer;
using platform::TTrackBar;

class TForm1 : public platform::TForm {
 public:
  TForm1();
  ~TForm1() override;

  // The controls keep the names the form was designed with; each line says
  // what the control is for. Declared in creation order.

  // On the form.
  TImage* Image1;      // the skin picture the window is cut from
  TLabel* Label1;      // the status line: the player's mode name at each notice
  TPanel* Panel1;      // the video area: a video opened after the first list click shows here
  TButton* Button4;    // the small button at the top right: minimises the program
  TListBox* ListBox1;  // the play list: full paths of the loaded files
  // Hidden working fields of the weekday list.
  TEdit* Edit1;  // path of list.txt
  TEdit* Edit2;  // the media file in hand
  TEdit* Edit3;  // a weekday's old line
  TMemo* Memo1;  // the lines of list.txt as last read
  TEdit* Edit4;  // chosen weekday "0".."6", "7" while none
  TMemo* Memo2;  // the seven-line write buffer
  // The control strip.
  TPanel* Panel2;  // holds the load button, the media player and the loop button
  // The strip's load button: a shortcut to the File page's Load (SpeedButton4),
  // so it is wired to the same handler, SpeedButton4Click; there is no
  // SpeedButton15Click.
  TSpeedButton* SpeedButton15;
  TMediaPlayer* MediaPlayer1;   // plays every file; Play, Pause and Stop buttons
  TSpeedButton* SpeedButton11;  // the loop toggle: the list once through or in a loop
  // On the form again.
  TEdit* Edit5;                      // the title field: the file named at the last notice
  TTabbedNotebook* TabbedNotebook1;  // the notebook (File, Setup, Help) over the play list
  // The File page.
  TPanel* Panel4;              // the File page's face
  TSpeedButton* SpeedButton4;  // Load: picks media files, the first plays at once
  TSpeedButton* SpeedButton5;  // Exit
  // The Setup page.
  TButton* Button2;          // Auto Start: writes the log-on entry
  TButton* Button3;          // Cancel Auto: disables the log-on entry
  TComboBox* WeekIndicator;  // the weekday a double-clicked list entry is assigned to
  // The morning run's care of the output, kept in the settings file.
  TCheckBox* CheckBox1;  // heard even when the output was left muted or low
  TLabel* Label2;        // names the floor's spin edit
  TSpinEdit* SpinEdit1;  // the lowest volume, in percent, a morning song plays at
  TCheckBox* CheckBox2;  // the morning song fades in
  TCheckBox* CheckBox3;  // greets the first return to the computer each day, too
  TButton* Button8;      // "Look over the setup": shows list.txt in Memo3
  TMemo* Memo3;          // list.txt as shown; a double-click hides it
  // The Help page.
  TPanel* Panel5;              // the Help page's face
  TSpeedButton* SpeedButton6;  // shows the usage text
  TSpeedButton* SpeedButton7;  // hides the usage text
  TMemo* Memo4;                // the usage text
  // The navigation strip.
  TPanel* Panel3;              // holds the three navigation buttons
  TSpeedButton* SpeedButton1;  // MainMenu: the notebook over the play list
  TSpeedButton* SpeedButton2;  // MusicList: the play list again
  TSpeedButton* SpeedButton3;  // Exit
  TTrackBar* TrackBar1;        // the seek bar: follows the position, a move seeks
  // The volume strip.
  TPanel* Panel8;               // holds the volume buttons and bar
  TSpeedButton* SpeedButton14;  // the loudspeaker: mute on and off
  TSpeedButton* SpeedButton12;  // VOL-: one step down
  TProgressBar* ProgressBar1;   // the wave volume in percent
  TSpeedButton* SpeedButton13;  // VOL+: one step up
  // The motto field: the motto, or the loop toggle's word until the mouse passes.
  TEdit* Edit10;
  TOpenDialog* OpenDialog1;  // the dialog both load buttons open
  TTimer* Timer1;            // the one-second tick: seek bar and end of track
  TTimer* Timer2;            // the morning song's fade-in steps
  TTimer* Timer3;            // follows the morning run's output while the server settles it

  // The keys that work wherever the focus is, as media players use them; each
  // runs what its button (or the desktop's media control) runs.
  void FormKeyDown(TObject* Sender, std::uint16_t& Key, platform::TShiftState Shift);

  // Start-up: the window's shape, today's song, the volume bar.
  void OnCreate(TObject* Sender) override;

  // The shaped skin window.
  void BuildWindowRegion();
  void Button4Click(TObject* Sender);

  // Navigation.
  void SpeedButton1Click(TObject* Sender);
  void SpeedButton2Click(TObject* Sender);
  void SpeedButton3Click(TObject* Sender);
  void SpeedButton5Click(TObject* Sender);
  void SpeedButton6Click(TObject* Sender);
  void SpeedButton7Click(TObject* Sender);
  void Edit10MouseMove(TObject* Sender, int X, int Y);

  // The weekday list.
  void PlayTodaysSong();
  // Makes sure list.txt exists (a default one on the first start) and puts
  // its path in Edit1; true when it was there already.
  bool EnsureListFile();
  void CreateDefaultList();
  void ReadList(TMemo* target);
  void RewriteList();
  void WeekIndicatorChange(TObject* Sender);
  void ListBox1DblClick(TObject* Sender);
  void Button8Click(TObject* Sender);
  void Memo3DblClick(TObject* Sender);

  // The player.
  void MediaPlayer1Notify(TObject* Sender);
  void SpeedButton4Click(TObject* Sender);
  void ListBox1Click(TObject* Sender);
  void SpeedButton11Click(TObject* Sender);
  void Timer1Timer(TObject* Sender);
  void TrackBar1Change(TObject* Sender);
  // Loads files into the play list and plays the first, as picking them does.
  void LoadFiles(const std::vector<std::string>& files);
  // Files the desktop hands over (the start's own arguments, a later start's
  // URIs, a drop on the window) are loaded as picked; what names no local
  // file is refused with a line on standard error and a box.
  void LoadGivenFiles(const std::vector<platform::NamedFile>& given);
  void LoadStartFiles();
  void LoadHandedFiles(const std::vector<std::string>& uris);
  void FormDropFiles(TObject* Sender, const std::vector<std::string>& files);

  // The desktop's own media controls (media keys, media panels, playerctl).
  void ConnectDesktopControls();
  // The play list's entry that is in the player, or -1.
  int PlayingEntry() const;
  // The entry Next plays: the one after, or the first when the list loops; -1
  // for none.
  int NextEntry() const;
  void PlayEntry(int index);
  // The desktop hears what the window changed (the loop, the volume).
  void TellDesktop();

  // The morning song: heard on the output, and faded in when the user asks.
  void ReadyMorningSong();
  void Timer2Timer(TObject* Sender);
  void Timer3Timer(TObject* Sender);
  // The user's own hand on the volume (the strip, the keys, the desktop's
  // volume): from now on the output shows what the user chose, not a restore.
  void EndOutputSettling();
  // The Setup page's switches for the morning run, kept in the settings file:
  // read when the form is made, and each change written as its one key onto
  // what the file holds then (another window of the program may have changed
  // it); false, the page showing what the file holds, when it could not be.
  void ShowSettings();
  void ShowSettingsOnPage();
  bool SaveSetting(SettingKey key);

  // The volume strip.
  void ShowVolume();
  // One step of the volume strip, from the level the output shows now.
  void StepVolume(int step);
  void SpeedButton13Click(TObject* Sender);
  void SpeedButton12Click(TObject* Sender);
  void SpeedButton14Click(TObject* Sender);

  // The log-on entry, and the watcher's beside it.
  void Button2Click(TObject* Sender);
  void Button3Click(TObject* Sender);
  void CheckBox3Click(TObject* Sender);
  // Turns the greeting on return on or off: the watcher's entry, the setting
  // and the watcher; false, after the error box, when the turn could not be
  // kept, and the switch shows what holds.
  bool SetReturnGreeting(bool on);

 private:
  void CreateControls();
  void CreateNotebook();
  void CreateStrips();
  // The names and descriptions a screen reader reads out for each control.
  void NameControls();
  // The order Tab takes through the controls: as the eye reads the face.
  void ChainFocus();
  // The form's keys; true when the key is one of them (and was run).
  bool AnswerCtrlKey(std::uint16_t key);
  bool AnswerPlainKey(std::uint16_t key, bool shift);
  void BindEvents();

  // The player as the desktop's media controls see it; released before the
  // controls it reads.
  std::unique_ptr<platform::PlayerRemote> desktop_remote_;
  // The settings as the file held them at start, or after the page's last
  // change.
  UserSettings settings_;
  // The open the fade-in belongs to: another file opened ends it.
  std::uint64_t fading_open_ = 0;
  // The morning run's output while the sound server settles it.
  std::unique_ptr<OutputSettling> settling_;
};

// How far the arrow keys seek, on the seek bar and wherever else the focus
// is; with Shift, the long way.
inline constexpr int kKeySeekMs = 5000;
inline constexpr int kKeyLongSeekMs = 30000;

// The one form of the program.
extern TForm1* Form1;

// The folder of the user's own files (list.txt and the settings beside it),
// ending in "/": the program file's folder; for a program installed
// system-wide, the program's folder in the user's config home, made when missing.
std::string UserFilesFolder();
// The tune a first start's list names: default.mp3 beside the program, or in
// the installed data folder of a program installed system-wide.
std::string DefaultTunePath();
// The path of list.txt: the user's files folder followed by "list.txt".
std::string ListFilePath();
