// What the desktop is told of a file comes from its tags: title, artist and
// album as the engine reads them from the file (an ID3 tag, Vorbis comments),
// and nothing where the file has none. The media types the desktop may open
// include those the open-files dialog offers.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/media/DecodableTypes.h"
#include "platform/media/PlaybinDevice.h"
#include "support/TestFolder.h"
#include "support/TestMedia.h"

namespace {

struct TaggedCase {
  const char* name;
  const char* encoder;
};

TEST(StreamTags, TheOpenFilesTagsAreRead) {
  TestFolder folder("aubade-tags");
  for (const TaggedCase& file :
       {TaggedCase{"tagged.mp3",
                   "lamemp3enc ! taginject tags=title=Dawn,artist=Larks,album=Mornings ! id3v2mux"},
        TaggedCase{
            "tagged.ogg",
            "audioconvert ! taginject tags=title=Dawn,artist=Larks,album=Mornings ! vorbisenc "
            "! oggmux"}}) {
    const std::string path = (folder.Path() / file.name).string();
    ASSERT_TRUE(testmedia::WriteEncodedTone(path, file.encoder, 400)) << file.name;
    auto device = platform::NewPlaybinDevice();
    device->Open(path, {});
    const platform::MediaTags tags = device->Tags();
    EXPECT_EQ(tags.title, "Dawn") << file.name;
    EXPECT_EQ(tags.artist, "Larks") << file.name;
    EXPECT_EQ(tags.album, "Mornings") << file.name;
  }

  const std::string bare = (folder.Path() / "bare.wav").string();
  testmedia::WriteWav(bare, 400);
  auto device = platform::NewPlaybinDevice();
  device->Open(bare, {});
  EXPECT_EQ(device->Tags().title, "");
  EXPECT_EQ(device->Tags().artist, "");
}

TEST(DecodableTypes, TheDialogsKindsAndTheCommonOnesAreAmongThem) {
  const auto types = platform::DecodableMediaTypes();
  for (const char* type : {"audio/x-wav", "audio/midi", "video/x-msvideo", "audio/mpeg",
                           "application/ogg", "audio/x-flac"})
    EXPECT_NE(std::find(types.begin(), types.end(), type), types.end()) << type;
  EXPECT_EQ(std::find(types.begin(), types.end(), "audio/x-raw"), types.end());
  EXPECT_TRUE(std::is_sorted(types.begin(), types.end()));
}

}  // namespace
