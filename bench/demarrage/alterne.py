#!/usr/bin/env python3
"""Start-up runs of Halvoran and of the floor, alternated, and their medians.

    alterne.py NAME RUNS WARMUP HALVORAN FLOOR

Runs the two programs in turn (H F, then F H, and so on, so that a slow spell of the machine
falls on both), RUNS times each after WARMUP untimed rounds. Each run gives three figures:
  - the whole process, spawn to exit, in ms (the wall clock around posix_spawn and wait4);
  - the program's own time from its QApplication to the first frame painted, in ms (the line
    "premiereimage <ms> ms" it writes on standard output);
  - the peak resident set size in KiB (wait4's ru_maxrss, the figure /usr/bin/time -v shows).
Prints the medians of each and the ratios Halvoran / floor.
"""

import os
import re
import statistics
import sys
import time

LIGNE = re.compile(rb"premiereimage ([0-9.]+) ms")


def lance(programme):
    """One run: (whole process ms, in-process ms, peak RSS KiB)."""
    lecture, ecriture = os.pipe()
    actions = [
        (os.POSIX_SPAWN_DUP2, ecriture, 1),
        (os.POSIX_SPAWN_OPEN, 2, os.devnull, os.O_WRONLY, 0),
        (os.POSIX_SPAWN_CLOSE, lecture),
    ]
    debut = time.perf_counter()
    pid = os.posix_spawn(programme, [programme], os.environ, file_actions=actions)
    os.close(ecriture)
    sortie = b""
    while bloc := os.read(lecture, 65536):
        sortie += bloc
    _, etat, usage = os.wait4(pid, 0)
    fin = time.perf_counter()
    os.close(lecture)
    if os.waitstatus_to_exitcode(etat) != 0:
        sys.exit(f"{programme} ended with status {os.waitstatus_to_exitcode(etat)}")
    trouve = LIGNE.search(sortie)
    if not trouve:
        sys.exit(f"{programme} wrote no 'premiereimage' line")
    return (fin - debut) * 1000, float(trouve.group(1)), usage.ru_maxrss


def main():
    nom, runs, warmup, a, b = sys.argv[1], int(sys.argv[2]), int(sys.argv[3]), *sys.argv[4:6]
    for _ in range(warmup):
        lance(a)
        lance(b)
    mesures = {a: [], b: []}
    for i in range(runs):
        for programme in (a, b) if i % 2 == 0 else (b, a):
            mesures[programme].append(lance(programme))

    def mediane(programme, k):
        return statistics.median(m[k] for m in mesures[programme])

    print(f"{nom} ({runs} alternating runs each, medians)")
    for k, quoi, unite, echelle in (
        (1, "QApplication to first frame", "ms", 1),
        (0, "whole process", "ms", 1),
        (2, "peak resident memory", "MiB", 1024),
    ):
        ma, mb = mediane(a, k), mediane(b, k)
        print(
            f"  {quoi:28} halvoran {ma / echelle:7.2f} {unite:3}  "
            f"floor {mb / echelle:7.2f} {unite:3}  ratio {ma / mb:.3f}"
        )


if __name__ == "__main__":
    main()
