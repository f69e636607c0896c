// Runs a program and reports what the kernel counted for it: CPU time and the
// peak resident set. The benchmark's Python harness cannot read this for its
// own children: on exec the kernel carries the parent's memory high-water
// mark into the child's ru_maxrss, so every program would seem at least as
// large as the harness. Started from this small process, the program's
// figures are its own.
//   rusage_run OUT_FILE PROGRAM [ARGS...]
// Writes "cpu_seconds peak_rss_kib" to OUT_FILE; exits as the program did.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

namespace {

double Seconds(const timeval& time) {
  return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) / 1e6;
}

int ExitCode(int status) {
  if (WIFEXITED(status)) return WEXITSTATUS(status);
  if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: rusage_run OUT_FILE PROGRAM [ARGS...]\n");
    return 2;
  }
  const pid_t child = fork();
  if (child < 0) return 1;
  if (child == 0) {
    execvp(argv[2], argv + 2);
    _exit(127);
  }
  int status = 0;
  rusage usage{};
  if (wait4(child, &status, 0, &usage) != child) return 1;
  if (FILE* out = std::fopen(argv[1], "w")) {
    std::fprintf(out, "%.6f %ld\n", Seconds(usage.ru_utime) + Seconds(usage.ru_stime),
                 usage.ru_maxrss);
    std::fclose(out);
  }
  return ExitCode(status);
}
