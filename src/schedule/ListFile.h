// The weekday list file, list.txt beside the program: one media file path per
// weekday, Sunday first. Written as CR-only records when made by default and
// as CR LF lines when rewritten; read with any line ending.
#pragma once

#include <string>
#include <vector>

#include "platform/core/Exception.h"

namespace listfile {

constexpr int kWeekdays = 7;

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
  // Why it was not written: English for the log, and as the user reads it.
  platform::ErrorWords reason{std::string()};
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

}  // namespace listfile
