#!/usr/bin/env python3
"""Writes the benchmark's test tone: a 16-bit PCM WAV whose sound starts at the
very first sample and stops at the very last, so that the first and the last
non-silent sample on the sound server mark the file's start and end exactly.

    tone.py OUT.wav [SECONDS] [RATE]
"""
import math
import struct
import sys
import wave

FREQUENCY = 441.0  # a whole number of samples per period at 44.1 kHz
AMPLITUDE = 0.5


def tone_frames(seconds: float, rate: int) -> bytes:
    # A cosine, so the first sample is at full amplitude rather than zero.
    count = int(round(seconds * rate))
    period = [
        int(AMPLITUDE * 32767 * math.cos(2 * math.pi * FREQUENCY * i / rate))
        for i in range(int(round(rate / FREQUENCY)))
    ]
    one = struct.pack("<%dh" % len(period), *period)
    whole, rest = divmod(count, len(period))
    return one * whole + one[: rest * 2]


def main() -> int:
    if len(sys.argv) < 2:
        print(__doc__, file=sys.stderr)
        return 2
    seconds = float(sys.argv[2]) if len(sys.argv) > 2 else 2.0
    rate = int(sys.argv[3]) if len(sys.argv) > 3 else 44100
    with wave.open(sys.argv[1], "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(rate)
        out.writeframes(tone_frames(seconds, rate))
    return 0


if __name__ == "__main__":
    sys.exit(main())
