// The logging categories, and the writer that takes the notes of the layer's
// Qt-free parts into them.
#include "platform/core/Logging.h"

#include "platform/core/LogNote.h"

namespace platform {

// Warnings and worse are on by default: they tell of faults, and an
// autostarted program's standard error is where people look (the journal,
// ~/.xsession-errors). Debug detail shows only when the rules turn it on.
Q_LOGGING_CATEGORY(MediaLog, "aubade.media", QtWarningMsg)
Q_LOGGING_CATEGORY(MixerLog, "aubade.mixer", QtWarningMsg)
Q_LOGGING_CATEGORY(ListLog, "aubade.list", QtWarningMsg)
Q_LOGGING_CATEGORY(AutostartLog, "aubade.autostart", QtWarningMsg)
Q_LOGGING_CATEGORY(DesktopLog, "aubade.desktop", QtWarningMsg)
Q_LOGGING_CATEGORY(SettingsLog, "aubade.settings", QtWarningMsg)
Q_LOGGING_CATEGORY(WatchLog, "aubade.watch", QtWarningMsg)

namespace {

const QLoggingCategory& CategoryOf(LogArea area) {
  switch (area) {
    case LogArea::Media:
      return MediaLog();
    case LogArea::Mixer:
      return MixerLog();
    case LogArea::List:
      return ListLog();
    case LogArea::Autostart:
      return AutostartLog();
    case LogArea::Settings:
      return SettingsLog();
    case LogArea::Desktop:
      return DesktopLog();
    case LogArea::Watch:
      return WatchLog();
  }
  return MediaLog();
}

bool CategoryOn(LogArea area, LogLevel level) {
  return level == LogLevel::Warning ? CategoryOf(area).isWarningEnabled()
                                    : CategoryOf(area).isDebugEnabled();
}

void WriteToCategory(LogArea area, LogLevel level, const std::string& text) {
  if (level == LogLevel::Warning)
    qCWarning(CategoryOf(area), "%s", text.c_str());
  else
    qCDebug(CategoryOf(area), "%s", text.c_str());
}

// Installed with the categories, so every program that has them hears the notes.
[[maybe_unused]] const bool kWriterInstalled =
    (SetLogWriter({&CategoryOn, &WriteToCategory}), true);

}  // namespace

}  // namespace platform
