// The open dialog control: its options and filter turned into a request to the services.
#include "platform/controls/OpenDialog.h"

#include <algorithm>
#include <cstddef>

#include "platform/controls/Application.h"
#include "platform/core/Services.h"

namespace platform {

namespace {

// Splits "a|b|c|d" into its fields.
std::vector<std::string> SplitBars(const std::string& text) {
  // Starting with one empty field keeps empty fields in place: n bars give n + 1 fields, so "a||b"
  // gives "a", "", "b", and an empty text gives one empty field.
  std::vector<std::string> fields(1);
  for (char c : text) {
    if (c == '|')
      fields.emplace_back();
    else
      fields.back() += c;
  }
  return fields;
}

}  // namespace

TOpenDialog::TOpenDialog(QObject* parent) : QObject(parent) {}

bool TOpenDialog::Has(TOpenOption option) const {
  return std::find(options_.begin(), options_.end(), option) != options_.end();
}

bool TOpenDialog::Execute() {
  OpenFilesRequest request;
  request.title = title_;
  const auto fields = SplitBars(filter_);
  // Fields go in pairs, and a last field without a partner is dropped: "a|b|c" gives the one
  // filter (a, b), and an empty filter text gives none.
  for (std::size_t i = 0; i + 1 < fields.size(); i += 2)
    request.filters.emplace_back(fields[i], fields[i + 1]);
  request.filter_index = filter_index_;
  request.allow_multi_select = Has(TOpenOption::AllowMultiSelect);
  request.file_must_exist = Has(TOpenOption::FileMustExist);
  request.hide_read_only = Has(TOpenOption::HideReadOnly);
  request.enable_sizing = Has(TOpenOption::EnableSizing);
  request.owner = Application ? Application->MainForm() : nullptr;
  auto picked = services().open_files(request);
  // Returning before files_ is assigned means that a cancelled dialog leaves the files of the last
  // successful one in Files() and FileName().
  if (!picked || picked->empty()) return false;
  files_ = std::move(*picked);
  return true;
}

}  // namespace platform
