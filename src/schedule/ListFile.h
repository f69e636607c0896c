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

// Creates the default file; failures are not reported.
void CreateDefault(const std::string& path, const std::string& entry);
// The file's lines; throws EFOpenError "Cannot open file <path>" when it
// cannot be opened.
std::vector<std::string> Read(const std::string& path);
// Replaces the file with the rewritten form, atomically: on any failure the
// old file stays whole. Failures are not reported.
void Rewrite(const std::string& path, const std::vector<std::string>& lines);

}  // namespace listfile
