// The media types the menu entry offers the program for (a file manager's
// Open With) are the ones the AppStream metadata names, and the engine has
// what each of them needs: the container's demuxer or parser and the codec's
// decoder, by the engine's own names.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/media/DecodableTypes.h"

namespace {

std::string SourceFile(const std::string& name) {
  std::ifstream in(std::string(AUBADE_SOURCE_DIR) + "/" + name);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::set<std::string> EntryTypes() {
  std::set<std::string> types;
  std::smatch line;
  const std::string entry = SourceFile("data/aubade.desktop");
  if (!std::regex_search(entry, line, std::regex("\nMimeType=([^\n]*)"))) return types;
  std::istringstream list(line[1].str());
  for (std::string type; std::getline(list, type, ';');)
    if (!type.empty()) types.insert(type);
  return types;
}

std::set<std::string> MetainfoTypes() {
  std::set<std::string> types;
  const std::string metainfo = SourceFile("data/io.github.aubade.Aubade.metainfo.xml");
  const std::regex mediatype("<mediatype>([^<]*)</mediatype>");
  for (auto it = std::sregex_iterator(metainfo.begin(), metainfo.end(), mediatype);
       it != std::sregex_iterator(); ++it)
    types.insert((*it)[1].str());
  return types;
}

TEST(MenuEntryTypes, EveryOfferedTypeIsOneTheEngineDecodes) {
  // The desktop's name of each type, and what the engine calls the parts it
  // needs to play such a file.
  const std::map<std::string, std::vector<std::string>> engine_needs = {
      {"audio/mpeg", {"audio/mpeg"}},
      {"audio/x-wav", {"audio/x-wav"}},
      {"audio/ogg", {"audio/ogg", "audio/x-vorbis", "audio/x-opus"}},
      {"audio/x-vorbis+ogg", {"application/ogg", "audio/x-vorbis"}},
      {"audio/x-opus+ogg", {"application/ogg", "audio/x-opus"}},
      {"audio/x-flac+ogg", {"application/ogg", "audio/x-flac"}},
      {"audio/x-speex+ogg", {"application/ogg", "audio/x-speex"}},
      {"audio/flac", {"audio/x-flac"}},
      {"audio/midi", {"audio/midi"}},
      {"audio/mp4", {"audio/x-m4a", "audio/mpeg"}},
      {"audio/aac", {"audio/mpeg"}},
      {"audio/x-aiff", {"audio/x-aiff"}},
      {"audio/basic", {"audio/x-au"}},
      {"audio/x-wavpack", {"audio/x-wavpack"}},
      {"audio/webm", {"audio/webm", "audio/x-opus", "audio/x-vorbis"}},
      {"audio/x-matroska", {"audio/x-matroska"}},
      {"video/x-msvideo", {"video/x-msvideo"}},
      {"video/mp4", {"video/quicktime", "video/x-h264", "audio/mpeg"}},
      {"video/quicktime", {"video/quicktime", "video/x-h264"}},
      {"video/mpeg", {"video/mpeg"}},
      {"video/ogg", {"video/ogg", "video/x-theora"}},
      {"video/webm", {"video/webm", "video/x-vp8", "video/x-vp9"}},
      {"video/x-matroska", {"video/x-matroska", "video/x-h264"}},
      {"video/x-flv", {"video/x-flv", "video/x-h264"}},
  };
  const std::vector<std::string> decodable = platform::DecodableMediaTypes();
  const std::set<std::string> offered = EntryTypes();
  ASSERT_FALSE(offered.empty()) << "the menu entry names no media types";
  for (const std::string& type : offered) {
    const auto needs = engine_needs.find(type);
    ASSERT_NE(needs, engine_needs.end()) << type << ": what does the engine need for it?";
    for (const std::string& part : needs->second)
      EXPECT_NE(std::find(decodable.begin(), decodable.end(), part), decodable.end())
          << type << " needs " << part;
  }
  // The open-files dialog's kinds are among them.
  for (const char* kind : {"audio/x-wav", "audio/midi", "video/x-msvideo"})
    EXPECT_EQ(offered.count(kind), 1u) << kind;
  EXPECT_EQ(MetainfoTypes(), offered) << "the AppStream metadata names other types";
}

}  // namespace
