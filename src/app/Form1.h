// The program's one window and every handler of its events. The form is
// declared here once; each subsystem folder defines the handlers of its own.
#pragma once

#include "platform/controls/Controls.h"
#include "platform/controls/Form.h"
#include "platform/media/MediaPlayer.h"

using platform::TButton;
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
using platform::TTabbedNotebook;
using platform::TTimer;
using platform::TTrackBar;

class TForm1 : public platform::TForm {
 public:
  TForm1();

  // On the form.
  TImage* Image1;
  TLabel* Label1;
  TPanel* Panel1;
  TButton* Button4;
  TListBox* ListBox1;
  // Hidden working fields of the weekday list.
  TEdit* Edit1;  // path of list.txt
  TEdit* Edit2;  // the media file in hand
  TEdit* Edit3;  // a weekday's old line
  TMemo* Memo1;  // the lines of list.txt as last read
  TEdit* Edit4;  // chosen weekday "0".."6", "7" while none
  TMemo* Memo2;  // the seven-line write buffer
  TPanel* Panel2;
  TSpeedButton* SpeedButton15;
  TMediaPlayer* MediaPlayer1;
  TSpeedButton* SpeedButton11;
  TEdit* Edit5;
  TTabbedNotebook* TabbedNotebook1;
  TPanel* Panel4;
  TSpeedButton* SpeedButton4;
  TSpeedButton* SpeedButton5;
  TButton* Button2;
  TButton* Button3;
  TComboBox* WeekIndicator;
  TButton* Button8;
  TMemo* Memo3;
  TPanel* Panel5;
  TSpeedButton* SpeedButton6;
  TSpeedButton* SpeedButton7;
  TMemo* Memo4;
  TPanel* Panel3;
  TSpeedButton* SpeedButton1;
  TSpeedButton* SpeedButton2;
  TSpeedButton* SpeedButton3;
  TTrackBar* TrackBar1;
  TPanel* Panel8;
  TSpeedButton* SpeedButton14;
  TSpeedButton* SpeedButton12;
  TProgressBar* ProgressBar1;
  TSpeedButton* SpeedButton13;
  TEdit* Edit10;
  TOpenDialog* OpenDialog1;
  TTimer* Timer1;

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

  // The volume strip.
  void ShowVolume();
  void SpeedButton13Click(TObject* Sender);
  void SpeedButton12Click(TObject* Sender);
  void SpeedButton14Click(TObject* Sender);

  // The log-on entry.
  void Button2Click(TObject* Sender);
  void Button3Click(TObject* Sender);

 private:
  void CreateControls();
  void CreateNotebook();
  void CreateStrips();
  void BindEvents();
};

// The one form of the program.
extern TForm1* Form1;

// The path of list.txt: the program file's folder followed by "list.txt".
std::string ListFilePath();
