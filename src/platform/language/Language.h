// The user's language: the program's texts translated, Qt's own texts
// (the file dialog, the buttons of boxes) in the same language, and the
// weekday names of that language. The header holds no Qt type, so every part
// of the program may mark its texts with it.
//
// Texts are extracted by lupdate, which is told (CMakeLists.txt,
// AUBADE_LUPDATE_OPTIONS) to read Translate(context, text) as Qt's translate
// and TranslateLater(context, text) (core/TextMarks.h, for tables and the
// core) as QT_TRANSLATE_NOOP: both take literal texts, so every text the user
// reads reaches the .ts files.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/core/Exception.h"
#include "platform/core/TextMarks.h"

namespace platform {

// The text in the language in force, as UTF-8; the text itself (English)
// when no translation has it. A text with values takes them through FillIn
// (core/TextMarks.h) after: lupdate reads a call of two literal texts only.
std::string Translate(const char* context, const char* text);

// Words about a failure as the user reads them: the program's own in the
// language in force (the context "Errors"), the system's as it gave them.
std::string ShownWords(const ErrorWords& words);

// The items as one list in the language in force ("a, b and c").
std::string JoinedList(const std::vector<std::string>& items);

// The text in every shipped language that translates it, each with the
// language's name ("de", "pt_BR"), whatever language is in force: for files
// that carry all languages at once, as a desktop entry does.
std::vector<std::pair<std::string, std::string>> InEveryLanguage(const char* context,
                                                                 const char* text);

// The languages the desktop asks for, best first, as other programs read them:
// LANGUAGE (a colon list, each a fallback for the one before), then the first
// set of LC_ALL, LC_MESSAGES and LANG. A locale's codeset and modifier are
// left off ("de_DE.UTF-8@euro" is "de_DE"); "C" and "POSIX" ask for none.
std::vector<std::string> DesktopLanguages();

// Puts in force the first of DesktopLanguages() that the program has a
// translation for ("pt_BR" also takes "pt_BR", then "pt"), with Qt's own
// translation of that language; English, silently, when none matches. The
// system's words for the user (core/SystemWords.h) follow: in the user's
// locale with a translation in force, English without one.
// Returns the language put in force, "" for English. Needs the application.
std::string UseDesktopLanguage();

// Puts in force the translation in the given .qm file (a test's language),
// with the weekday names of the given locale; false when the file cannot be
// loaded. UseNoTranslation() returns to English.
bool UseTranslationFile(const std::string& qm_path, const std::string& locale);
void UseNoTranslation();

// The languages the program ships a translation for, as named in their files.
std::vector<std::string> ShippedLanguages();

// The seven weekday names of the language in force, Sunday first, as the
// language names a day standing alone (a list's heading, not a date).
std::vector<std::string> WeekdayNames();

}  // namespace platform
