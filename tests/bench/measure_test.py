#!/usr/bin/env python3
"""The benchmark's own logic that decides its figures: which recorded sound
belongs to a run, and the order of the programs in each round."""
import os
import sys
import threading
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "..", "bench", "system"))
import measure  # noqa: E402


def recorder_with(events):
    """A recorder holding these (first, last) loud chunks, without parec."""
    recorder = measure.MonitorRecorder.__new__(measure.MonitorRecorder)
    recorder._lock = threading.Lock()
    recorder._events = list(events)
    return recorder


class LoudBetween(unittest.TestCase):
    # Two runs' sound: one from 10.0 s, the next from 20.0 s.
    EVENTS = [(10.0, 10.4), (10.5, 11.9), (12.0, 12.0), (20.0, 20.3), (20.4, 21.0)]

    def test_each_run_finds_its_own_sound(self):
        cases = [
            # (start, end) -> (first, last)
            ((9.0, 15.0), (10.0, 12.0)),    # the whole first run
            ((10.0, 12.0), (10.0, 12.0)),   # bounds are inside the window
            ((10.2, 19.0), (10.5, 12.0)),   # a chunk begun before the start is not this run's
            ((15.0, 25.0), (20.0, 21.0)),   # the second run alone
            ((13.0, 19.9), (None, None)),   # silence between them
            ((0.0, 100.0), (10.0, 21.0)),   # everything
        ]
        recorder = recorder_with(self.EVENTS)
        for (start, end), expected in cases:
            with self.subTest(start=start, end=end):
                self.assertEqual(recorder.loud_between(start, end), expected)

    def test_nothing_recorded_yet(self):
        self.assertEqual(recorder_with([]).loud_between(0.0, 10.0), (None, None))


class Rounds(unittest.TestCase):
    def test_every_program_once_a_round_in_changing_orders(self):
        programs = ["aubade", "aubade-baseline", "audacious", "gst-play-1.0", "mpv"]
        orders = [order for _, order in measure.rounds(programs, 9)]
        for order in orders:
            self.assertEqual(sorted(order), sorted(programs))
        # No program is always measured right after the same one.
        for program in programs:
            before = {order[order.index(program) - 1] for order in orders
                      if order.index(program) > 0}
            self.assertGreater(len(before), 1, program)

    def test_the_same_orders_in_every_run(self):
        programs = list("abcde")
        self.assertEqual(list(measure.rounds(programs, 5)), list(measure.rounds(programs, 5)))


if __name__ == "__main__":
    unittest.main()
