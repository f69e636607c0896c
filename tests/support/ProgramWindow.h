// The built program's window on the test display, as xdotool finds it.
#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <string>

// Starts the program file `program` in `cwd` with `environment`, the
// arguments given and no standard input; true once it runs.
bool StartProgram(QProcess& process, const std::string& program, const std::string& cwd,
                  const QProcessEnvironment& environment, const QStringList& arguments = {});

// The id of the program's visible window, waited for up to 15 s; empty when
// none appeared or the program ended first.
std::string AwaitProgramWindow(QProcess& program);
// The same for a visible window of the program with the title `title` (a
// box's caption, say).
std::string AwaitWindowTitled(QProcess& program, const std::string& title);

// Clicks the window at (x, y) of its own surface, as a user's mouse does.
void ClickInWindow(const std::string& window_id, int x, int y);
