// An open dialog: the desktop's file-open dialog, asked through the services.
#pragma once

#include <QObject>
#include <string>
#include <utility>
#include <vector>

#include "platform/controls/Control.h"

namespace platform {

enum class TOpenOption { AllowMultiSelect, FileMustExist, HideReadOnly, EnableSizing };

// The file-open dialog of the desktop.
class TOpenDialog : public QObject, public TObject {
  Q_OBJECT
 public:
  explicit TOpenDialog(QObject* parent);
  void SetOptions(std::vector<TOpenOption> options) { options_ = std::move(options); }
  // "Shown|pattern|Shown|pattern..."
  void SetFilter(const std::string& filter) { filter_ = filter; }
  void SetTitle(const std::string& title) { title_ = title; }
  void SetFilterIndex(int index) { filter_index_ = index; }
  // Shows the dialog; false when the user cancelled.
  bool Execute();
  const std::vector<std::string>& Files() const { return files_; }
  std::string FileName() const { return files_.empty() ? std::string() : files_.front(); }

 private:
  bool Has(TOpenOption option) const;

  std::vector<TOpenOption> options_;
  std::string filter_;
  std::string title_;
  int filter_index_ = 1;
  std::vector<std::string> files_;
};

}  // namespace platform
