// Where the user's files lie, and the list file operations on the form's
// working fields: Edit1 holds the path, Edit2 the default entry, Memo1 the
// lines read, Memo2 the write buffer.
#include "app/Form1.h"
#include "app/Mainform.h"
#include "platform/controls/Application.h"
#include "platform/core/Files.h"
#include "platform/core/Services.h"
#include "platform/language/Language.h"
#include "schedule/ListFile.h"

namespace {

// Installed system-wide (a distribution package under /usr), the program's
// folder is read-only and shared by every user of the computer.
bool InstalledSystemWide() {
  return !platform::services().installed_data_dir().empty();
}

}  // namespace

std::string UserFilesFolder() {
  if (!InstalledSystemWide()) return platform::ExtractFilePath(platform::Application->ExeName());
  const std::string folder = platform::services().user_config_dir();
  // Made on the first start. Should that fail, writing the list fails too
  // and says why.
  platform::MakeFolders(folder);
  return folder + "/";
}

std::string DefaultTunePath() {
  if (!InstalledSystemWide())
    return platform::ExtractFilePath(platform::Application->ExeName()) + "default.mp3";
  return platform::services().installed_data_dir() + "/default.mp3";
}

std::string ListFilePath() {
  return UserFilesFolder() + "list.txt";
}

void TForm1::CreateDefaultList() {
  listfile::CreateDefault(Edit1->Text(), Edit2->Text());
}

void TForm1::ReadList(TMemo* target) {
  target->SetLines(listfile::Read(Edit1->Text()));
}

// A list that could not be saved is told to the user, who would otherwise
// hear the old song next morning; one its owner made read-only stays quiet.
void TForm1::RewriteList() {
  for (int day = 0; day < listfile::kWeekdays; ++day) Memo2->SetLine(day, Memo1->Line(day));
  const listfile::RewriteOutcome outcome = listfile::Rewrite(Edit1->Text(), Memo2->Lines());
  if (outcome.result == listfile::RewriteResult::Failed)
    platform::ShowMessageBox(
        platform::FillIn(platform::Translate("Boxes",
                                             "Could not save the weekday list %1: %2. "
                                             "The old list stays as it was."),
                         {Edit1->Text(), platform::ShownWords(outcome.reason)}),
        platform::Translate("Boxes", "Weekday list"));
}
