// The weekday list file, list.txt beside the program: one media file path per
// weekday, Sunday first. Written as CR-only records when made by default and
// as CR LF lines when rewritten; read with any line ending.
#pragma once

#include <string>
#include <vector>

namespace listfile {

constexpr int kWeekdays = 7;
// The weekdays' short names, in the list's order.
inline constexpr const char* kWeekdayNames[kWeekdays] = {"Sun", "Mon", "Tue", "Wed",
                                                         "Thu", "Fri", "Sat"};

// Seven records of the entry, each followed by one CR.
std::string DefaultListBytes(const std::string& entry);
// The lines of a file's bytes: split at CR LF, lone CR and lone LF; the first
// NUL ends the text; a final line break adds no empty line.
std::vector<std::string> ParseLines(const std::string& bytes);
// Seven lines, each followed by CR LF; missing lines are empty.
std::string RewrittenListBytes(const std::vector<std::string>& lines);

// True when the entry can be one line of the list: it holds no CR and no
// LF, which would end its line early and move every later weekday down.
bool FitsOnALine(const std::string& entry);

// What became of a rewrite.
enum class RewriteResult {
  Written,
  Locked,  // the file's mode bits let nobody write it: left alone on purpose
  Failed,
};
struct RewriteOutcome {
  RewriteResult result = RewriteResult::Written;
  std::string reason;  // why it was not written, in the system's words
};

// Creates the default file; failures are not reported.
void CreateDefault(const std::string& path, const std::string& entry);
// The file's lines; throws EFOpenError "Cannot open file <path>" when it
// cannot be opened.
std::vector<std::string> Read(const std::string& path);
// Replaces the file with the rewritten form, atomically: on any failure the
// old file stays whole. The new file keeps the old one's mode, and its owner
// and group where the writer may give them. Lines that do not fit on a line
// are refused. A failure is logged as a warning and told to the caller.
RewriteOutcome Rewrite(const std::string& path, const std::vector<std::string>& lines);
// The caption of the boxes that tell the user the list was not changed.
inline constexpr char kBoxCaption[] = "Weekday list";
// The text that tells the user a rewrite failed and why.
std::string NotSavedText(const std::string& path, const std::string& reason);
// The text that tells the user an entry was refused for a break in its name.
inline constexpr char kLineBreakText[] =
    "This file's name holds a line break, which the weekday list cannot hold, so it was not "
    "assigned to the day. The list stays as it was.";

}  // namespace listfile
