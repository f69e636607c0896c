// Files the desktop hands the player: the program's own start arguments,
// the files a later start hands over, and a drop on the window. Each is
// taken as files picked with Load are, as the file the system opens for its
// name (links followed); what names no local file is refused.
#include "app/Form1.h"
#include "app/Mainform.h"
#include "platform/controls/Application.h"
#include "platform/core/LogNote.h"
#include "platform/core/StartFiles.h"
#include "platform/language/Language.h"

void TForm1::LoadGivenFiles(const std::vector<platform::NamedFile>& given) {
  std::vector<std::string> files;
  files.reserve(given.size());
  for (const platform::NamedFile& file : given)
    if (file.refusal.empty()) files.push_back(file.path);
  // A file that cannot be opened shows the error box a picked one does, and
  // the refusals are still told.
  if (!files.empty()) platform::RunHandler([&] { LoadFiles(files); });
  for (const platform::NamedFile& file : given) {
    if (file.refusal.empty()) continue;
    platform::LogWarning(platform::LogArea::Desktop, "not opened: " + file.refusal);
    platform::ShowMessageBox(
        platform::FillIn(platform::Translate("FileUri", file.refusal_form), file.refusal_values),
        platform::Translate("Boxes", "Message"));
  }
}

void TForm1::LoadStartFiles() {
  std::vector<platform::NamedFile> given;
  given.reserve(StartArguments.size());
  for (const std::string& argument : StartArguments)
    given.push_back(platform::FileOfStartArgument(argument, StartDir));
  LoadGivenFiles(given);
}

void TForm1::LoadHandedFiles(const std::vector<std::string>& uris) {
  std::vector<platform::NamedFile> given;
  given.reserve(uris.size());
  for (const std::string& uri : uris) given.push_back(platform::FileOfHandedUri(uri));
  LoadGivenFiles(given);
}

void TForm1::FormDropFiles(TObject*, const std::vector<std::string>& files) {
  LoadFiles(files);
}
