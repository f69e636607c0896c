// The list file operations on the form's working fields: Edit1 holds the
// path, Edit2 the default entry, Memo1 the lines read, Memo2 the write buffer.
#include "app/Form1.h"
#include "app/Mainform.h"
#include "platform/controls/Application.h"
#include "platform/core/Files.h"
#include "schedule/ListFile.h"

std::string UserFilesFolder() {
  return platform::ExtractFilePath(platform::Application->ExeName());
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
    platform::ShowMessageBox(listfile::NotSavedText(Edit1->Text(), outcome.reason),
                             listfile::kBoxCaption);
}
