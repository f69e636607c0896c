// Reading a file's tags from the playbin that plays it.
#include "platform/media/StreamTags.h"

#include <memory>

namespace platform {

namespace {

struct GstTagListUnref {
  void operator()(GstTagList* tags) const { gst_tag_list_unref(tags); }
};
using GstTagListRef = std::unique_ptr<GstTagList, GstTagListUnref>;

// Playbin keeps the tags that have flowed through each stream, the file's
// own (ID3, Vorbis comments) merged with the stream's.
GstTagListRef StreamTagsOf(GstElement* playbin, const char* action) {
  GstTagList* tags = nullptr;
  g_signal_emit_by_name(playbin, action, 0, &tags);
  return GstTagListRef(tags);
}

// Several values of one tag (two artists) are joined as a player shows them.
std::string TagText(const GstTagList* tags, const char* tag) {
  std::string joined;
  const guint count = gst_tag_list_get_tag_size(tags, tag);
  for (guint i = 0; i < count; ++i) {
    const gchar* value = nullptr;
    if (!gst_tag_list_peek_string_index(tags, tag, i, &value) || !value || !*value) continue;
    if (!joined.empty()) joined += ", ";
    joined += value;
  }
  return joined;
}

}  // namespace

MediaTags ReadStreamTags(GstElement* playbin) {
  GstTagListRef tags = StreamTagsOf(playbin, "get-audio-tags");
  if (!tags) tags = StreamTagsOf(playbin, "get-video-tags");
  if (!tags) return {};
  return {TagText(tags.get(), GST_TAG_TITLE), TagText(tags.get(), GST_TAG_ARTIST),
          TagText(tags.get(), GST_TAG_ALBUM)};
}

}  // namespace platform
