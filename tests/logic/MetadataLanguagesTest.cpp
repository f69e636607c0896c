// The menu entry and the software centre's metadata speak every language the
// program speaks: a desktop in one of them lists Aubade, finds it by a
// keyword and shows its screenshot's caption in that language.
#include <gtest/gtest.h>

#include <QFile>
#include <QXmlStreamReader>
#include <map>
#include <set>
#include <string>

#include "platform/language/Language.h"

namespace {

// The elements of the AppStream metadata by name, each with the languages it
// is written in ("" for English).
std::map<std::string, std::set<std::string>> MetainfoLanguages() {
  QFile file(QStringLiteral(AUBADE_SOURCE_DIR "/data/io.github.aubade.Aubade.metainfo.xml"));
  std::map<std::string, std::set<std::string>> languages;
  if (!file.open(QIODevice::ReadOnly)) return languages;
  QXmlStreamReader xml(&file);
  while (!xml.atEnd()) {
    xml.readNext();
    if (xml.isStartElement())
      languages[xml.name().toString().toStdString()].insert(
          xml.attributes().value(QLatin1String("xml:lang")).toString().toStdString());
  }
  return languages;
}

// The menu entry's keys as written, localized ones with their "[xx]".
std::set<std::string> MenuEntryKeys() {
  QFile file(QStringLiteral(AUBADE_SOURCE_DIR "/data/aubade.desktop"));
  std::set<std::string> keys;
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return keys;
  while (!file.atEnd()) {
    const QByteArray line = file.readLine();
    const int equals = line.indexOf('=');
    if (equals > 0) keys.insert(line.left(equals).toStdString());
  }
  return keys;
}

}  // namespace

TEST(MetadataLanguages, EveryShippedLanguageHasTheMenuEntryAndTheMetadataInIt) {
  const auto metainfo = MetainfoLanguages();
  const std::set<std::string> menu_entry = MenuEntryKeys();
  ASSERT_FALSE(metainfo.empty());
  ASSERT_FALSE(menu_entry.empty());
  for (const std::string& language : platform::ShippedLanguages()) {
    for (const char* element : {"summary", "p", "li", "caption", "keyword"})
      EXPECT_EQ(metainfo.at(element).count(language), 1u)
          << "no <" << element << " xml:lang=\"" << language << "\">";
    for (const char* key : {"GenericName", "Comment", "Keywords"})
      EXPECT_EQ(menu_entry.count(key + ("[" + language + "]")), 1u)
          << "no " << key << "[" << language << "]";
  }
}
