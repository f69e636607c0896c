// The program's diagnostics: one Qt logging category per subsystem. Warnings
// (faults) go to standard error by default; debug detail is off until
// QT_LOGGING_RULES="aubade.*.debug=true" turns it on.
#pragma once

#include <QLoggingCategory>

namespace platform {

Q_DECLARE_LOGGING_CATEGORY(MediaLog)      // aubade.media: outputs, opens, engine errors
Q_DECLARE_LOGGING_CATEGORY(MixerLog)      // aubade.mixer: the sound card's mixer
Q_DECLARE_LOGGING_CATEGORY(ListLog)       // aubade.list: reading and rewriting list.txt
Q_DECLARE_LOGGING_CATEGORY(AutostartLog)  // aubade.autostart: the log-on entry and its link
Q_DECLARE_LOGGING_CATEGORY(DesktopLog)    // aubade.desktop: media controls, files handed over
Q_DECLARE_LOGGING_CATEGORY(SettingsLog)   // aubade.settings: the user's settings file
// aubade.watch: the watcher that greets a return, and the note of the day greeted
Q_DECLARE_LOGGING_CATEGORY(WatchLog)

}  // namespace platform
