#!/usr/bin/env python3
"""The game's difficulty, measured by the campaign player on the shipped content.

Plays the four policies over the twenty levels (each on its own fresh store,
side by side), prints a table per policy and checks the difficulty the game
aims for:

  idle          loses every level
  hold          wins levels 1 to 3, loses at least one of 4 to 6 and at least
                12 of 7 to 20
  upgrade       wins all twenty, ends every level from 4 on with 25 to 85 % of
                its health, the least at level 20, loses more the later the
                level (rank correlation >= 0.6), and never meets a wall (its
                health left drops by at most 40 points from a level to the next)

(the rules are in campaign_rules.py, which the campaign table test shares)

With --reasons it also plays the whole campaign of upgrade and of upgrade-ads
once more per kind of purchase, never buying that kind (--without), and prints
for levels 10 and 20 how each did beside what the full campaign had bought of
that kind by then. Every run starts on its own fresh store with the same seed;
at most --jobs of them run at once.

    python3 bench/campaign_bench.py [--overrun build/app/overrun] [--reasons] [--seed N] [--jobs N]
"""
import argparse
import os
import re
import shutil
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import campaign_rules as rules  # noqa: E402

LINE = re.compile(r"level (\d+): (won|lost) in ([0-9.]+) s, health ([0-9.-]+)/([0-9.-]+), kills (\d+)/(\d+), "
                  r"cash ([0-9.-]+) -> ([0-9.-]+)(?:, bought before: ([^\n(]*))?")
POLICIES = ["idle", "hold", "upgrade", "upgrade-ads"]
SHOPPERS = ["upgrade", "upgrade-ads"]
# The kinds --without takes, and how the bought list names each.
KINDS = {"damage": "Damage", "heat": "HeatRate", "range": "Range", "guns": "gun", "cars": "car"}
STEPS = 10


def play(overrun, work, seed, policy, without=None):
    """One whole campaign on a fresh store; its per-level rows."""
    name = policy + (f"-without-{without}" if without else "")
    args = [overrun, "--headless", "--store", os.path.join(work, name + ".db"), "--seed", str(seed),
            "--campaign", policy] + (["--without", without] if without else [])
    out = subprocess.run(args, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True).stdout
    return parse(out)


def play_all(overrun, work, seed, jobs, runs):
    """The campaigns of `runs` ((policy, kind or None) each), side by side."""
    with ThreadPoolExecutor(max_workers=jobs) as pool:
        futures = {run: pool.submit(play, overrun, work, seed, *run) for run in runs}
        return {run: f.result() for run, f in futures.items()}


def parse(out):
    rows = []
    for m in LINE.finditer(out):
        rows.append({"level": int(m[1]), "won": m[2] == "won", "seconds": float(m[3]), "health": float(m[4]),
                     "start": float(m[5]), "kills": int(m[6]), "target": int(m[7]), "cash_before": float(m[8]),
                     "cash_after": float(m[9]), "bought": m[10] or ""})
    return rows


def table(policy, rows):
    print(f"\n{policy}")
    print("| level | result | game s | health left | kills | cash before -> after | bought before |")
    print("|---|---|---|---|---|---|---|")
    for r in rows:
        print(f"| {r['level']} | {'won' if r['won'] else 'lost'} | {r['seconds']:.1f} | {r['health']:.0f}/{r['start']:.0f} | "
              f"{r['kills']}/{r['target']} | {r['cash_before']:.0f} -> {r['cash_after']:.0f} | {r['bought'].strip()} |")


def checks(results):
    by = {p: {r["level"]: r for r in rows} for p, rows in results.items()}
    outcome = rules.checks(by)
    print("\ntargets")
    for text, ok in outcome:
        print(f"  {'met    ' if ok else 'NOT MET'}  {text}")
    return all(ok for _, ok in outcome)


def bought_by(rows, level, kind):
    """What of `kind` the campaign had bought before playing `level`."""
    items = [b.strip() for r in rows if r["level"] <= level for b in r["bought"].split(";") if b.strip()]
    mine = [b.rsplit(" $", 1)[0] for b in items if b.split(" ")[0] == KINDS[kind]]
    if kind in ("guns", "cars"):
        return ", ".join(mine) or f"no {kind[:-1]}"
    return f"{len(mine)} of {STEPS} steps"


def outcome(rows, level):
    row = next((r for r in rows if r["level"] == level), None)
    if row is None:
        return "no result"
    return (f"{'won' if row['won'] else 'lost'}, {row['seconds']:.1f} s, {row['health']:.0f}/{row['start']:.0f}, "
            f"{row['kills']}/{row['target']}")


def reasons(results):
    levels = (10, 20)
    for policy in SHOPPERS:
        full = results[(policy, None)]
        print(f"\nreasons to buy ({policy}): the whole campaign again, one kind of purchase never bought")
        print("| left out | " + " | ".join(f"level {n}: result, game s, health left, kills" for n in levels) + " | "
              + " | ".join(f"bought by level {n}" for n in levels) + " |")
        print("|---" * (1 + 2 * len(levels)) + "|")
        for kind in [None] + list(KINDS):
            cells = [outcome(results[(policy, kind)], n) for n in levels]
            cells += [bought_by(full, n, kind) if kind else "" for n in levels]
            print(f"| {kind or 'nothing'} | " + " | ".join(cells) + " |")


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--overrun", default=os.path.join(os.path.dirname(__file__), "..", "build", "app", "overrun"))
    ap.add_argument("--reasons", action="store_true")
    ap.add_argument("--seed", type=int, default=1)
    ap.add_argument("--jobs", type=int, default=6, help="campaigns played at once (one core each)")
    args = ap.parse_args()
    runs = [(p, None) for p in POLICIES]
    if args.reasons:
        runs += [(p, kind) for p in SHOPPERS for kind in KINDS]
    work = tempfile.mkdtemp()
    try:
        results = play_all(args.overrun, work, args.seed, max(1, args.jobs), runs)
        for p in POLICIES:
            table(p, results[(p, None)])
        ok = checks({p: results[(p, None)] for p in POLICIES})
        if args.reasons:
            reasons(results)
        return 0 if ok else 1
    finally:
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
