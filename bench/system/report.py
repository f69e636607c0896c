#!/usr/bin/env python3
"""Turns the raw timings of measure.py into bench/RESULTS.md: the machine, one
table per benchmark with min / median / max and the ratio of Aubade's median
to each peer's, whether each target is met, the method, the watcher's cost
while it waits, the micro-benchmarks' own table and the start-up profile. The
tables are printed as well.

    report.py --results results.json --out RESULTS.md [--micro micro.txt]
              [--watcher watcher.txt] [--profile STARTUP.md] [--aubade BUILD/aubade]
"""
import argparse
import datetime
import json
import os
import platform
import re
import statistics
import subprocess
import sys

OURS = "aubade"


def run_text(argv) -> str:
    try:
        return subprocess.run(argv, capture_output=True, text=True, timeout=20).stdout.strip()
    except (OSError, subprocess.SubprocessError):
        return ""


def first_line(text: str) -> str:
    return text.splitlines()[0] if text else "unknown"


def cpu_model() -> str:
    try:
        with open("/proc/cpuinfo") as info:
            for line in info:
                if line.startswith("model name"):
                    return line.split(":", 1)[1].strip()
    except OSError:
        pass
    return platform.processor() or "unknown"


def memory_gib() -> str:
    try:
        with open("/proc/meminfo") as info:
            kib = int(re.search(r"MemTotal:\s+(\d+)", info.read()).group(1))
        return "%.1f GiB" % (kib / 1024 / 1024)
    except (OSError, AttributeError):
        return "unknown"


def debian_version() -> str:
    try:
        with open("/etc/debian_version") as version:
            number = version.read().strip()
    except OSError:
        number = "unknown"
    pretty = ""
    try:
        with open("/etc/os-release") as release:
            match = re.search(r'^PRETTY_NAME="(.*)"', release.read(), re.M)
            pretty = match.group(1) if match else ""
    except OSError:
        pass
    return "%s (%s)" % (pretty, number) if pretty else number


def package_version(name: str) -> str:
    return run_text(["dpkg-query", "-W", "-f=${Version}", name]) or "not installed"


def machine_rows():
    return [
        ("CPU", cpu_model()),
        ("Cores", str(os.cpu_count())),
        ("RAM", memory_gib()),
        ("Debian", debian_version()),
        ("Kernel", platform.release()),
        ("GStreamer", first_line(run_text(["gst-launch-1.0", "--version"])).split()[-1]),
        ("mpv", " ".join(first_line(run_text(["mpv", "--version"])).split()[:2])),
        ("gst-play-1.0", package_version("gstreamer1.0-plugins-base-apps")),
        ("Audacious", package_version("audacious")),
        ("Qt", package_version("libqt6widgets6")),
        ("PulseAudio", first_line(run_text(["pulseaudio", "--version"]))),
        ("Date", datetime.datetime.now().astimezone().strftime("%Y-%m-%d %H:%M %Z")),
    ]


def summary(values):
    if not values:
        return None
    return min(values), statistics.median(values), max(values)


def ratio_text(ours, theirs) -> str:
    if ours is None or theirs is None or theirs[1] == 0:
        return "n/a"
    return "%.2f" % (ours[1] / theirs[1])


def table(title_unit, rows, scale, fmt, ours_name=OURS, compare=lambda name: True):
    """rows: [(name, values, failures)]; returns markdown lines. The last
    column compares with the rows `compare` accepts."""
    stats = {name: summary(values) for name, values, _ in rows}
    ours = stats.get(ours_name)
    lines = ["| program | runs | min %s | median %s | max %s | Aubade's median / this median |"
             % (title_unit, title_unit, title_unit),
             "|---|---|---|---|---|---|"]
    for name, values, failures in rows:
        s = stats[name]
        runs = "%d" % len(values) + (" (+%d failed)" % failures if failures else "")
        if s is None:
            lines.append("| %s | %s | – | – | – | n/a |" % (name, runs))
            continue
        lines.append("| %s | %s | %s | %s | %s | %s |" % (
            name, runs, fmt % (s[0] * scale), fmt % (s[1] * scale), fmt % (s[2] * scale),
            "—" if name == ours_name or not compare(name) else ratio_text(ours, s)))
    return lines


def verdict(met: bool) -> str:
    return "**met**" if met else "**not met**"


def audio_sections(audio):
    names = list(audio)
    lines = ["## 1. Time to first audio", "",
             "From the exec of the program to the first non-silent sample of a 2 s WAV tone "
             "reaching the sound server (see Method).", ""]
    lines += table("(ms)", [(n, audio[n]["first_audio"], audio[n]["failures"]) for n in names],
                   1000, "%.1f")
    ours = summary(audio.get(OURS, {}).get("first_audio", []))
    gst = summary(audio.get("gst-play-1.0", {}).get("first_audio", []))
    mpv = summary(audio.get("mpv", {}).get("first_audio", []))
    audacious = summary(audio.get("audacious", {}).get("first_audio", []))
    lines.append("")
    if ours and gst:
        lines.append("- Ratio to gst-play-1.0's median (the floor: a pipeline and no window): "
                     "%.2f." % (ours[1] / gst[1]))
    if ours and audacious:
        lines.append("- Ratio to Audacious's median: %.2f." % (ours[1] / audacious[1]))
        for share, name in ((1.0, "goal"), (0.8, "aim")):
            lines.append("- Target (%s): Aubade's median ≤ %.1f × Audacious's (%.1f ms): "
                         "%.1f ms, %s." % (name, share, share * audacious[1] * 1000,
                                           ours[1] * 1000, verdict(ours[1] <= share * audacious[1])))
    if ours and mpv:
        lines.append("- Target: Aubade's median ≤ mpv's (%.1f ms): %.1f ms, %s."
                     % (mpv[1] * 1000, ours[1] * 1000, verdict(ours[1] <= mpv[1])))
    lines += ["", "## 2. End to exit", "",
              "From the file's last non-silent sample on the monitor to the process's exit. "
              "Aubade was started from another folder than its own, where it closes itself "
              "once the song has played; the peers exit at the end of the file by themselves "
              "and are listed for scale. Audacious is stopped after its first sound and is "
              "not listed.", ""]
    ending = [n for n in names if audio[n]["end_to_exit"] or n.startswith(OURS)]
    lines += table("(ms)", [(n, audio[n]["end_to_exit"], audio[n]["failures"]) for n in ending],
                   1000, "%.1f", compare=lambda name: name.startswith(OURS))
    end = summary(audio.get(OURS, {}).get("end_to_exit", []))
    lines.append("")
    if end:
        lines.append("- Target: Aubade's median ≤ 1.2 s: %.3f s, %s (max %.3f s)."
                     % (end[1], verdict(end[1] <= 1.2), end[2]))
    return lines


def footprint_sections(footprint):
    names = list(footprint)
    lines = ["## 3. Footprint while playing a 60 s MP3", "",
             "CPU time (user + system) and peak resident memory (VmHWM) of the whole run, "
             "from start to exit at the end of the file. Aubade runs under Xvfb with its "
             "window shown and closes itself after the song (started from another folder).",
             "", "### CPU seconds", ""]
    lines += table("(s)", [(n, footprint[n]["cpu_s"], footprint[n]["failures"]) for n in names],
                   1, "%.3f")
    lines += ["", "### Peak RSS", ""]
    lines += table("(MiB)",
                   [(n, footprint[n]["peak_rss_kib"], footprint[n]["failures"]) for n in names],
                   1 / 1024, "%.1f")
    lines += ["", "### Resident memory by kind (largest sample, every 0.25 s)", "",
              "Private is the program's own (anonymous) memory; files are mapped library and "
              "data pages, most of them shared with other processes and counted in full by "
              "RSS; shared is shared memory, chiefly the sound server's pool.", ""]
    for kind, label in (("RssAnon", "private"), ("RssFile", "files"), ("RssShmem", "shared")):
        if all(footprint[n].get(kind) for n in names):
            lines += ["", "%s:" % label.capitalize(), ""]
            lines += table("(MiB)", [(n, footprint[n][kind], footprint[n]["failures"])
                                     for n in names], 1 / 1024, "%.1f")
    lines += ["", "### Wall time (for reference)", ""]
    lines += table("(s)", [(n, footprint[n]["wall_s"], footprint[n]["failures"]) for n in names],
                   1, "%.2f")
    ours_cpu = summary(footprint.get(OURS, {}).get("cpu_s", []))
    mpv_cpu = summary(footprint.get("mpv", {}).get("cpu_s", []))
    ours_rss = summary(footprint.get(OURS, {}).get("peak_rss_kib", []))
    mpv_rss = summary(footprint.get("mpv", {}).get("peak_rss_kib", []))
    lines.append("")
    if ours_cpu and mpv_cpu:
        lines.append("- Target: CPU ≤ mpv's (%.3f s): %.3f s, %s."
                     % (mpv_cpu[1], ours_cpu[1], verdict(ours_cpu[1] <= mpv_cpu[1])))
    if ours_rss and mpv_rss:
        lines.append("- Target: peak RSS ≤ 1.5 × mpv's (%.1f MiB): %.1f MiB, %s."
                     % (1.5 * mpv_rss[1] / 1024, ours_rss[1] / 1024,
                        verdict(ours_rss[1] <= 1.5 * mpv_rss[1])))
    return lines


def method_section(results):
    return ["## Method", "",
            "- Command: `make bench` (or `bash bench/run.sh <build-dir>`); `BENCH_RUNS` and "
            "`BENCH_FOOTPRINT_RUNS` set the rounds (default %d). Each round runs every program "
            "once, in an order shuffled from round to round, so a slow spell of the machine hits "
            "them all alike." % results.get("runs", 7),
            "- Everything runs in a desktop of the benchmark's own (bench/system/session.sh): "
            "Xvfb, and a PulseAudio daemon in a private runtime folder whose default sink is a "
            "null sink at %d Hz, the test files' rate, so nothing is resampled."
            % results.get("rate", 44100),
            "- Sound is observed on the null sink's monitor with `parec --latency-msec=%d`, raw "
            "s16le mono, read by a thread that timestamps each chunk (CLOCK_MONOTONIC) as it "
            "arrives; a sample counts as sound above %d of 32767 (the tone peaks at 16383), so a "
            "stream that opens but carries silence does not count. The time of the first loud "
            "sample is the chunk's arrival less the samples after it."
            % (results.get("recorder_latency_msec", 1), results.get("threshold", 200)),
            "- A null sink renders as far ahead as its clients' latency allows: with nobody "
            "asking, that is 2 s, and a freshly started recorder sees every player about 1.3 s "
            "late. So one recorder runs for the whole session, and the runs start only once "
            "`pactl list sinks` shows the sink's latency down to a few ms (this run: %.2f ms). "
            "From then on the sink renders every millisecond, and a player's first sample "
            "reaches the monitor within about 1 ms of the player writing it."
            % results.get("sink_latency_ms", float("nan")),
            "- Programs are started with `subprocess.Popen` (the clock starts just before the "
            "fork) and waited for with a blocking `wait4`, which gives the exit time.",
            "- Footprint: each program runs under a small helper (bench/system/rusage_run.cpp) "
            "that forks it, waits with `wait4` and reports CPU = ru_utime + ru_stime and peak "
            "RSS = ru_maxrss, the kernel's high-water mark of the resident set (VmHWM in "
            "/proc/<pid>/status). The helper is needed because on exec the kernel carries the "
            "parent's high-water mark into the child's ru_maxrss: started straight from the "
            "Python harness, every program would count at least the harness's size. The "
            "resident memory by kind is sampled from /proc/<pid>/status every 0.25 s. The "
            "recorder is stopped for these rounds: a monitor held at 1 ms latency makes the "
            "sink ask every player for data each millisecond, which multiplied the CPU time "
            "of all of them.",
            "- Aubade: a copy of the built binary in a temporary folder with a list.txt naming "
            "the test file on all seven weekdays (CR LF), started with the working folder `/`, "
            "so it plays today's entry and closes itself after it. Peers: "
            "`gst-play-1.0 FILE`, `mpv --no-video --no-config FILE`, and `audacious -q FILE` "
            "with HOME and the XDG folders in a temporary folder of its own; Audacious is "
            "killed once its first sound is on the monitor (first audio only).",
            "- Test files are made by the run: a 2 s 441 Hz tone at half scale starting at "
            "full amplitude on the first sample and ending on the last "
            "(bench/system/tone.py), and a 60 s tone encoded as 128 kb/s CBR MP3 with "
            "`gst-launch-1.0 … lamemp3enc`.",
            "- End to exit for Aubade is bounded below by its once-a-second end check: the "
            "timer starts when the song is opened, and a whole-second file ends just after a "
            "tick, so nearly a full second passes before the next tick sees the end. That is "
            "why the value sits close to 1 s rather than spreading over 0–1 s.",
            ""]


# The watcher's targets while it waits.
WATCHER_RSS_KIB = 15 * 1024
WATCHER_WAKEUPS_PER_MINUTE = 0


def watcher_section(path) -> list:
    """The watcher's resident memory and wake-ups, from watch-idle.sh's line."""
    lines = ["## The watcher while it waits", ""]
    text = ""
    if path and os.path.exists(path):
        with open(path) as handle:
            text = handle.read().strip()
    found = re.search(r"(\d+) KiB resident, (\d+) wake-ups in (\d+) ms", text)
    if not found:
        return lines + ["Not run: bench/system/watch-idle.sh measured nothing.", ""]
    rss_kib, wakeups, window_ms = (int(group) for group in found.groups())
    per_minute = wakeups * 60000.0 / window_ms
    def met(ok):
        return "**met**" if ok else "**not met**"

    return lines + [
        "`aubade-watch` on a session and a system bus of its own, with logind and the "
        "screensavers standing in, once its start-up calls were answered "
        "(`bench/system/watch-idle.sh`, the window test `ReturnWatch.WaitsWithoutWakingUp` "
        "with a longer window). Wake-ups are the context switches of all its threads.",
        "",
        "| resident memory | wake-ups | window | wake-ups a minute |",
        "|---|---|---|---|",
        "| %.1f MiB | %d | %.1f s | %.1f |" % (rss_kib / 1024.0, wakeups, window_ms / 1000.0,
                                               per_minute),
        "",
        "- Target: resident memory ≤ 15 MiB: %s." % met(rss_kib <= WATCHER_RSS_KIB),
        "- Target: %d wake-ups a minute while nothing happens: %s."
        % (WATCHER_WAKEUPS_PER_MINUTE, met(per_minute <= WATCHER_WAKEUPS_PER_MINUTE)),
        ""]


def main() -> int:
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--results", required=True)
    parser.add_argument("--out", required=True)
    parser.add_argument("--micro")
    parser.add_argument("--watcher")
    parser.add_argument("--profile")
    args = parser.parse_args()
    with open(args.results) as handle:
        results = json.load(handle)

    lines = ["# Benchmark results", "",
             "Written by `bash bench/run.sh <build-dir>` (`make bench`); do not edit by hand.",
             "", "## Machine", "", "| | |", "|---|---|"]
    lines += ["| %s | %s |" % row for row in machine_rows()]
    lines.append("| Load when the rounds began (1 / 5 / 15 min) | %s |"
                 % results.get("load_at_start", "unknown"))
    lines.append("")
    body = []
    if "audio" in results:
        body += audio_sections(results["audio"]) + [""]
    if "footprint" in results:
        body += footprint_sections(results["footprint"]) + [""]
    body += watcher_section(args.watcher)
    print("\n".join(body))
    lines += body + method_section(results)

    lines += ["## Micro-benchmarks", ""]
    if args.micro and os.path.exists(args.micro) and os.path.getsize(args.micro) > 0:
        with open(args.micro) as micro:
            lines += ["Google Benchmark, Release build of bench/micro (its own build folder):",
                      "", "```", micro.read().rstrip(), "```", ""]
    else:
        lines += ["Not run: bench/micro or its build was not available.", ""]

    if args.profile and os.path.exists(args.profile):
        with open(args.profile) as profile:
            lines += [profile.read().rstrip(), ""]

    with open(args.out, "w") as out:
        out.write("\n".join(lines))
    print("Results written to %s" % args.out)
    return 0


if __name__ == "__main__":
    sys.exit(main())
