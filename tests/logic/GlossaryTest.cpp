// One word for one thing in each language. Every text of a translation that
// names one of the player's controls (its buttons, the play list, the player)
// calls it by the one word the desktop uses for that control in the language
// (Qt's, GNOME's and KDE's), and never by a rival word, one that a control was
// once called beside it. The texts are found by the English they translate,
// so a text added later is held to the glossary as well. The Help names the
// keys as the desktop does, and each language's punctuation is its own:
// French keeps a no-break space before a two-part mark, Chinese and Japanese
// write the full-width colon.
#include <gtest/gtest.h>

#include <QFile>
#include <QLibraryInfo>
#include <QRegularExpression>
#include <QTranslator>
#include <QXmlStreamReader>
#include <map>
#include <string>
#include <vector>

#include "platform/language/Language.h"

namespace {

// One message of a language's .ts: what the program says in English and what
// the translation says instead.
struct Message {
  QString context;
  QString source;
  QString translation;
};

std::vector<Message> ReadMessages(const std::string& language) {
  QFile file(
      QStringLiteral(AUBADE_TS_FOLDER "/aubade_%1.ts").arg(QString::fromStdString(language)));
  if (!file.open(QIODevice::ReadOnly)) return {};
  QXmlStreamReader ts(&file);
  std::vector<Message> messages;
  QString context;
  while (!ts.atEnd()) {
    ts.readNext();
    if (!ts.isStartElement()) continue;
    if (ts.name() == QLatin1String("name")) context = ts.readElementText();
    if (ts.name() == QLatin1String("message")) messages.push_back({context, {}, {}});
    if (ts.name() == QLatin1String("source")) messages.back().source = ts.readElementText();
    if (ts.name() == QLatin1String("translation"))
      messages.back().translation = ts.readElementText();
  }
  return messages;
}

void Append(Message& text, const Message& line) {
  text.source += QLatin1Char(' ') + line.source;
  text.translation += QLatin1Char(' ') + line.translation;
}

// The Help page's usage paragraphs are one text wrapped over lines, and a
// translation wraps them where its own words fall, so a word of one English
// line may stand on the next: they are read as one text. The key table that
// follows "Keys:" is one key a line, and a line blank where the key stands
// goes on with the key before.
std::vector<Message> AsRead(const std::vector<Message>& messages) {
  std::vector<Message> texts;
  Message usage{QStringLiteral("Help"), {}, {}};
  bool in_usage = true;
  for (const Message& message : messages) {
    if (message.context != usage.context) {
      texts.push_back(message);
    } else if (message.source == QLatin1String("Keys:") || !in_usage) {
      in_usage = false;
      if (message.source.startsWith(QLatin1String("    ")))
        Append(texts.back(), message);
      else
        texts.push_back(message);
    } else {
      Append(usage, message);
    }
  }
  texts.push_back(usage);
  return texts;
}

QRegularExpression Pattern(const char* pattern) {
  return QRegularExpression(
      QString::fromUtf8(pattern),
      QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
}

// A control and the English that names it: the button's own word, not the
// state it leaves ("Paused", "Playing") nor another thing ("play list" is not
// Play).
struct Control {
  const char* name;
  const char* english;
};

const Control kControls[] = {
    {"Play", R"(\bplay\b(?!\s*list))"},
    {"Pause", R"(\bpause\b)"},
    {"Stop", R"(\bstop\b)"},
    {"Mute", R"(\bmute\b)"},
    {"Loop", R"(\bloop)"},
    {"Load", R"(\bload)"},
    {"Exit", R"(\bexit\b)"},
    {"Minimise", R"(\bminimi[sz]e\b)"},
    {"Play list", R"(\bplay\s*list\b)"},
    {"Player", R"(\bplayer\b)"},
};

// The word a language calls a control by (its forms, as a pattern), and the
// rival words no text naming it may use ("" for none).
struct Term {
  const char* word;
  const char* rivals;
};

using Glossary = std::map<std::string, Term>;

// Where a language's desktop has two words, the glossary takes the one of
// Qt's and GNOME's own translations for the same control and key.
const std::map<std::string, Glossary> kGlossaries = {
    {"de",
     {{"Play", {"wiederg[ae]b|wiedergegeben", "abspiel|abgespielt"}},
      {"Pause", {"paus", "anhalt"}},
      {"Stop", {"stopp", "anhalt"}},
      {"Mute", {"stumm", "ton aus|lautlos"}},
      {"Loop", {"wiederhol", "schleife"}},
      {"Load", {R"(\b(ge)?lad)", ""}},
      {"Exit", {"beend", "verlass"}},
      {"Minimise", {"minimier", "verklein"}},
      {"Play list", {"wiedergabeliste", "playlist|abspielliste"}},
      {"Player", {"player", "spieler"}}}},
    {"es",
     {{"Play", {"reproduc", R"(\btoca|\bsonar)"}},
      {"Pause", {"paus", ""}},
      {"Stop", {"deten", R"(\bparar)"}},
      {"Mute", {"silenciar", R"(\bsilencio\b)"}},
      {"Loop", {"repet|repit", "bucle"}},
      {"Load", {"carg", ""}},
      {"Exit", {"salir", ""}},
      {"Minimise", {"minimizar", ""}},
      {"Play list", {"lista de reproducción", "playlist"}},
      {"Player", {"reproductor", ""}}}},
    {"fr",
     {{"Play", {R"(lecture|\blire\b|\blue?s?\b)", R"(\bjou(e|er|é))"}},
      {"Pause", {"pause", ""}},
      {"Stop", {"arrêt", R"(\bstop)"}},
      {"Mute", {"sourdine", R"(\bmuet|couper le son)"}},
      {"Loop", {"boucle", "répét"}},
      {"Load", {"charg", ""}},
      {"Exit", {"quitter", "sortir"}},
      {"Minimise", {"réduire", "minimis"}},
      {"Play list", {"liste de lecture", "playlist"}},
      {"Player", {"lecteur", ""}}}},
    {"it",
     {{"Play", {"riprodu|riprodott", R"(\bsuon)"}},
      {"Pause", {"paus", ""}},
      {"Stop", {"ferm", "interromp"}},
      {"Mute", {R"(\bmuto\b)", "escluso"}},
      {"Loop", {"ripet", "ciclo"}},
      {"Load", {"caric", ""}},
      {"Exit", {R"(\besci\b)", ""}},
      {"Minimise", {"minimizz", "riduc|ridurre"}},
      {"Play list", {"playlist", R"(\blista\b|elenco)"}},
      {"Player", {"lettore", ""}}}},
    {"ja",
     {{"Play", {"再生", ""}},
      {"Pause", {"一時停止", ""}},
      {"Stop", {"停止", ""}},
      {"Mute", {"ミュート", "消音"}},
      {"Loop", {"ループ", "繰り返"}},
      {"Load", {"読み込", ""}},
      {"Exit", {"終了", ""}},
      {"Minimise", {"最小化", ""}},
      {"Play list", {"プレイリスト", ""}},
      {"Player", {"プレーヤー", "プレイヤー"}}}},
    {"pl",
     {{"Play", {"odtw", R"(zagra|\bgra\b|\bgrać)"}},
      {"Pause", {"wstrzym", "pauz"}},
      {"Stop", {"zatrzym", ""}},
      {"Mute", {"wycisz", ""}},
      {"Loop", {"pętl", ""}},
      {"Load", {"wczyt", ""}},
      {"Exit", {"zakończ", R"(wyjd|wyjści)"}},
      {"Minimise", {"minimaliz", ""}},
      {"Play list", {R"(list\w* odtwarzania)", ""}},
      {"Player", {"odtwarzacz", ""}}}},
    {"pt_BR",
     {{"Play", {"reproduz", R"(\btoca)"}},
      {"Pause", {"paus", ""}},
      {"Stop", {"parar", ""}},
      {"Mute", {"mudo", "silenci"}},
      {"Loop", {"repet", ""}},
      {"Load", {"carreg", ""}},
      {"Exit", {"sair", ""}},
      {"Minimise", {"minimizar", ""}},
      {"Play list", {"lista de reprodução", "playlist"}},
      {"Player", {"reprodutor", "player"}}}},
    {"ru",
     {{"Play", {"воспроизв", R"(проигра|\bигра|зазвуч)"}},
      {"Pause", {"приостанов", "пауз"}},
      {"Stop", {R"(\bостанов)", R"(\bстоп)"}},
      {"Mute", {R"(выключ\w* звук)", "без звука"}},
      {"Loop", {"повтор", "по кругу"}},
      {"Load", {"загру[зж]", ""}},
      {"Exit", {"выход", "выйти"}},
      {"Minimise", {"свернуть", ""}},
      {"Play list", {R"(спис\w* воспроизведения)", ""}},
      {"Player", {"проигрыватель", "плеер"}}}},
    {"zh_CN",
     {{"Play", {"播放", ""}},
      {"Pause", {"暂停", ""}},
      {"Stop", {"停止", ""}},
      {"Mute", {"静音", ""}},
      {"Loop", {"循环", "重复"}},
      {"Load", {"载入", "加载"}},
      {"Exit", {"退出", ""}},
      {"Minimise", {"最小化", ""}},
      {"Play list", {"播放列表", ""}},
      {"Player", {"播放器", ""}}}},
};

std::vector<std::string> GlossaryLanguages() {
  std::vector<std::string> languages;
  for (const auto& glossary : kGlossaries) languages.push_back(glossary.first);
  return languages;
}

std::string Quote(const QString& text) {
  return "\"" + text.toStdString() + "\"";
}

// Each language's words for the player's controls and the keys.
class DesktopWords : public ::testing::TestWithParam<std::string> {};

TEST_P(DesktopWords, EveryTextNamingAControlCallsItByItsWord) {
  const std::vector<Message> messages = ReadMessages(GetParam());
  ASSERT_FALSE(messages.empty()) << GetParam();
  const Glossary& glossary = kGlossaries.at(GetParam());
  const std::vector<Message> texts = AsRead(messages);
  for (const Control& control : kControls) {
    const Term& term = glossary.at(control.name);
    const QRegularExpression names_it = Pattern(control.english);
    const QRegularExpression word = Pattern(term.word);
    const QRegularExpression rivals = Pattern(term.rivals);
    int named = 0;
    for (const Message& text : texts) {
      if (!names_it.match(text.source).hasMatch()) continue;
      ++named;
      const std::string where = GetParam() + ", " + control.name + ": " + Quote(text.source) +
                                " is " + Quote(text.translation);
      EXPECT_TRUE(word.match(text.translation).hasMatch())
          << where << ", without the word /" << term.word << "/";
      const QRegularExpressionMatch rival = rivals.match(text.translation);
      EXPECT_FALSE(*term.rivals && rival.hasMatch())
          << where << ", with the rival word \"" << rival.captured().toStdString() << "\"";
    }
    // A glossary that finds no text would hold nothing.
    EXPECT_GT(named, 0) << "no English text names " << control.name;
  }
}

// The keys the Help's key table names, as Qt's own translation names them
// (qt6-translations-l10n), and where the table takes GNOME's shorter name or
// the arrow instead, that.
const char* const kKeys[] = {"Space", "Shift", "Left", "Right", "Up",
                             "Down",  "Ctrl",  "Esc",  "Tab",   "Enter"};

const std::map<std::string, std::map<std::string, const char*>> kOtherKeyNames = {
    {"es", {{"Shift", "Mayús"}, {"Ctrl", "Ctrl"}, {"Tab", "Tab"}}},
    {"it", {{"Shift", "Maiusc"}}},
    {"pl", {{"Tab", "Tab"}}},
    {"zh_CN", {{"Left", "←"}, {"Right", "→"}, {"Up", "↑"}, {"Down", "↓"}}},
};

TEST_P(DesktopWords, TheHelpNamesEachKeyAsTheDesktopDoes) {
  QTranslator qt;
  ASSERT_TRUE(qt.load(QStringLiteral("qtbase_") + QString::fromStdString(GetParam()),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
      << "Qt's own translation of " << GetParam() << " (qt6-translations-l10n)";
  const auto others = kOtherKeyNames.find(GetParam());
  for (const Message& text : AsRead(ReadMessages(GetParam()))) {
    if (text.context != QLatin1String("Help")) continue;
    for (const char* key : kKeys) {
      if (!Pattern((std::string(R"(\b)") + key + R"(\b)").c_str()).match(text.source).hasMatch())
        continue;
      const QString as_qt = qt.translate("QShortcut", key);
      const char* other = "";
      if (others != kOtherKeyNames.end() && others->second.count(key))
        other = others->second.at(key);
      EXPECT_TRUE(text.translation.contains(as_qt) ||
                  (*other && text.translation.contains(QString::fromUtf8(other))))
          << GetParam() << ": " << Quote(text.translation) << " names " << key
          << " neither as Qt does (" << Quote(as_qt) << ")" << (*other ? " nor as " : "") << other;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Translations, DesktopWords, ::testing::ValuesIn(GlossaryLanguages()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                           return info.param;
                         });

// A language that ships has its glossary here.
TEST(Glossaries, CoverEveryShippedLanguage) {
  for (const std::string& language : platform::ShippedLanguages())
    EXPECT_EQ(kGlossaries.count(language), 1u) << language << " ships without a glossary";
}

// The marks a language spaces or shapes on its own, found in each translation;
// "file:" is a URI's scheme, spelled as it is in every language.
std::vector<std::string> Misplaced(const std::string& language, const QRegularExpression& fault) {
  std::vector<std::string> faults;
  for (const Message& message : ReadMessages(language)) {
    QString text = message.translation;
    text.remove(QStringLiteral("file:"));
    const QRegularExpressionMatch match = fault.match(text);
    if (match.hasMatch())
      faults.push_back(Quote(message.translation) + " at " + Quote(match.captured()));
  }
  return faults;
}

// French sets "!", "?", ";" and ":" apart from the word before them, and the
// guillemets from the words inside, by a space that never breaks (U+00A0, or
// the narrow U+202F): an ordinary space would let "!" wrap onto a line alone.
TEST(LanguagePunctuation, FrenchSetsItsTwoPartMarksApartByANoBreakSpace) {
  const QRegularExpression fault = Pattern(R"([^\x{00A0}\x{202F}][!?;:»]|«[^\x{00A0}\x{202F}])");
  for (const std::string& fault_text : Misplaced("fr", fault)) ADD_FAILURE() << fault_text;
}

// Chinese and Japanese write the full-width colon "：", never the half-width one.
TEST(LanguagePunctuation, ChineseAndJapaneseWriteTheFullWidthColon) {
  for (const char* language : {"zh_CN", "ja"})
    for (const std::string& fault : Misplaced(language, Pattern(":")))
      ADD_FAILURE() << language << ": " << fault;
}

}  // namespace
