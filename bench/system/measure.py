#!/usr/bin/env python3
"""Side-by-side system benchmarks of Aubade and the players a user would pick
instead. Runs inside bench/system/session.sh (a display and a sound server of
the benchmark's own) and writes the raw timings as JSON.

    measure.py --aubade BUILD/aubade --media DIR --out results.json
               --rusage-run BUILT_HELPER [--runs N]

Benchmarks, each program run in turn in every round (in an order shuffled
from round to round), so that a slow spell of the machine hits them all alike:

  first-audio  exec -> first non-silent sample on the null sink's monitor
  end-to-exit  last non-silent sample on the monitor -> process exit
               (Aubade started from another folder, where it closes itself)
               for the programs that end by themselves at the end of the file

Audacious (`audacious -q FILE`, with a home folder of its own) takes part in
the first-audio rounds only: it is killed as soon as its first sound is seen,
since a general-purpose player need not close at the end of the file.
  footprint    CPU seconds and peak RSS while playing a 60 s MP3 to the end

DIR holds tone.wav (2 s) and long.mp3 (60 s), made by bench/run.sh.
"""
import argparse
import array
import bisect
import json
import os
import random
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import threading
import time

RATE = int(os.environ.get("BENCH_RATE", "44100"))
MONITOR = "bench_null.monitor"
# The tone peaks at half of full scale; anything above this is the tone and
# not a rounding rest of silence.
THRESHOLD = 200
# How long a program may take to play the 2 s tone, or the 60 s file, and exit.
SHORT_TIMEOUT = 30.0
LONG_TIMEOUT = 120.0
# Quiet time between runs, so that one run's tail never reaches the next.
SETTLE = 0.4


def first_loud(event):
    """A recorded chunk's first loud sample time."""
    return event[0]


class MonitorRecorder:
    """Records the null sink's monitor for the whole session and keeps, for
    each chunk of sound that arrives, when its first and last loud sample was
    rendered. One recorder serves every run: a fresh recorder would meet a null
    sink that still renders up to two seconds ahead (its latency before anyone
    asked for less), and every player would seem that much later."""

    def __init__(self, latency_msec: int):
        self.latency_msec = latency_msec
        self._events = []  # (first_loud_time, last_loud_time) per loud chunk, in time order
        self._lock = threading.Lock()
        self._process = subprocess.Popen(
            ["parec", "--device=" + MONITOR, "--raw", "--format=s16le", "--channels=1",
             "--rate=%d" % RATE, "--latency-msec=%d" % latency_msec],
            stdout=subprocess.PIPE, bufsize=0)
        self._thread = threading.Thread(target=self._read, daemon=True)
        self._thread.start()

    def _read(self):
        fd = self._process.stdout.fileno()
        pending = b""
        while True:
            data = os.read(fd, 65536)
            arrived = time.monotonic()
            if not data:
                return
            data = pending + data
            usable = len(data) // 2 * 2
            pending = data[usable:]
            samples = array.array("h", data[:usable])
            if not samples or (max(samples) <= THRESHOLD and min(samples) >= -THRESHOLD):
                continue
            first = next(i for i, v in enumerate(samples) if abs(v) > THRESHOLD)
            last = next(i for i in range(len(samples) - 1, -1, -1) if abs(samples[i]) > THRESHOLD)
            # The chunk's last sample arrived now; earlier ones one sample period apart.
            count = len(samples)
            with self._lock:
                self._events.append((arrived - (count - first) / RATE,
                                     arrived - (count - 1 - last) / RATE))

    def loud_between(self, start: float, end: float):
        """First and last loud sample seen in [start, end], or (None, None)."""
        # Bisected, not scanned: a player stopped at its first sound is polled
        # every 5 ms, and a scan of the whole session's chunks would cost the
        # benchmark more CPU with every round, beside the program it times.
        with self._lock:
            inside = self._events[bisect.bisect_left(self._events, start, key=first_loud):
                                  bisect.bisect_right(self._events, end, key=first_loud)]
        if not inside:
            return None, None
        return inside[0][0], max(e[1] for e in inside)

    def wait_sink_settled(self, timeout: float = 10.0) -> float:
        """Waits until the null sink's latency has come down to what the
        recorder asked for; returns the last latency seen, in ms."""
        deadline = time.monotonic() + timeout
        latency_ms = float("inf")
        while time.monotonic() < deadline:
            latency_ms = sink_latency_ms()
            if latency_ms <= max(5.0, 3 * self.latency_msec):
                return latency_ms
            time.sleep(0.2)
        return latency_ms

    def stop(self):
        self._process.terminate()
        self._process.wait()


def load_average() -> str:
    """What the machine was doing as the rounds began: the load over 1, 5 and
    15 minutes. Another build or benchmark running shows here."""
    try:
        with open("/proc/loadavg") as load:
            return " / ".join(load.read().split()[:3])
    except OSError:
        return "unknown"


def sink_latency_ms() -> float:
    out = subprocess.run(["pactl", "list", "sinks"], capture_output=True, text=True).stdout
    match = re.search(r"^\s*Latency: (\d+) usec", out, re.M)
    return int(match.group(1)) / 1000.0 if match else float("inf")


class MemorySampler:
    """Reads /proc/PID/status a few times a second while a program runs and
    keeps the largest resident size of each kind: private (anonymous), file
    pages (libraries, mostly shared with other processes) and shared memory
    (the sound server's pool). The peak RSS itself comes from the rusage."""

    KINDS = ("RssAnon", "RssFile", "RssShmem")

    def __init__(self, pid: int, period: float = 0.25):
        self.peak_kib = {kind: 0 for kind in self.KINDS}
        self._parent = pid
        self._period = period
        self._done = threading.Event()
        self._thread = threading.Thread(target=self._run, daemon=True)
        self._thread.start()

    def _program_pid(self):
        # The program is the only child of rusage_run.
        try:
            with open("/proc/%d/task/%d/children" % (self._parent, self._parent)) as children:
                found = children.read().split()
        except OSError:
            return None
        return int(found[0]) if found else None

    def _run(self):
        pid = None
        while not self._done.wait(self._period):
            pid = pid or self._program_pid()
            if pid is None:
                continue
            try:
                with open("/proc/%d/status" % pid) as status:
                    text = status.read()
            except OSError:
                return
            for kind in self.KINDS:
                match = re.search(r"^%s:\s+(\d+) kB" % kind, text, re.M)
                if match:
                    self.peak_kib[kind] = max(self.peak_kib[kind], int(match.group(1)))

    def stop(self):
        self._done.set()
        self._thread.join()


def run_timed(argv, cwd, timeout, log, sample_memory=False, env=None):
    """Starts argv and waits for it with a blocking wait4, so the exit time is
    exact. Returns (start, exit, status, rusage, memory peaks by kind)."""
    start = time.monotonic()
    process = subprocess.Popen(argv, cwd=cwd, env=env, stdin=subprocess.DEVNULL, stdout=log,
                               stderr=subprocess.STDOUT)
    sampler = MemorySampler(process.pid) if sample_memory else None
    killer = threading.Timer(timeout, lambda: process.send_signal(signal.SIGKILL))
    killer.start()
    _, status, usage = os.wait4(process.pid, 0)
    ended = time.monotonic()
    killer.cancel()
    if sampler:
        sampler.stop()
    process.returncode = os.waitstatus_to_exitcode(status)
    return start, ended, process.returncode, usage, sampler.peak_kib if sampler else {}


class Program:
    """One contender: how to start it on a file, from where, with what
    environment, and whether it ends by itself at the end of the file (one
    that does not is stopped once its first sound is seen)."""

    def __init__(self, name, argv, cwd, env=None, ends_by_itself=True):
        self.name = name
        self.argv = argv
        self.cwd = cwd
        self.env = env
        self.ends_by_itself = ends_by_itself


def audacious(media: str, root: str) -> Program:
    """Audacious on the file, quitting after it (-q), with a home and
    configuration folder of its own so that no earlier run's settings or
    playlist count."""
    home = tempfile.mkdtemp(prefix="audacious-home-", dir=root)
    env = dict(os.environ, HOME=home, XDG_CONFIG_HOME=os.path.join(home, "config"),
               XDG_DATA_HOME=os.path.join(home, "data"), XDG_CACHE_HOME=os.path.join(home, "cache"))
    # One untimed run to its own end first: Audacious writes its plugin
    # registry and settings only when it quits, and the timed runs are killed
    # at their first sound, so without it every one would start as on its
    # first day, scanning every plugin, which no user's start does.
    subprocess.run(["audacious", "-q", media], cwd="/", env=env, stdin=subprocess.DEVNULL,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=60, check=False)
    return Program("audacious", ["audacious", "-q", media], "/", env=env, ends_by_itself=False)


def run_until_sound(program, recorder, timeout, log):
    """Starts a program that may not end by itself and stops it once its
    first sound is on the monitor. Returns (start, first loud sample or None)."""
    start = time.monotonic()
    process = subprocess.Popen(program.argv, cwd=program.cwd, env=program.env,
                               stdin=subprocess.DEVNULL, stdout=log, stderr=subprocess.STDOUT)
    first = None
    while first is None and time.monotonic() - start < timeout and process.poll() is None:
        time.sleep(0.005)
        first, _ = recorder.loud_between(start, time.monotonic())
    time.sleep(0.05)  # its first chunks through the recorder, so none reach the next run
    process.kill()
    process.wait()
    if first is None:
        first, _ = recorder.loud_between(start, time.monotonic())
    return start, first


def aubade_folder(binary: str, media: str, root: str) -> str:
    """A folder of Aubade's own beside which list.txt names `media` on every
    weekday: started from elsewhere, it plays today's file and closes."""
    folder = tempfile.mkdtemp(prefix="aubade-", dir=root)
    shutil.copy2(binary, os.path.join(folder, "aubade"))
    with open(os.path.join(folder, "list.txt"), "w", newline="") as listing:
        listing.write("".join(media + "\r\n" for _ in range(7)))
    return os.path.join(folder, "aubade")


def contenders(aubade_exe: str, media: str, with_gst: bool, others=(), extra=()):
    # "/" is never Aubade's own folder: the start-up mode, which ends after the file.
    programs = [Program("aubade", [aubade_exe], "/")]
    programs += [Program(name, [exe], "/") for name, exe in others]
    programs += list(extra)
    if with_gst:
        programs.append(Program("gst-play-1.0", ["gst-play-1.0", media], "/"))
    programs.append(Program("mpv", ["mpv", "--no-video", "--no-config", media], "/"))
    return programs


def rounds(programs, runs):
    """Every program once a round, in an order shuffled afresh each round (the
    same shuffles in every benchmark run). With a rotation each program always
    ran right after the same one, and on a busy machine one row leaned 10-15 ms
    against another holding the same binary; the cause was not found, so the
    order now gives none of them a fixed neighbour."""
    for r in range(runs):
        yield r, random.Random(r).sample(programs, len(programs))


def measure_audio(programs, runs, recorder, log):
    results = {p.name: {"first_audio": [], "end_to_exit": [], "failures": 0} for p in programs}
    for r, order in rounds(programs, runs):
        for program in order:
            entry = results[program.name]
            if not program.ends_by_itself:
                start, first = run_until_sound(program, recorder, SHORT_TIMEOUT, log)
                if first is None:
                    entry["failures"] += 1
                    print("  round %d %-13s FAILED (no sound)" % (r + 1, program.name), flush=True)
                else:
                    entry["first_audio"].append(first - start)
                    print("  round %d %-13s first audio %6.3f s   (stopped after it)"
                          % (r + 1, program.name, first - start), flush=True)
                time.sleep(SETTLE)
                continue
            start, ended, code, _, _ = run_timed(program.argv, program.cwd, SHORT_TIMEOUT, log,
                                                 env=program.env)
            time.sleep(0.15)  # lets the last chunks through the recorder
            first, last = recorder.loud_between(start, ended + 0.1)
            if code != 0 or first is None:
                entry["failures"] += 1
                print("  round %d %-13s FAILED (exit %s, sound %s)"
                      % (r + 1, program.name, code, "yes" if first else "none"), flush=True)
            else:
                entry["first_audio"].append(first - start)
                entry["end_to_exit"].append(ended - last)
                print("  round %d %-13s first audio %6.3f s   end->exit %6.3f s"
                      % (r + 1, program.name, first - start, ended - last), flush=True)
            time.sleep(SETTLE)
    return results


def measure_footprint(programs, runs, log, helper):
    """Each program runs under rusage_run (see rusage_run.cpp), whose report
    gives its CPU time and peak RSS."""
    report = os.path.join(tempfile.mkdtemp(prefix="aubade-rusage-"), "usage")
    results = {p.name: {"cpu_s": [], "peak_rss_kib": [], "wall_s": [], "failures": 0,
                        **{kind: [] for kind in MemorySampler.KINDS}}
               for p in programs}
    for r, order in rounds(programs, runs):
        for program in order:
            if os.path.exists(report):
                os.remove(report)
            start, ended, code, _, kinds = run_timed([helper, report] + program.argv, program.cwd,
                                                     LONG_TIMEOUT, log, sample_memory=True)
            entry = results[program.name]
            if code != 0 or not os.path.exists(report):
                entry["failures"] += 1
                print("  round %d %-13s FAILED (exit %s)" % (r + 1, program.name, code),
                      flush=True)
            else:
                with open(report) as figures:
                    cpu_text, rss_text = figures.read().split()
                cpu, peak_kib = float(cpu_text), int(rss_text)
                # ru_maxrss is the kernel's high-water mark of the resident set, VmHWM.
                entry["cpu_s"].append(cpu)
                entry["peak_rss_kib"].append(peak_kib)
                entry["wall_s"].append(ended - start)
                for kind, kib in kinds.items():
                    entry[kind].append(kib)
                print("  round %d %-13s cpu %6.3f s   peak RSS %7.1f MiB (private %5.1f, files "
                      "%5.1f, shared %5.1f)   wall %6.2f s"
                      % (r + 1, program.name, cpu, peak_kib / 1024,
                         kinds["RssAnon"] / 1024, kinds["RssFile"] / 1024,
                         kinds["RssShmem"] / 1024, ended - start), flush=True)
            time.sleep(SETTLE)
    shutil.rmtree(os.path.dirname(report), ignore_errors=True)
    return results


def main() -> int:
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--aubade", required=True)
    parser.add_argument("--media", required=True)
    parser.add_argument("--out", required=True)
    parser.add_argument("--runs", type=int, default=7)
    parser.add_argument("--footprint-runs", type=int, default=None)
    parser.add_argument("--latency-msec", type=int, default=1)
    parser.add_argument("--rusage-run", help="the built rusage_run helper (footprint)")
    parser.add_argument("--skip-footprint", action="store_true")
    parser.add_argument("--also", action="append", default=[], metavar="NAME=BINARY",
                        help="another Aubade build (say, before a change) for the audio rounds")
    args = parser.parse_args()
    if not args.skip_footprint and not args.rusage_run:
        parser.error("--rusage-run is needed for the footprint rounds")

    work = tempfile.mkdtemp(prefix="aubade-bench-run-")
    log_path = os.path.join(work, "programs.log")
    tone = os.path.join(args.media, "tone.wav")
    song = os.path.join(args.media, "long.mp3")
    out = {"runs": args.runs, "rate": RATE, "threshold": THRESHOLD,
           "recorder_latency_msec": args.latency_msec, "load_at_start": load_average()}
    recorder = MonitorRecorder(args.latency_msec)
    try:
        with open(log_path, "w") as log:
            out["sink_latency_ms"] = recorder.wait_sink_settled()
            print("null sink latency settled at %.2f ms" % out["sink_latency_ms"], flush=True)
            print("time to first audio and end to exit (2 s WAV), %d rounds:" % args.runs,
                  flush=True)
            others = [(name, aubade_folder(exe, tone, work))
                      for name, exe in (item.split("=", 1) for item in args.also)]
            short = contenders(aubade_folder(args.aubade, tone, work), tone, True, others,
                               [audacious(tone, work)])
            out["audio"] = measure_audio(short, args.runs, recorder, log)
            # The footprint needs no recorder; stopped, it neither costs CPU nor grows.
            recorder.stop()
            if not args.skip_footprint:
                runs = args.footprint_runs or args.runs
                print("footprint while playing a 60 s MP3, %d rounds:" % runs, flush=True)
                long = contenders(aubade_folder(args.aubade, song, work), song, False)
                out["footprint"] = measure_footprint(long, runs, log, args.rusage_run)
    finally:
        recorder.stop()
    with open(args.out, "w") as handle:
        json.dump(out, handle, indent=1)
    shutil.rmtree(work, ignore_errors=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
