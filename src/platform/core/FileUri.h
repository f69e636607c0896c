// file: URIs and the local files they name, byte for byte: a name that is
// not UTF-8 travels percent-encoded in the URI and comes back as the bytes it
// was. The desktop hands files over as such URIs (a file manager's Open With,
// a drop, another start of the program), the command line as paths or URIs.
#pragma once

#include <string>
#include <vector>

namespace platform {

// What a URI or a start's argument names: a local file, or why none.
struct NamedFile {
  std::string path;     // the local file's absolute path; empty when refused
  std::string refusal;  // a sentence saying why no local file is named; empty when one is
  // The refusal as the user reads it: a sentence marked for translation in
  // the context "FileUri", with "%1"... for the values that fill it.
  const char* refusal_form = "";
  std::vector<std::string> refusal_values;
};

// The local file a file: URI names: no host, "localhost" or this computer's
// own name; the escapes decoded to the bytes they stand for. Any other
// scheme, another host, or a malformed URI is refused, as is an escaped "/"
// or NUL, which GLib refuses too.
NamedFile FileOfUri(const std::string& uri);

// A start's argument: an absolute path as it is, a URI as FileOfUri reads
// it, else a path relative to `folder` (a name with a colon that is a file
// there stays a file). Relative paths lose their "." and ".." steps.
NamedFile FileOfArgument(const std::string& argument, const std::string& folder);

// The file: URI of an absolute path as GLib's g_filename_to_uri writes it:
// every byte but the letters, digits and "-._~/!$&'()*+,:=@" percent-encoded
// in upper-case hex, so the URI is plain ASCII.
std::string FileUriOf(const std::string& path);
// The bytes with every one but ASCII letters, digits and `also_safe` written
// as %XX (upper-case hex).
std::string PercentEncoded(const std::string& bytes, const char* also_safe);

// The URIs of a text/uri-list (a drop's or a clipboard's list of files):
// one a line, lines ended by CRLF or LF, "#" lines being comments.
std::vector<std::string> UriListEntries(const std::string& uri_list);

}  // namespace platform
