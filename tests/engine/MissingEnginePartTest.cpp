// A file whose decoder or demuxer the engine lacks: the open is refused with
// a text that names the missing part in words, and a file the engine has all
// the parts for opens as before. The parts are hidden from this process's
// engine for the test, so any machine can lack them.
#include <gst/gst.h>
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Exception.h"
#include "platform/language/Language.h"
#include "platform/media/GstInit.h"
#include "platform/media/GstRefs.h"
#include "platform/media/PlaybinDevice.h"
#include "support/CompiledLocale.h"
#include "support/EnvOverride.h"
#include "support/TestMedia.h"

namespace {

// Every element of `type` that takes `caps` in, ranked out of the engine's
// choice while this lives, and ranked back afterwards.
class HiddenElements {
 public:
  HiddenElements(const char* caps, GstElementFactoryListType type) {
    const platform::GstCapsRef wanted(gst_caps_from_string(caps));
    const platform::GstFeatureListRef all(
        gst_element_factory_list_get_elements(type, GST_RANK_MARGINAL));
    const platform::GstFeatureListRef taking(
        gst_element_factory_list_filter(all.get(), wanted.get(), GST_PAD_SINK, FALSE));
    for (const GList* item = taking.get(); item; item = item->next) {
      auto* feature = GST_PLUGIN_FEATURE(item->data);
      hidden_.emplace_back(
          platform::GstPluginFeatureRef(GST_PLUGIN_FEATURE(gst_object_ref(feature))),
          gst_plugin_feature_get_rank(feature));
      gst_plugin_feature_set_rank(feature, GST_RANK_NONE);
    }
  }
  ~HiddenElements() {
    for (const auto& [feature, rank] : hidden_) gst_plugin_feature_set_rank(feature.get(), rank);
  }
  HiddenElements(const HiddenElements&) = delete;
  HiddenElements& operator=(const HiddenElements&) = delete;
  bool Any() const { return !hidden_.empty(); }

 private:
  std::vector<std::pair<platform::GstPluginFeatureRef, guint>> hidden_;
};

TEST(MissingEnginePart, TheOpensTextNamesWhatIsMissing) {
  platform::EnsureGstInit();
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  struct Case {
    const char* file;
    const char* encoder;
    const char* caps;  // what the hidden elements take in
    GstElementFactoryListType type;
    const char* named;  // in the text
  };
  for (const Case& c :
       {Case{"song.flac", "flacenc", "audio/x-flac", GST_ELEMENT_FACTORY_TYPE_DECODER, "FLAC"},
        Case{"song.ogg", "vorbisenc ! oggmux", "audio/ogg", GST_ELEMENT_FACTORY_TYPE_DEMUXER,
             "Ogg demuxer"}}) {
    SCOPED_TRACE(c.file);
    const std::string path = dir.filePath(c.file).toStdString();
    if (!testmedia::WriteEncodedTone(path, c.encoder, 600)) {
      ADD_FAILURE() << "gst-launch-1.0 could not make " << c.file;
      continue;
    }
    {
      const HiddenElements hidden(c.caps, c.type);
      ASSERT_TRUE(hidden.Any());
      const auto device = platform::NewPlaybinDevice();
      try {
        device->Open(path, {});
        ADD_FAILURE() << "opened without the part";
      } catch (const platform::EMCIDeviceError& error) {
        const std::string text = error.Message();
        EXPECT_EQ(text.rfind("The media engine lacks a part this file needs: ", 0), 0u) << text;
        EXPECT_NE(text.find(c.named), std::string::npos) << text;
      }
    }
    const auto device = platform::NewPlaybinDevice();
    EXPECT_NO_THROW(device->Open(path, {})) << "with every part back";
  }
  // Other failures keep the engine's own text.
  const std::string words = dir.filePath("words.mp3").toStdString();
  testmedia::WriteText(words);
  try {
    platform::NewPlaybinDevice()->Open(words, {});
    ADD_FAILURE() << "opened a text";
  } catch (const platform::EMCIDeviceError& error) {
    EXPECT_EQ(error.Message(), "Could not determine type of stream.");
  }
}

// The box names the missing part in the language of the sentence around it:
// the engine's own words for it in German under German, and in English while
// the program speaks English, though the user's locale be German. The log
// keeps the English names either way.
TEST(MissingEnginePart, TheBoxNamesThePartInTheBoxsLanguageAndTheLogInEnglish) {
  const std::string locales = CompiledLocaleFolder("de_DE.UTF-8");
  if (locales.empty()) GTEST_SKIP() << "needs localedef and the locales package's sources";
  const EnvOverride locale_path("LOCPATH", locales);
  const EnvOverride messages("LC_ALL", "de_DE.UTF-8");
  const EnvOverride list("LANGUAGE", "");
  platform::EnsureGstInit();
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const std::string path = dir.filePath("song.flac").toStdString();
  ASSERT_TRUE(testmedia::WriteEncodedTone(path, "flacenc", 600));
  const std::string english =
      "The media engine lacks a part this file needs: Free Lossless Audio Codec (FLAC) decoder.";
  for (const bool german : {true, false}) {
    SCOPED_TRACE(german ? "in German" : "in English");
    if (german)
      ASSERT_EQ(platform::UseDesktopLanguage(), "de_DE");
    else
      platform::UseNoTranslation();
    const HiddenElements hidden("audio/x-flac", GST_ELEMENT_FACTORY_TYPE_DECODER);
    try {
      platform::NewPlaybinDevice()->Open(path, {});
      ADD_FAILURE() << "opened without the part";
    } catch (const platform::EMCIDeviceError& error) {
      EXPECT_EQ(error.Message(), english);
      const std::string shown = platform::ShownWords(error.Words());
      if (german) {
        EXPECT_EQ(shown.rfind("Der Medien-Engine fehlt eine Komponente", 0), 0u) << shown;
        EXPECT_EQ(shown.find("(FLAC) decoder"), std::string::npos) << shown;
        EXPECT_NE(shown.find("FLAC"), std::string::npos) << shown;
      } else {
        EXPECT_EQ(shown, english);
      }
    }
  }
  platform::UseNoTranslation();
}

}  // namespace
