#!/usr/bin/env python3
"""Start-up runs of Halvoran and of the floor, alternated, and their medians.

    alterne.py NAME RUNS WARMUP HALVORAN FLOOR

Runs the two programs in turn (H F, then F H, and so on, so that a slow spell of the machine
falls on both), RUNS rounds after WARMUP untimed ones. Each round gives, for each program:
  - the program's own time from its QApplication to the first frame painted, in ms (the line
    "premiereimage <ms> ms" it writes on standard output), and its peak resident set size in
    KiB, from one run under /usr/bin/time -v;
  - the whole process, exec to exit, in ms, from one run under hyperfine (no shell between),
    and the processor time it took (user and system), which a busy machine disturbs less.
Prints the medians of each, the ratios Halvoran / floor, and the machine's load average.
"""

import json
import os
import re
import statistics
import subprocess
import sys
import tempfile

LIGNE = re.compile(r"premiereimage ([0-9.]+) ms")
MEMOIRE = re.compile(r"Maximum resident set size \(kbytes\): (\d+)")


def interne(programme):
    """One run under /usr/bin/time -v: (in-process ms, peak RSS KiB)."""
    fait = subprocess.run(
        ["/usr/bin/time", "-v", programme], capture_output=True, text=True, check=False
    )
    if fait.returncode != 0:
        sys.exit(f"{programme} ended with status {fait.returncode}:\n{fait.stderr}")
    temps, memoire = LIGNE.search(fait.stdout), MEMOIRE.search(fait.stderr)
    if not temps or not memoire:
        sys.exit(f"{programme}: no 'premiereimage' line or no peak memory")
    return float(temps.group(1)), int(memoire.group(1))


def entier(programmes, dossier):
    """One run of each program, in this order, under hyperfine: (wall ms, processor ms) each."""
    sortie = os.path.join(dossier, "tour.json")
    subprocess.run(
        ["hyperfine", "-N", "--runs", "1", "--style", "none", "--export-json", sortie]
        + list(programmes),
        check=True,
        stdout=subprocess.DEVNULL,
    )
    with open(sortie, encoding="utf-8") as f:
        return [
            (r["times"][0] * 1000, (r["user"] + r["system"]) * 1000)
            for r in json.load(f)["results"]
        ]


def main():
    nom, runs, warmup, h, p = sys.argv[1], int(sys.argv[2]), int(sys.argv[3]), *sys.argv[4:6]
    mesures = {q: {"interne": [], "memoire": [], "entier": [], "processeur": []} for q in (h, p)}
    with tempfile.TemporaryDirectory() as dossier:
        for i in range(warmup + runs):
            ordre = (h, p) if i % 2 == 0 else (p, h)
            resultats = {q: interne(q) for q in ordre}
            temps = dict(zip(ordre, entier(ordre, dossier)))
            if i < warmup:
                continue
            for q in ordre:
                mesures[q]["interne"].append(resultats[q][0])
                mesures[q]["memoire"].append(resultats[q][1])
                mesures[q]["entier"].append(temps[q][0])
                mesures[q]["processeur"].append(temps[q][1])

    charge = " ".join(f"{x:.1f}" for x in os.getloadavg())
    print(f"{nom} ({runs} alternating runs each, medians; load average {charge})")
    for cle, quoi, unite, echelle in (
        ("interne", "QApplication to first frame", "ms", 1),
        ("entier", "whole process", "ms", 1),
        ("processeur", "whole process, processor", "ms", 1),
        ("memoire", "peak resident memory", "MiB", 1024),
    ):
        mh = statistics.median(mesures[h][cle])
        mp = statistics.median(mesures[p][cle])
        print(
            f"  {quoi:28} halvoran {mh / echelle:7.2f} {unite:3}  "
            f"floor {mp / echelle:7.2f} {unite:3}  ratio {mh / mp:.3f}"
        )


if __name__ == "__main__":
    main()
