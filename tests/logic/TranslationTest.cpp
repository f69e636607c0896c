// The program in another language: every text the user reads or a screen
// reader speaks comes through a translation, and each fits its control.
//
// The pseudo-language (made by the build from the sources, every text wrapped
// in "[«" "»]" and 40 % longer, its place markers left outside) finds a text
// that was never marked: it shows without the markers, also as the value of a
// marked sentence. Each shipped language is measured against the controls
// with the program's own fonts, and its .ts translates every text the sources
// mark now.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTabBar>
#include <QTextBlock>
#include <QXmlStreamReader>
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/Mainform.h"
#include "platform/controls/Application.h"
#include "platform/core/Services.h"
#include "platform/language/Language.h"
#include "support/LogCapture.h"
#include "support/ProgramHarness.h"

namespace {

const char kOpen[] = "[«";
const char kClose[] = "»]";

// One text the user reads or hears, where it is, and the room it has (in
// pixels, with the font it is drawn in; 0: room is not its control's to give,
// as in a box, which grows, or a screen reader).
struct ShownText {
  std::string where;
  QString text;
  int room = 0;
  QFont font;
};

bool HasLetters(const QString& text) {
  return std::any_of(text.begin(), text.end(), [](QChar c) { return c.isLetter(); });
}

// A design name the window shows before content comes ("Edit5", "Panel1"):
// the control's own name, which no language changes.
bool IsDesignName(const QWidget* widget, const QString& text) {
  return text == widget->objectName() && text.back().isDigit();
}

int WidestLine(const QFont& font, const QString& text) {
  const QFontMetrics metrics(font);
  int widest = 0;
  for (const QString& line : text.split(QLatin1Char('\n')))
    widest = std::max(widest, metrics.horizontalAdvance(line));
  return widest;
}

// The room of a label that sizes itself to its text: up to the nearest
// control beside it on the right, else its parent's edge.
int RoomBeside(const QWidget* label) {
  int right = label->parentWidget()->width();
  const QRect own = label->geometry();
  for (const QObject* object : label->parentWidget()->children()) {
    const auto* other = qobject_cast<const QWidget*>(object);
    if (!other || other == label || other->isHidden()) continue;
    const QRect box = other->geometry();
    if (box.left() > own.left() && box.top() < own.bottom() && box.bottom() > own.top())
      right = std::min(right, box.left());
  }
  return right - own.left();
}

class Face {
 public:
  explicit Face(ProgramHarness& program) : program_(program) {}

  // Everything the window shows and says now, on every visible control.
  void Read() {
    TForm1& form = program_.Form();
    for (QWidget* widget : form.findChildren<QWidget*>()) {
      if (!widget->isVisibleTo(&form)) continue;
      ReadControl(widget);
      ReadAccessible(widget);
    }
  }

  // The status line's every mode name, in the status line's font and room.
  void ReadModeNames() {
    const QLabel* status = program_.Form().Label1;
    for (const std::string& name : ModeNames)
      Add("status line", QString::fromStdString(name), RoomBeside(status), status->font());
  }

  void ReadBoxesAndDialogs() {
    for (const Box& box : program_.boxes) {
      Add("box text", QString::fromStdString(box.text), 0, {});
      Add("box caption", QString::fromStdString(box.caption), 0, {});
    }
    for (const platform::OpenFilesRequest& dialog : program_.dialogs) {
      Add("file dialog title", QString::fromStdString(dialog.title), 0, {});
      for (const auto& filter : dialog.filters)
        Add("file dialog filter", QString::fromStdString(filter.first), 0, {});
    }
  }

  std::vector<ShownText> texts;

 private:
  void Add(const std::string& where, const QString& text, int room, const QFont& font) {
    if (!HasLetters(text)) return;
    texts.push_back({where, text, room, font});
  }

  void ReadControl(QWidget* widget) {
    const std::string name = widget->objectName().toStdString();
    if (auto* label = qobject_cast<QLabel*>(widget)) {
      Add(name, label->text(), RoomBeside(label), label->font());
    } else if (auto* check = qobject_cast<QCheckBox*>(widget)) {
      const int indicator = check->style()->pixelMetric(QStyle::PM_IndicatorWidth) +
                            check->style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing);
      Add(name, check->text(), check->width() - indicator, check->font());
    } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
      // Pressed, a caption moves a pixel; the frame takes two on each side.
      if (!IsDesignName(button, button->text()))
        Add(name, button->text(), button->width() - 6, button->font());
    } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
      QStyleOptionComboBox option;
      option.initFrom(combo);
      option.editable = combo->isEditable();
      const int field =
          combo->style()
              ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo)
              .width();
      Add(name + " text", combo->currentText(), field - 4, combo->font());
      for (int i = 0; i < combo->count(); ++i)
        Add(name + " item", combo->itemText(i), field - 4, combo->font());
    } else if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
      if (!IsDesignName(edit, edit->text()) && !qobject_cast<QComboBox*>(edit->parentWidget()))
        Add(name, edit->text(), edit->width() - 4, edit->font());
    } else if (auto* memo = qobject_cast<QPlainTextEdit*>(widget)) {
      const int room =
          memo->viewport()->width() - 2 * static_cast<int>(memo->document()->documentMargin());
      for (QTextBlock line = memo->document()->begin(); line.isValid(); line = line.next())
        if (!IsDesignName(memo, line.text())) Add(name + " line", line.text(), room, memo->font());
    } else if (auto* tabs = qobject_cast<QTabBar*>(widget)) {
      // The tabs share the notebook's width: each has what the others leave.
      int hints = 0;
      for (int i = 0; i < tabs->count(); ++i) hints += tabs->tabRect(i).width();
      const QFontMetrics metrics(tabs->font());
      for (int i = 0; i < tabs->count(); ++i) {
        const int padding = tabs->tabRect(i).width() - metrics.horizontalAdvance(tabs->tabText(i));
        Add("tab", tabs->tabText(i),
            tabs->parentWidget()->width() - hints + tabs->tabRect(i).width() - padding,
            tabs->font());
      }
    } else if (auto* panel = qobject_cast<platform::TPanel*>(widget)) {
      const QString caption = QString::fromStdString(panel->Caption());
      if (!IsDesignName(panel, caption)) Add(name, caption, panel->width() - 4, panel->font());
    }
  }

  void ReadAccessible(QWidget* widget) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    if (!accessible) return;
    ReadAccessibleTexts(widget->objectName().toStdString(), accessible, widget);
    // The media player control's own buttons.
    if (widget == program_.Form().MediaPlayer1)
      for (int i = 0; i < accessible->childCount(); ++i)
        ReadAccessibleTexts("player button", accessible->child(i), widget);
  }

  void ReadAccessibleTexts(const std::string& where, QAccessibleInterface* accessible,
                           QWidget* widget) {
    // Qt names a control without a name of its own by what it shows; only
    // the names the program gives count here.
    const QString name = accessible->text(QAccessible::Name);
    if (!widget->accessibleName().isEmpty() || where == "player button")
      Add(where + " accessible name", name, 0, {});
    Add(where + " accessible description", accessible->text(QAccessible::Description), 0, {});
  }

  ProgramHarness& program_;
};

// Drives the program through every view: the play list, each notebook page
// with the weekday list and the usage text shown, the file dialog, the loop
// toggle both ways, and each box a user meets in an ordinary session.
std::vector<ShownText> EveryText(ProgramHarness& program) {
  const std::string song = program.AddMedia("song.wav", 3000);
  program.picks = {{song}};
  program.arguments = {"http://example.org/song.mp3"};
  program.Start();
  TForm1& form = program.Form();
  form.show();
  program.Settle();
  Face face(program);
  face.ReadModeNames();
  face.Read();  // the play list and the motto
  program.Click(form.SpeedButton11);
  face.Read();  // looping
  program.Click(form.SpeedButton11);
  face.Read();  // one off
  program.Click(form.SpeedButton1);
  for (int page = 0; page < form.TabbedNotebook1->count(); ++page) {
    form.TabbedNotebook1->setCurrentIndex(page);
    program.Settle();
    face.Read();
  }
  form.TabbedNotebook1->setCurrentIndex(1);
  program.Click(form.Button8);
  face.Read();  // the weekday list
  form.TabbedNotebook1->setCurrentIndex(2);
  program.Click(form.SpeedButton6);
  face.Read();                       // the usage text
  program.Click(form.SpeedButton4);  // the file dialog
  program.Click(form.Button2);
  program.Click(form.Button3);
  form.WeekIndicator->setCurrentIndex(2);
  form.WeekIndicator->activated(2);
  form.CheckBox3->click();  // no watcher beside the test program: a box
  // An error box of the layer's: the weekday list cannot be read.
  std::filesystem::remove(program.ListPath());
  std::filesystem::create_directory(program.ListPath());
  form.TabbedNotebook1->setCurrentIndex(1);
  program.Click(form.Button8);
  program.Settle();
  face.ReadBoxesAndDialogs();
  return face.texts;
}

std::string Describe(const ShownText& text) {
  return text.where + ": \"" + text.text.toStdString() + "\"";
}

enum class Marking { Marked, Unmarked, UsersOwn };

// Marked when every letter lies inside the markers, once the user's own
// words are taken out: the paths in the program's folder and the start's
// arguments. A text of the user's words alone is neither.
Marking MarkingOf(QString text, const std::string& folder,
                  const std::vector<std::string>& arguments) {
  text.remove(QRegularExpression(QRegularExpression::escape(QString::fromStdString(folder)) +
                                 QStringLiteral("[^\\s\\[]*")));
  for (const std::string& argument : arguments) text.remove(QString::fromStdString(argument));
  text.remove(QStringLiteral("song.wav"));
  const QString open = QString::fromUtf8(kOpen);
  const QString close = QString::fromUtf8(kClose);
  int depth = 0;
  bool letters = false;
  for (qsizetype at = 0; at < text.size(); ++at) {
    if (text.mid(at, open.size()) == open) {
      ++depth;
      at += open.size() - 1;
    } else if (text.mid(at, close.size()) == close) {
      --depth;
      at += close.size() - 1;
    } else if (text.at(at).isLetter()) {
      if (depth <= 0) return Marking::Unmarked;
      letters = true;
    }
  }
  return letters ? Marking::Marked : Marking::UsersOwn;
}

// Each text too wide for its room, once however often the walk met it.
std::set<std::string> TooWide(const std::vector<ShownText>& texts) {
  std::set<std::string> faults;
  for (const ShownText& text : texts) {
    if (text.room <= 0) continue;
    const int width = WidestLine(text.font, text.text);
    if (width > text.room)
      faults.insert(Describe(text) + " is " + std::to_string(width) + " px wide, room " +
                    std::to_string(text.room) + " px");
  }
  return faults;
}

// Puts a language in force for one test and English back after it.
class InLanguage {
 public:
  InLanguage(const std::string& qm_path, const std::string& locale) {
    ok = platform::UseTranslationFile(qm_path, locale);
  }
  ~InLanguage() { platform::UseNoTranslation(); }
  InLanguage(const InLanguage&) = delete;
  InLanguage& operator=(const InLanguage&) = delete;
  bool ok = false;
};

}  // namespace

TEST(PseudoLanguage, EveryTextTheUserReadsOrHearsWasMarked) {
  InLanguage pseudo(AUBADE_PSEUDO_QM, "en_US");
  ASSERT_TRUE(pseudo.ok) << AUBADE_PSEUDO_QM;
  ProgramHarness program;
  const std::vector<ShownText> texts = EveryText(program);
  const std::vector<std::string> days = platform::WeekdayNames();
  std::set<std::string> unmarked;
  std::size_t marked = 0;
  for (const ShownText& text : texts) {
    // The weekday names are the locale's own, and file names are the user's.
    const std::string bytes = text.text.toStdString();
    if (std::find(days.begin(), days.end(), bytes) != days.end()) continue;
    // The boxes' caption is the application's title, the program's name.
    if (bytes == platform::Application->Title()) continue;
    const Marking marking = MarkingOf(text.text, program.Folder(), program.arguments);
    if (marking == Marking::Marked) ++marked;
    if (marking == Marking::Unmarked) unmarked.insert(Describe(text));
  }
  if (std::getenv("AUBADE_SHOW_TEXTS"))
    for (const ShownText& text : texts) std::printf("%s [%d]\n", Describe(text).c_str(), text.room);
  for (const std::string& text : unmarked) ADD_FAILURE() << "not marked for translation: " << text;
  // The walk itself reached the window, its pages, the boxes and the names.
  EXPECT_GT(marked, 60u);
  ASSERT_FALSE(program.boxes.empty());
  EXPECT_TRUE(std::any_of(program.boxes.begin(), program.boxes.end(), [](const Box& box) {
    return box.error_icon;
  })) << "no error box was reached";
  // A text 40 % longer that no longer fits is where a longer language would
  // be cut off: listed, for whoever translates, but no fault of the program.
  for (const std::string& fault : TooWide(texts))
    std::printf("pseudo-language: %s\n", fault.c_str());
}

class ShippedLanguage : public ::testing::TestWithParam<std::string> {};

TEST_P(ShippedLanguage, EveryCaptionFitsItsControl) {
  InLanguage language(":/i18n/aubade_" + GetParam() + ".qm", GetParam());
  ASSERT_TRUE(language.ok);
  // A measure is only as good as the glyphs: without a font of the script
  // the text would be measured in boxes.
  const QFontDatabase::WritingSystem script = GetParam() == "zh_CN"
                                                  ? QFontDatabase::SimplifiedChinese
                                              : GetParam() == "ja" ? QFontDatabase::Japanese
                                              : GetParam() == "ru" ? QFontDatabase::Cyrillic
                                                                   : QFontDatabase::Latin;
  ASSERT_FALSE(QFontDatabase::families(script).isEmpty())
      << "no font for " << GetParam() << " (fonts-wqy-microhei, scripts/install-deps.sh)";
  ProgramHarness program;
  const std::vector<ShownText> texts = EveryText(program);
  for (const std::string& fault : TooWide(texts)) ADD_FAILURE() << GetParam() << ": " << fault;
}

namespace {

// A .ts file's messages: "context / source" and the translation's type
// ("" when finished, "unfinished", "obsolete", "vanished") with its text.
struct TsMessage {
  QString type;
  QString translation;
};

std::map<std::string, TsMessage> ReadTs(const QString& path, std::string& error) {
  std::map<std::string, TsMessage> messages;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    error = "cannot read " + path.toStdString();
    return messages;
  }
  QXmlStreamReader ts(&file);
  QString context;
  QString source;
  while (!ts.atEnd()) {
    ts.readNext();
    if (!ts.isStartElement()) continue;
    if (ts.name() == QLatin1String("name")) context = ts.readElementText();
    if (ts.name() == QLatin1String("source")) source = ts.readElementText();
    if (ts.name() != QLatin1String("translation")) continue;
    TsMessage& message = messages[(context + QStringLiteral(" / ") + source).toStdString()];
    message.type = ts.attributes().value(QLatin1String("type")).toString();
    message.translation = ts.readElementText();
  }
  if (ts.hasError()) error = ts.errorString().toStdString();
  return messages;
}

}  // namespace

// Every text the sources mark now (as lupdate reads them into the build's
// aubade_sources.ts) has its finished translation, and none is left from
// texts the program no longer has: lupdate marks those "unfinished",
// "obsolete" and "vanished".
TEST_P(ShippedLanguage, ItsTranslationsAreCompleteAndCurrent) {
  std::string error;
  const auto sources = ReadTs(QStringLiteral(AUBADE_SOURCES_TS), error);
  ASSERT_TRUE(error.empty()) << error;
  const auto language = ReadTs(
      QStringLiteral(AUBADE_TS_FOLDER "/aubade_%1.ts").arg(QString::fromStdString(GetParam())),
      error);
  ASSERT_TRUE(error.empty()) << error;
  EXPECT_GT(sources.size(), 100u);
  for (const auto& [text, message] : sources) {
    const auto found = language.find(text);
    if (found == language.end())
      ADD_FAILURE() << GetParam() << ": no translation of " << text;
    else if (!found->second.type.isEmpty() || found->second.translation.trimmed().isEmpty())
      ADD_FAILURE() << GetParam() << ": an unfinished translation of " << text;
  }
  for (const auto& [text, message] : language) {
    EXPECT_TRUE(message.type.isEmpty())
        << GetParam() << ": a " << message.type.toStdString() << " message: " << text;
    EXPECT_TRUE(sources.count(text))
        << GetParam() << ": a text the sources no longer have: " << text;
  }
}

INSTANTIATE_TEST_SUITE_P(Translations, ShippedLanguage,
                         ::testing::Values("de", "es", "fr", "it", "ja", "pl", "pt_BR", "ru",
                                           "zh_CN"));

// The program ships exactly the languages above, each embedded in it.
TEST(ShippedLanguages, AreTheOnesTheTestsMeasure) {
  EXPECT_EQ(platform::ShippedLanguages(),
            (std::vector<std::string>{"de", "es", "fr", "it", "ja", "pl", "pt_BR", "ru", "zh_CN"}));
}

namespace {

// The locale variables set for one test as the case names them (unset when
// null), and put back after it.
class LocaleVariables {
 public:
  LocaleVariables(const char* language, const char* lc_all, const char* lc_messages,
                  const char* lang) {
    const char* values[] = {language, lc_all, lc_messages, lang};
    for (std::size_t i = 0; i < kNames.size(); ++i) {
      const char* old = std::getenv(kNames[i]);
      saved_[i] = old ? std::optional<std::string>(old) : std::nullopt;
      if (values[i])
        setenv(kNames[i], values[i], 1);
      else
        unsetenv(kNames[i]);
    }
  }
  ~LocaleVariables() {
    for (std::size_t i = 0; i < kNames.size(); ++i) {
      if (saved_[i])
        setenv(kNames[i], saved_[i]->c_str(), 1);
      else
        unsetenv(kNames[i]);
    }
    platform::UseNoTranslation();
  }
  LocaleVariables(const LocaleVariables&) = delete;
  LocaleVariables& operator=(const LocaleVariables&) = delete;

 private:
  static constexpr std::array<const char*, 4> kNames{"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};
  std::array<std::optional<std::string>, 4> saved_;
};

}  // namespace

// The desktop's choice as gettext reads it: LANGUAGE's list first, each a
// fallback for the one before, then the first of LC_ALL, LC_MESSAGES and
// LANG that is set; a language the program has no translation for is passed
// over, English named first ends the search, and none at all is English.
TEST(DesktopLanguage, IsTheFirstTheDesktopNamesThatTheProgramSpeaks) {
  struct Case {
    const char* language;
    const char* lc_all;
    const char* lc_messages;
    const char* lang;
    const char* used;  // "" for English
  };
  const Case cases[] = {
      {nullptr, nullptr, nullptr, "de_DE.UTF-8", "de_DE"},
      {nullptr, nullptr, nullptr, "de_AT.UTF-8@euro", "de_AT"},
      {"fr:de", nullptr, nullptr, "en_US.UTF-8", "fr"},
      {"xx:de", nullptr, nullptr, "en_US.UTF-8", "de"},
      {"", nullptr, nullptr, "de_DE.UTF-8", "de_DE"},
      {"en:de", nullptr, nullptr, "de_DE.UTF-8", ""},
      {nullptr, "de_CH.UTF-8", "fr_FR.UTF-8", "it_IT.UTF-8", "de_CH"},
      {nullptr, "", "pl_PL.UTF-8", "it_IT.UTF-8", "pl_PL"},
      {nullptr, nullptr, nullptr, "pt_BR.UTF-8", "pt_BR"},
      {nullptr, nullptr, nullptr, "pt_PT.UTF-8", ""},
      {nullptr, nullptr, nullptr, "zh_CN.UTF-8", "zh_CN"},
      {nullptr, nullptr, nullptr, "xx_YY.UTF-8", ""},
      {nullptr, nullptr, nullptr, "C.UTF-8", ""},
      // The first set variable decides, as the C library reads them: a
      // locale that names no language is English, whatever follows.
      {nullptr, "C.UTF-8", nullptr, "de_DE.UTF-8", ""},
      {nullptr, nullptr, "POSIX", "de_DE.UTF-8", ""},
      {nullptr, nullptr, nullptr, nullptr, ""},
  };
  for (const Case& c : cases) {
    LocaleVariables variables(c.language, c.lc_all, c.lc_messages, c.lang);
    const std::string used = platform::UseDesktopLanguage();
    EXPECT_EQ(used, c.used) << "LANGUAGE=" << (c.language ? c.language : "(unset)")
                            << " LC_ALL=" << (c.lc_all ? c.lc_all : "(unset)")
                            << " LC_MESSAGES=" << (c.lc_messages ? c.lc_messages : "(unset)")
                            << " LANG=" << (c.lang ? c.lang : "(unset)");
  }
}

// In German the window speaks German, Qt's own buttons too, the weekday box
// lists the German days Sunday first, and a pick of one still assigns that day.
TEST(DesktopLanguage, GermanReachesTheWindowTheWeekdaysAndQtsOwnTexts) {
  LocaleVariables variables(nullptr, nullptr, nullptr, "de_DE.UTF-8");
  ASSERT_EQ(platform::UseDesktopLanguage(), "de_DE");
  EXPECT_EQ(platform::Translate("Form1", "Auto Start"), "Autostart");
  EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel").toStdString(), "Abbrechen");
  ProgramHarness program;
  program.Start();
  TForm1& form = program.Form();
  EXPECT_EQ(form.Button3->text().toStdString(), "Autostart aus");
  EXPECT_EQ(form.MediaPlayer1->accessibleName().toStdString(), "Player");
  ASSERT_EQ(form.WeekIndicator->count(), 7);
  EXPECT_EQ(form.WeekIndicator->itemText(0).toStdString(), "So");
  EXPECT_EQ(form.WeekIndicator->itemText(2).toStdString(), "Di");
  form.WeekIndicator->setCurrentIndex(2);
  emit form.WeekIndicator->activated(2);
  program.Settle();
  EXPECT_EQ(form.Edit4->Text(), "2");
  ASSERT_FALSE(program.boxes.empty());
  EXPECT_EQ(program.boxes.back().text, "Bitte eine Datei wählen und doppelt klicken");
  EXPECT_EQ(program.boxes.back().caption, "Wochentag einrichten");
}

// The layer's errors in the user's language in the error box, and the same
// failure in English in the log: a weekday list that cannot be read, a log-on
// entry that cannot be written.
TEST(DesktopLanguage, GermanErrorBoxesWithEnglishLogLines) {
  InLanguage german(":/i18n/aubade_de.qm", "de_DE");
  ASSERT_TRUE(german.ok);
  ProgramHarness program;
  program.Start();
  TForm1& form = program.Form();
  const std::string list = program.ListPath();
  const std::string entry = platform::services().autostart_dir() + "/autorun.desktop";
  struct Case {
    const char* name;
    std::string made_a_folder;  // where a file should be
    TObject* clicked;
    std::string box;
    std::string category;
    std::string logged;
  };
  for (const Case& c : {
           Case{"the list", list, form.Button8,
                "Die Datei " + list + " kann nicht geöffnet werden.", "aubade.list",
                "could not read " + list + ": Invalid argument"},
           Case{"the log-on entry", entry, form.Button2,
                "Daten für \u201Eautorun\u201C konnten nicht gespeichert werden.",
                "aubade.autostart", "could not write the log-on entry " + entry + ": "},
       }) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove(c.made_a_folder);
    std::filesystem::create_directories(c.made_a_folder);
    const LogCapture log;
    program.boxes.clear();
    program.Click(c.clicked);
    ASSERT_EQ(program.boxes.size(), 1u);
    EXPECT_EQ(program.boxes[0].text, c.box);
    EXPECT_TRUE(program.boxes[0].error_icon);
    const std::vector<std::string> warnings = log.Warnings(c.category);
    EXPECT_TRUE(std::any_of(warnings.begin(), warnings.end(), [&c](const std::string& line) {
      return line.rfind(c.logged, 0) == 0;
    })) << c.logged;
  }
}
