// Stands in for three C library calls in the unit test program, so that a
// test can see what the file routines do to the whole process, and can take
// away unnamed files as a file system without them does.
#pragma once

#include <atomic>
#include <functional>

namespace filecalls {

// How many calls of umask changed the process's umask (each call counts,
// also the one that puts a changed mask back).
extern std::atomic<int> umask_changes;

// Runs before every fsync, given its descriptor; empty for none.
extern std::function<void(int fd)> before_fsync;

// While set, opening an unnamed file (O_TMPFILE) fails as on a file system
// that has no such files. Inherited by forked children.
extern std::atomic<bool> refuse_unnamed_files;

}  // namespace filecalls
