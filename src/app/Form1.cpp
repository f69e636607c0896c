// The form's construction: every control in creation order (later siblings
// lie above earlier ones), with its look and initial content, and the binding
// of each event to its handler.
#include "app/Form1.h"

#include <QFont>

#include "app/Layout.h"
#include "app/Motto.h"
#include "app/UsageText.h"
#include "platform/core/QtText.h"
#include "platform/desktop/PlayerRemote.h"
#include "platform/language/Language.h"
#include "player/MorningSong.h"
#include "schedule/ListFile.h"

using platform::FontSpec;
using platform::TBevel;
using platform::TColor;
using platform::Translate;
using platform::TranslateLater;

// Builds the main window in one pass: CreateControls, with CreateStrips and CreateNotebook inside
// it, fills the form's control pointers, and the later steps give those controls accessible texts,
// a tab order, handlers, the stored settings and a link to the desktop. The pointers are the state
// these steps share, so creation has to finish before naming, focus or binding starts. Small
// helpers in the unnamed namespace make the visible and the hidden controls and hand them to a
// parent widget, which deletes them; no control is deleted here. The global pointer starts null,
// and the constructor does not set it.
TForm1* Form1 = nullptr;

// The desktop stops following the player before the controls it reads go.
TForm1::~TForm1() {
  // A destructor's body runs before the members are destroyed and before the base class deletes
  // the child widgets, so the controls are still alive at this point. The destructor stands in
  // this file because the header only forward-declares PlayerRemote, and unique_ptr needs the
  // complete type to delete it.
  desktop_remote_.reset();
}

namespace {

const FontSpec kFormFont{"MS Sans Serif", -11, TColor::clWindowText};
const FontSpec kArialMaroon{"Arial", -10, TColor::clMaroon};
const FontSpec kArialSilver{"Arial", -10, TColor::clSilver};
const FontSpec kNotebookFont{"MS Sans Serif", -11, TColor::clMaroon};
// Same face and size as the notebook's font; the colour alone differs. CreateNotebook sets the
// notebook to maroon and then gives the tabs this font.
const FontSpec kTabFont{"MS Sans Serif", -11, TColor::clBtnText};

// Makes a control that has a place in the design. Parent is deduced, so the control's constructor
// receives the pointer in the type the caller holds, such as TForm1* or TPanel*. The parent must
// not be null, because it is what deletes the control.
template <class Control, class Parent>
Control* Make(Parent* parent, const char* name, const layout::Box& box) {
  auto* control = new Control(parent);  // owned by its parent
  control->setObjectName(name);
  platform::PlaceWidget(control, box.left, box.top, box.width, box.height);
  return control;
}

// For controls that only hold text for the handlers: they take no box, since they have no place on
// the face. The explicit hide() matters, because Qt shows a child together with its parent unless
// the child was hidden by name.
template <class Control>
Control* MakeHidden(QWidget* parent, const char* name) {
  auto* control = new Control(parent);  // owned by its parent
  control->setObjectName(name);
  control->hide();
  return control;
}

// The caption is set as given, without translation: callers pass the panel's own design name or an
// empty string. A caption the user should read would have to go through Translate first, as the
// button captions do.
TPanel* MakePanel(QWidget* parent, const char* name, const layout::Box& box, TColor color,
                  const char* caption, TBevel bevel) {
  auto* panel = Make<TPanel>(parent, name, box);
  platform::SetWidgetColor(panel, color);
  panel->SetCaption(caption);
  panel->SetBevel(bevel);
  return panel;
}

// The glyph is a bare file name, which is completed to a path in the program's Qt resources:
// "load.png" becomes ":/glyphs/load.png". A new glyph therefore has to be added to the resources
// under that prefix.
TSpeedButton* MakeGlyphButton(QWidget* parent, const char* name, const layout::Box& box,
                              const char* glyph) {
  auto* button = Make<TSpeedButton>(parent, name, box);
  button->SetGlyph(std::string(":/glyphs/") + glyph);
  platform::SetWidgetColor(button, TColor::clBtnFace);
  return button;
}

// The caption arrives as bytes, the form Translate's results are passed in, and becomes Qt text
// here, so callers do not convert it themselves.
TButton* MakeButton(QWidget* parent, const char* name, const layout::Box& box,
                    const std::string& caption) {
  auto* button = Make<TButton>(parent, name, box);
  button->setText(platform::TextFromBytes(caption));
  return button;
}

// Differs from MakeGlyphButton in showing a word instead of a picture and in its group index. The
// three buttons on Panel3 share index 1, which makes them one group; a button added to that strip
// through this helper joins it.
TSpeedButton* MakeNavigationButton(QWidget* parent, const char* name, const layout::Box& box,
                                   const std::string& caption) {
  auto* button = Make<TSpeedButton>(parent, name, box);
  button->setText(platform::TextFromBytes(caption));
  button->SetGroupIndex(1);
  platform::SetWidgetColor(button, TColor::clBtnFace);
  return button;
}

}  // namespace

// The header gives the control pointers no starting value, so they may be read only after
// CreateControls has filled them. The order of the calls in this body follows from that.
TForm1::TForm1() {
  // The designed caption "Form1" is never shown: the window is called by the
  // application's title (the layer's TForm), as its task bar button is.
  setObjectName("Form1");
  // Qt turns to a substitute only where the named family is not installed. The two families cover
  // the font specs above, so a system without them draws the texts in Liberation Sans, whose
  // letter widths match Arial's.
  QFont::insertSubstitution("MS Sans Serif", "Liberation Sans");
  QFont::insertSubstitution("Arial", "Liberation Sans");
  platform::SetWidgetFont(this, kFormFont);
  platform::SetWidgetColor(this, TColor::clBtnFace);
  move(layout::kForm.left, layout::kForm.top);
  // These are the measures of the client area, without the window frame, which is the space the
  // boxes in the layout are placed in.
  SetClientSize(layout::kForm.width, layout::kForm.height);
  CreateControls();
  NameControls();
  ChainFocus();
  BindEvents();
  // Runs after BindEvents, so the Setup page's handlers are already in place while its switches
  // are being filled.
  ShowSettings();
  // Comes last because the desktop's link reads the controls, which by now exist and show their
  // initial values.
  ConnectDesktopControls();
}

// Initial texts and values are set here before BindEvents has assigned a handler, so filling a
// control cannot run the form's own code. Moving a line also moves the control in the stack of
// siblings.
void TForm1::CreateControls() {
  // The skin is the first child made, so it lies beneath the form's other controls.
  Image1 = Make<TImage>(this, "Image1", layout::kImage1);
  Image1->LoadPicture(":/skin.bmp");
  Label1 = Make<TLabel>(this, "Label1", layout::kLabel1);
  platform::SetWidgetFont(Label1, kArialMaroon);
  Label1->SetCaption(Translate("Form1", "Station"));
  Panel1 = MakePanel(this, "Panel1", layout::kPanel1, TColor::clBtnText, "Panel1", TBevel::Raised);
  Button4 = MakeButton(this, "Button4", layout::kButton4, "--   ");
  ListBox1 = Make<TListBox>(this, "ListBox1", layout::kListBox1);
  platform::SetWidgetColor(ListBox1, TColor::clBackground);

  // These hidden fields are the weekday list's working memory, which the handlers share through
  // their texts. The control names put into most of them are only placeholders until a handler
  // writes a real value.
  Edit1 = MakeHidden<TEdit>(this, "Edit1");
  Edit1->SetText("Edit1");
  Edit2 = MakeHidden<TEdit>(this, "Edit2");
  Edit2->SetText("Edit2");
  Edit3 = MakeHidden<TEdit>(this, "Edit3");
  Edit3->SetText("Edit3");
  Memo1 = MakeHidden<TMemo>(this, "Memo1");
  Memo1->SetLines({"Memo1"});
  Edit4 = MakeHidden<TEdit>(this, "Edit4");
  // The weekdays are "0" to "6", so "7" lies just outside the range and stands for no day chosen.
  Edit4->SetText("7");
  Memo2 = MakeHidden<TMemo>(this, "Memo2");
  Memo2->SetLines(std::vector<std::string>(listfile::kWeekdays));

  // The place of these two calls sets the stacking: the notebook is made after ListBox1 and so
  // lies above the list it covers, and the strips that follow lie above both.
  CreateStrips();
  CreateNotebook();

  Panel3 = MakePanel(this, "Panel3", layout::kPanel3, TColor::clMaroon, "Panel3", TBevel::Raised);
  SpeedButton1 = MakeNavigationButton(Panel3, "SpeedButton1", layout::kSpeedButton1,
                                      Translate("Form1", "MainMenu"));
  SpeedButton2 = MakeNavigationButton(Panel3, "SpeedButton2", layout::kSpeedButton2,
                                      Translate("Form1", "MusicList"));
  SpeedButton3 = MakeNavigationButton(Panel3, "SpeedButton3", layout::kSpeedButton3,
                                      Translate("Form1", "Exit"));

  TrackBar1 = Make<TTrackBar>(this, "TrackBar1", layout::kTrackBar1);
  // The bar counts in milliseconds: a small step is 5000, five seconds, and a page step is 30000,
  // half a minute. The constants are shared with the form's keys, so a change there keeps the two
  // alike.
  TrackBar1->SetLineSize(kKeySeekMs);
  TrackBar1->SetPageSize(kKeyLongSeekMs);

  Panel8 = MakePanel(this, "Panel8", layout::kPanel8, TColor::clMaroon, "", TBevel::None);
  SpeedButton14 = MakeGlyphButton(Panel8, "SpeedButton14", layout::kSpeedButton14, "speaker.png");
  SpeedButton12 = MakeGlyphButton(Panel8, "SpeedButton12", layout::kSpeedButton12, "vol_down.png");
  ProgressBar1 = Make<TProgressBar>(Panel8, "ProgressBar1", layout::kProgressBar1);
  SpeedButton13 = MakeGlyphButton(Panel8, "SpeedButton13", layout::kSpeedButton13, "vol_up.png");

  Edit10 = Make<TEdit>(this, "Edit10", layout::kEdit10);
  platform::SetWidgetColor(Edit10, TColor::clTeal);
  Edit10->SetFlat(true);
  Edit10->SetText(Motto());
  Edit10->setFocusPolicy(Qt::ClickFocus);  // a motto to read: Tab passes it by

  OpenDialog1 = new TOpenDialog(this);  // owned by the form
  OpenDialog1->setObjectName("OpenDialog1");
  // Timer1 is given no interval and so runs at the timer class's default, while Timer2 and Timer3
  // take theirs from the fade and settling constants. What a tick does is bound later, in
  // BindEvents.
  Timer1 = new TTimer(this);  // owned by the form
  Timer1->setObjectName("Timer1");
  Timer2 = new TTimer(this, kFadeStepMs);  // owned by the form
  Timer2->setObjectName("Timer2");
  Timer3 = new TTimer(this, kSettleLookMs);  // owned by the form
  Timer3->setObjectName("Timer3");
}

// The control strip and the title field, created between the working fields
// and the notebook as the form describes them.
void TForm1::CreateStrips() {
  Panel2 = MakePanel(this, "Panel2", layout::kPanel2, TColor::clGreen, "Panel2", TBevel::Space);
  SpeedButton15 =
      MakeGlyphButton(Panel2, "SpeedButton15", layout::kSpeedButton15, "chevron_up.png");
  MediaPlayer1 = Make<TMediaPlayer>(Panel2, "MediaPlayer1", layout::kMediaPlayer1);
  SpeedButton11 = MakeGlyphButton(Panel2, "SpeedButton11", layout::kSpeedButton11, "loop.png");

  Edit5 = Make<TEdit>(this, "Edit5", layout::kEdit5);
  platform::SetWidgetColor(Edit5, TColor::clAppWorkSpace);
  platform::SetWidgetFont(Edit5, kArialSilver);
  Edit5->SetFlat(true);
  // A placeholder, which stands until a notice from the player names a file.
  Edit5->SetText("Edit5");
}

// Needs ListBox1 to exist already, as the notebook is told to cover it. AddPage returns the page's
// widget, which becomes the parent of that page's controls, and the order of the calls is the
// order of the pages: File, Setup, Help.
void TForm1::CreateNotebook() {
  TabbedNotebook1 = Make<TTabbedNotebook>(this, "TabbedNotebook1", layout::kTabbedNotebook1);
  platform::SetWidgetFont(TabbedNotebook1, kNotebookFont);
  TabbedNotebook1->SetTabFont(kTabFont);
  // The window opens on the play list; the MainMenu button brings the notebook up over it.
  TabbedNotebook1->hide();
  TabbedNotebook1->SetCovered(ListBox1);

  QWidget* file = TabbedNotebook1->AddPage(Translate("Form1", "File"));
  Panel4 = MakePanel(file, "Panel4", layout::kPanel4, TColor::clGreen, "", TBevel::Raised);
  SpeedButton4 = MakeGlyphButton(Panel4, "SpeedButton4", layout::kSpeedButton4, "load.png");
  SpeedButton5 = MakeGlyphButton(Panel4, "SpeedButton5", layout::kSpeedButton5, "exit.png");

  QWidget* setup = TabbedNotebook1->AddPage(Translate("Form1", "Setup"));
  Button2 = MakeButton(setup, "Button2", layout::kButton2, Translate("Form1", "Auto Start"));
  Button3 = MakeButton(setup, "Button3", layout::kButton3, Translate("Form1", "Cancel Auto"));
  WeekIndicator = Make<TComboBox>(setup, "WeekIndicator", layout::kWeekIndicator);
  // The days in the user's language; the pick is read by its place, Sunday first.
  for (const std::string& day : platform::WeekdayNames()) WeekIndicator->AddItem(day);
  // Until a day is picked the box shows this word instead of a weekday, in step with Edit4, which
  // starts at "7" for none.
  WeekIndicator->SetText(Translate("Form1", "WeekIndicator"));
  CheckBox1 = Make<TCheckBox>(setup, "CheckBox1", layout::kCheckBox1);
  CheckBox1->SetCaption(Translate("Form1", "Heard even when muted"));
  Label2 = Make<TLabel>(setup, "Label2", layout::kLabel2);
  Label2->SetCaption(Translate("Form1", "Lowest volume, %"));
  SpinEdit1 = Make<TSpinEdit>(setup, "SpinEdit1", layout::kSpinEdit1);
  // The value is a percentage of the output's volume, hence the limits 0 and 100.
  SpinEdit1->SetBounds(0, 100, 5);
  CheckBox2 = Make<TCheckBox>(setup, "CheckBox2", layout::kCheckBox2);
  CheckBox2->SetCaption(Translate("Form1", "Fade in the morning song"));
  CheckBox3 = Make<TCheckBox>(setup, "CheckBox3", layout::kCheckBox3);
  // Two lines: the whole sentence is wider than the page's right side.
  CheckBox3->SetCaption(Translate("Form1", "Greet me also when I come back\nto the computer"));
  Button8 =
      MakeButton(setup, "Button8", layout::kButton8, Translate("Form1", "Look over the setup"));
  Memo3 = Make<TMemo>(setup, "Memo3", layout::kMemo3);
  Memo3->SetLines({"Memo3"});
  // Stays out of sight until "Look over the setup" shows the weekday list in it.
  Memo3->hide();

  QWidget* help = TabbedNotebook1->AddPage(Translate("Form1", "Help"));
  Panel5 = MakePanel(help, "Panel5", layout::kPanel5, TColor::clBackground, "", TBevel::Raised);
  SpeedButton6 = MakeGlyphButton(Panel5, "SpeedButton6", layout::kSpeedButton6, "usage.png");
  SpeedButton7 = MakeGlyphButton(Panel5, "SpeedButton7", layout::kSpeedButton7, "about.png");
  Memo4 = Make<TMemo>(Panel5, "Memo4", layout::kMemo4);
  Memo4->SetLines(UsageText());
  // The usage text keeps its own line breaks; a line wider than the field is reached by scrolling
  // sideways instead of being folded.
  Memo4->setLineWrapMode(QPlainTextEdit::NoWrap);
  Memo4->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  Memo4->hide();
}

// Many controls show only a glyph or a word of the window's design, so each one
// a user can reach gets a name that says what it does, and a description where
// the name alone leaves its effect unsaid. The media player control names its
// own three buttons.
void TForm1::NameControls() {
  // Holds the source texts, not their translations. The description may be empty but must not be
  // null, because the loop below reads its first character.
  struct AccessibleText {
    QWidget* control;
    const char* name;
    const char* description;
  };
  // TranslateLater only marks a text for the translators; the lookup happens in the loop. Both use
  // the context "Accessible", and a row marked under another context would not be found there. The
  // table is built at each call, so it copies the pointers CreateControls has set. Pictures,
  // panels, labels and the hidden working fields have no row.
  const AccessibleText texts[] = {
      {Button4, TranslateLater("Accessible", "Minimise"),
       TranslateLater("Accessible", "Minimise the window to the task bar")},
      {ListBox1, TranslateLater("Accessible", "Play list"),
       TranslateLater("Accessible", "The loaded media files; a click opens one")},
      {SpeedButton15, TranslateLater("Accessible", "Load media files"),
       TranslateLater("Accessible", "Pick media files; the first plays at once")},
      {MediaPlayer1, TranslateLater("Accessible", "Player"),
       TranslateLater("Accessible", "Play, Pause and Stop")},
      {SpeedButton11, TranslateLater("Accessible", "Loop the play list"),
       TranslateLater("Accessible", "Play the list once through or in a loop")},
      {Edit5, TranslateLater("Accessible", "Title"),
       TranslateLater("Accessible", "The file playing")},
      {TabbedNotebook1, TranslateLater("Accessible", "Pages"), ""},
      {SpeedButton4, TranslateLater("Accessible", "Load media files"),
       TranslateLater("Accessible", "Pick media files; the first plays at once")},
      {SpeedButton5, TranslateLater("Accessible", "Exit"),
       TranslateLater("Accessible", "Close the program")},
      {Button2, TranslateLater("Accessible", "Auto Start"),
       TranslateLater("Accessible", "Start the program at each log-on")},
      {Button3, TranslateLater("Accessible", "Cancel Auto"),
       TranslateLater("Accessible", "No longer start the program at log-on")},
      {WeekIndicator, TranslateLater("Accessible", "Weekday"),
       TranslateLater("Accessible", "The weekday a double-clicked play list entry is assigned to")},
      {CheckBox1, TranslateLater("Accessible", "Heard even when muted"),
       TranslateLater(
           "Accessible",
           "At log-on, unmute the output and raise it to the lowest volume for the morning song, "
           "and give the volume back afterwards")},
      {SpinEdit1, TranslateLater("Accessible", "Lowest volume for the morning song"),
       TranslateLater("Accessible", "In percent of the output's volume")},
      {CheckBox2, TranslateLater("Accessible", "Fade in the morning song"),
       TranslateLater("Accessible", "The morning song rises from silence over five seconds")},
      {CheckBox3, TranslateLater("Accessible", "Greet me also when I come back to the computer"),
       TranslateLater(
           "Accessible",
           "On the first return each day, waking the computer or unlocking the screen, play "
           "today's song as at log-on")},
      {Button8, TranslateLater("Accessible", "Look over the setup"),
       TranslateLater("Accessible", "Show the weekday list")},
      {Memo3, TranslateLater("Accessible", "Weekday list"),
       TranslateLater("Accessible", "A double-click hides it")},
      {SpeedButton6, TranslateLater("Accessible", "Show the usage text"), ""},
      {SpeedButton7, TranslateLater("Accessible", "Hide the usage text"), ""},
      {Memo4, TranslateLater("Accessible", "Usage"), ""},
      {SpeedButton1, TranslateLater("Accessible", "Main menu"),
       TranslateLater("Accessible", "Show the File, Setup and Help pages")},
      {SpeedButton2, TranslateLater("Accessible", "Music list"),
       TranslateLater("Accessible", "Show the play list")},
      {SpeedButton3, TranslateLater("Accessible", "Exit"),
       TranslateLater("Accessible", "Close the program")},
      {TrackBar1, TranslateLater("Accessible", "Position"),
       TranslateLater("Accessible", "Where the file plays; a move seeks")},
      {SpeedButton14, TranslateLater("Accessible", "Mute"),
       TranslateLater("Accessible", "Mute the sound, or sound it again")},
      {SpeedButton12, TranslateLater("Accessible", "Volume down"), ""},
      {ProgressBar1, TranslateLater("Accessible", "Volume"),
       TranslateLater("Accessible", "The output's volume in percent")},
      {SpeedButton13, TranslateLater("Accessible", "Volume up"), ""},
      {Edit10, TranslateLater("Accessible", "Motto"), ""},
  };
  for (const AccessibleText& text : texts) {
    text.control->setAccessibleName(platform::TextFromBytes(Translate("Accessible", text.name)));
    // An empty description is not looked up but set as an empty QString. SpeedButton12, for
    // example, gets the name "Volume down" and no description.
    text.control->setAccessibleDescription(
        *text.description ? platform::TextFromBytes(Translate("Accessible", text.description))
                          : QString());
  }
}

// Top to bottom, left to right: the title field, the play list (or the
// notebook over it: its tabs, then the page's controls, the left column before
// the right), the seek bar beside it, the control strip, the volume strip,
// the navigation column, and last the minimise button. The play list has the
// focus first, where Space plays and pauses.
void TForm1::ChainFocus() {
  // The list holds controls of all three notebook pages at once; Qt passes over those that are not
  // visible when Tab is pressed. ProgressBar1 and Edit10 have accessible names but are left out
  // here, the one being a display and the other taking focus by click.
  SetTabOrder({
      Edit5,         ListBox1,      TabbedNotebook1, SpeedButton4,  SpeedButton5,  Button2,
      Button3,       WeekIndicator, Button8,         Memo3,         CheckBox1,     SpinEdit1,
      CheckBox2,     CheckBox3,     SpeedButton6,    SpeedButton7,  Memo4,         TrackBar1,
      SpeedButton15, MediaPlayer1,  SpeedButton11,   SpeedButton14, SpeedButton12, SpeedButton13,
      SpeedButton1,  SpeedButton2,  SpeedButton3,    Button4,
  });
  // Has to be asked for by name, since the play list stands second in the chain, behind the title
  // field.
  ListBox1->setFocus();
}

// Each lambda captures the form's bare pointer, which holds because the controls and timers are
// the form's children and go with it. A new control needs its line here, or its events reach no
// handler.
void TForm1::BindEvents() {
  // The key is passed by reference all the way, so what FormKeyDown writes to it reaches the code
  // that raised the event.
  OnKeyDown = [this](TObject* s, std::uint16_t& key, platform::TShiftState shift) {
    FormKeyDown(s, key, shift);
  };
  Button4->OnClick = [this](TObject* s) { Button4Click(s); };
  OnDropFiles = [this](TObject* s, const std::vector<std::string>& files) {
    FormDropFiles(s, files);
  };
  ListBox1->OnClick = [this](TObject* s) { ListBox1Click(s); };
  ListBox1->OnDblClick = [this](TObject* s) { ListBox1DblClick(s); };
  SpeedButton15->OnClick = [this](TObject* s) { SpeedButton4Click(s); };
  MediaPlayer1->OnNotify = [this](TObject* s) { MediaPlayer1Notify(s); };
  SpeedButton11->OnClick = [this](TObject* s) { SpeedButton11Click(s); };
  SpeedButton4->OnClick = [this](TObject* s) { SpeedButton4Click(s); };
  SpeedButton5->OnClick = [this](TObject* s) { SpeedButton5Click(s); };
  Button2->OnClick = [this](TObject* s) { Button2Click(s); };
  Button3->OnClick = [this](TObject* s) { Button3Click(s); };
  WeekIndicator->OnChange = [this](TObject* s) { WeekIndicatorChange(s); };
  Button8->OnClick = [this](TObject* s) { Button8Click(s); };
  Memo3->OnDblClick = [this](TObject* s) { Memo3DblClick(s); };
  SpeedButton6->OnClick = [this](TObject* s) { SpeedButton6Click(s); };
  SpeedButton7->OnClick = [this](TObject* s) { SpeedButton7Click(s); };
  SpeedButton1->OnClick = [this](TObject* s) { SpeedButton1Click(s); };
  SpeedButton2->OnClick = [this](TObject* s) { SpeedButton2Click(s); };
  SpeedButton3->OnClick = [this](TObject* s) { SpeedButton3Click(s); };
  TrackBar1->OnChange = [this](TObject* s) { TrackBar1Change(s); };
  SpeedButton14->OnClick = [this](TObject* s) { SpeedButton14Click(s); };
  SpeedButton12->OnClick = [this](TObject* s) { SpeedButton12Click(s); };
  SpeedButton13->OnClick = [this](TObject* s) { SpeedButton13Click(s); };
  Edit10->OnMouseMove = [this](TObject* s, int x, int y) { Edit10MouseMove(s, x, y); };
  Timer1->OnTimer = [this](TObject* s) { Timer1Timer(s); };
  Timer2->OnTimer = [this](TObject* s) { Timer2Timer(s); };
  Timer3->OnTimer = [this](TObject* s) { Timer3Timer(s); };
  // These three settings are each one key in the settings file, so the change is saved directly
  // and the sender is not needed.
  CheckBox1->OnClick = [this](TObject*) { SaveSetting(SettingKey::HeardWhenMuted); };
  SpinEdit1->OnChange = [this](TObject*) { SaveSetting(SettingKey::VolumeFloor); };
  CheckBox2->OnClick = [this](TObject*) { SaveSetting(SettingKey::FadeIn); };
  // This switch has a handler of its own because it stands for more than one key: the watcher's
  // log-on entry and the watcher itself have to turn with the setting.
  CheckBox3->OnClick = [this](TObject* s) { CheckBox3Click(s); };
}
