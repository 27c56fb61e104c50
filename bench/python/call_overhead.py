#!/usr/bin/python3
"""What a Python call costs over the same run in C++: vexa.run (and reading its
statistics table as a DataFrame) against bench/runner/road_bench, which makes the same
run and the same tables without Python. 1-rock and 32,767-rock runs of the road cut.

    PYTHONPATH=build/python bench/python/call_overhead.py build
"""
import json
import os
import subprocess
import sys
import time

import vexa

build = sys.argv[1] if len(sys.argv) > 1 else "build"
here = os.path.dirname(os.path.abspath(__file__))
road = os.path.join(here, "..", "..", "examples", "road_cut_catch_ditch.dat")


def best_of(repeats, call):
    times = []
    for _ in range(repeats):
        start = time.perf_counter()
        call()
        times.append(time.perf_counter() - start)
    return min(times) * 1000, sorted(times)[len(times) // 2] * 1000


done = subprocess.run(
    [os.path.join(build, "bench", "road_bench"), "--benchmark_format=json",
     "--benchmark_repetitions=5", "--benchmark_report_aggregates_only=true"],
    capture_output=True, check=True, text=True)
cpp = {}
for b in json.loads(done.stdout)["benchmarks"]:
    if b.get("aggregate_name") == "median":
        cpp[int(b["run_name"].split("/")[1])] = b["real_time"]

slope = vexa.read_input(road)
print(f"{'rocks':>6} {'C++ (ms)':>9} {'vexa.run (ms)':>14} {'+ DataFrame (ms)':>17} {'overhead':>9}")
for rocks, repeats in ((1, 200), (32767, 7)):
    _, run_ms = best_of(repeats, lambda: vexa.run(slope, rocks=rocks, diameter=2))
    _, frame_ms = best_of(repeats, lambda: vexa.run(slope, rocks=rocks, diameter=2).statistics)
    base = cpp[rocks]
    print(f"{rocks:>6} {base:>9.3f} {run_ms:>14.3f} {frame_ms:>17.3f} {run_ms - base:>8.3f}ms")
