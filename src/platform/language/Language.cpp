// Translations through Qt's translators: the program's own, embedded in the
// program as resources (":/i18n/aubade_<language>.qm", made by the build from
// translations/*.ts), and Qt's own (qtbase_<language>.qm) from Qt's
// translations folder.
#include "platform/language/Language.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <cstdlib>
#include <memory>

#include "platform/core/QtText.h"
#include "platform/core/SystemWords.h"

namespace platform {

namespace {

// Keeps one translation in force for the process, held in a single shared state together with the
// locale that words lists and weekdays. UseDesktopLanguage and UseTranslationFile load the
// program's translator and pass it to Install, which clears the former state through Remove before
// registering the new one. Translate asks the application and so sees whatever is registered,
// while JoinedList and WeekdayNames read the stored locale. Remove also resets the system's words,
// so they are chosen only after Install.
const QString kResourceFolder = QStringLiteral(":/i18n");

struct InForce {
  std::unique_ptr<QTranslator> program;
  std::unique_ptr<QTranslator> qt;
  QLocale locale{QLocale::English, QLocale::UnitedStates};
};

InForce& Current() {
  static InForce current;
  return current;
}

// Unregisters each translator before destroying it, since the application keeps only plain
// pointers to them. With nothing installed it merely sets the English defaults again.
void Remove() {
  InForce& current = Current();
  if (current.program) QCoreApplication::removeTranslator(current.program.get());
  if (current.qt) QCoreApplication::removeTranslator(current.qt.get());
  current.program.reset();
  current.qt.reset();
  current.locale = QLocale(QLocale::English, QLocale::UnitedStates);
  UseSystemWordsOf(nullptr);
}

// "de_DE.UTF-8@euro" -> "de_DE"; "" for the C locale, which asks for no language.
std::string LanguageOfLocale(const std::string& locale) {
  std::string name = locale.substr(0, locale.find_first_of(".@"));
  if (name == "C" || name == "POSIX") return {};
  return name;
}

// The program's file for a language, trying "pt_BR" before "pt".
QString ProgramFileFor(const std::string& language) {
  QString name = TextFromBytes(language);
  for (;;) {
    QString path = kResourceFolder + QStringLiteral("/aubade_") + name + QStringLiteral(".qm");
    if (QFile::exists(path)) return path;
    const qsizetype cut = name.lastIndexOf(QLatin1Char('_'));
    // Ends the search both when no underscore is left (-1) and when it stands first (0), where
    // cutting would leave an empty name.
    if (cut <= 0) return {};
    name.truncate(cut);
  }
}

void Install(std::unique_ptr<QTranslator> program, const QLocale& locale) {
  Remove();
  InForce& current = Current();
  current.program = std::move(program);
  QCoreApplication::installTranslator(current.program.get());
  auto qt = std::make_unique<QTranslator>();
  // Qt's own translation is optional: when it does not load, current.qt stays null and the
  // program's texts are still translated.
  if (qt->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
               QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    current.qt = std::move(qt);
    QCoreApplication::installTranslator(current.qt.get());
  }
  current.locale = locale;
}

}  // namespace

std::string Translate(const char* context, const char* text) {
  return BytesFromText(QCoreApplication::translate(context, text));
}

std::string ShownWords(const ErrorWords& words) {
  return words.Shown([](const char* source) { return Translate("Errors", source); });
}

std::string JoinedList(const std::vector<std::string>& items) {
  QStringList list;
  for (const std::string& item : items) list << TextFromBytes(item);
  return BytesFromText(Current().locale.createSeparatedList(list));
}

std::vector<std::pair<std::string, std::string>> InEveryLanguage(const char* context,
                                                                 const char* text) {
  std::vector<std::pair<std::string, std::string>> translations;
  for (const std::string& language : ShippedLanguages()) {
    // A translator of its own, never installed, so looking a text up in other languages leaves the
    // one in force alone.
    QTranslator translator;
    if (!translator.load(ProgramFileFor(language))) continue;
    const QString translated = translator.translate(context, text);
    if (!translated.isEmpty()) translations.emplace_back(language, BytesFromText(translated));
  }
  return translations;
}

std::vector<std::string> DesktopLanguages() {
  std::vector<std::string> languages;
  const char* list = std::getenv("LANGUAGE");
  std::string rest = list ? list : "";
  while (!rest.empty()) {
    // "de_AT::fr" gives "de_AT", then an empty entry that is skipped, then "fr", where no colon is
    // found and the loop ends.
    const auto colon = rest.find(':');
    const std::string language = LanguageOfLocale(rest.substr(0, colon));
    if (!language.empty()) languages.push_back(language);
    rest = colon == std::string::npos ? std::string() : rest.substr(colon + 1);
  }
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(name);
    if (!value || !*value) continue;
    const std::string language = LanguageOfLocale(value);
    if (!language.empty()) languages.push_back(language);
    // The first variable that is set decides, even when it names no language: LC_ALL=C hides
    // LANG=de_DE.
    break;
  }
  return languages;
}

std::string UseDesktopLanguage() {
  for (const std::string& language : DesktopLanguages()) {
    // The source texts are English, so an English entry ends the search: "en_GB:de" stays English
    // instead of turning German.
    if (language == "en" || language.rfind("en_", 0) == 0) break;
    const QString path = ProgramFileFor(language);
    if (path.isEmpty()) continue;
    auto program = std::make_unique<QTranslator>();
    if (!program->load(path)) continue;
    // Built from the language asked for, not the file found: "de_AT" served by aubade_de.qm still
    // gets Austrian weekday names.
    const QLocale locale(TextFromBytes(language));
    Install(std::move(program), locale);
    UseSystemWordsOf("");
    return language;
  }
  Remove();
  return {};
}

bool UseTranslationFile(const std::string& qm_path, const std::string& locale) {
  auto program = std::make_unique<QTranslator>();
  // Loaded before Install, so a file that fails leaves the translation in force untouched.
  if (!program->load(TextFromBytes(qm_path))) return false;
  Install(std::move(program), QLocale(TextFromBytes(locale)));
  UseSystemWordsOf((locale + ".UTF-8").c_str());
  return true;
}

void UseNoTranslation() {
  Remove();
}

std::vector<std::string> ShippedLanguages() {
  std::vector<std::string> languages;
  const QStringList files =
      QDir(kResourceFolder).entryList({QStringLiteral("aubade_*.qm")}, QDir::Files, QDir::Name);
  for (QString file : files) {
    // "aubade_pt_BR.qm" loses 7 characters in front and 3 at the end, leaving "pt_BR".
    file.remove(0, static_cast<int>(QStringLiteral("aubade_").size()));
    file.chop(3);
    languages.push_back(BytesFromText(file));
  }
  return languages;
}

std::vector<std::string> WeekdayNames() {
  std::vector<std::string> names;
  const QLocale& locale = Current().locale;
  // Qt counts Monday as 1 and Sunday as 7, so day 7 goes first and 1 to 6 follow.
  names.push_back(BytesFromText(locale.standaloneDayName(7, QLocale::ShortFormat)));
  for (int day = 1; day <= 6; ++day)
    names.push_back(BytesFromText(locale.standaloneDayName(day, QLocale::ShortFormat)));
  return names;
}

}  // namespace platform
