#!/usr/bin/env python3
"""The game's difficulty, measured by the campaign player on the shipped content.

Plays the four policies over the twenty levels (each on its own fresh store,
side by side), prints a table per policy and checks the difficulty the game
aims for:

  idle          loses every level
  hold          wins levels 1 to 3 and loses at least five of levels 8 to 20
  upgrade       wins all twenty
  upgrade       loses more health the later the level (rank correlation >= 0.7)
  upgrade       takes between 40 s and 4 min of game time for each level
  level 20      is the hardest level (upgrade loses the most health there)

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


def spearman(xs, ys):
    def ranks(v):
        order = sorted(range(len(v)), key=lambda i: v[i])
        r = [0.0] * len(v)
        i = 0
        while i < len(order):
            j = i
            while j + 1 < len(order) and v[order[j + 1]] == v[order[i]]:
                j += 1
            for k in range(i, j + 1):
                r[order[k]] = (i + j) / 2
            i = j + 1
        return r
    rx, ry = ranks(xs), ranks(ys)
    n = len(xs)
    mx, my = sum(rx) / n, sum(ry) / n
    cov = sum((a - mx) * (b - my) for a, b in zip(rx, ry))
    vx = sum((a - mx) ** 2 for a in rx) ** 0.5
    vy = sum((b - my) ** 2 for b in ry) ** 0.5
    return cov / (vx * vy) if vx and vy else 0.0


def table(policy, rows):
    print(f"\n{policy}")
    print("| level | result | game s | health left | kills | cash before -> after | bought before |")
    print("|---|---|---|---|---|---|---|")
    for r in rows:
        print(f"| {r['level']} | {'won' if r['won'] else 'lost'} | {r['seconds']:.1f} | {r['health']:.0f}/{r['start']:.0f} | "
              f"{r['kills']}/{r['target']} | {r['cash_before']:.0f} -> {r['cash_after']:.0f} | {r['bought'].strip()} |")


def checks(results):
    by = {p: {r["level"]: r for r in rows} for p, rows in results.items()}
    idle, hold, up = by["idle"], by["hold"], by["upgrade"]
    lost_health = [up[n]["start"] - up[n]["health"] for n in sorted(up)]
    hardest = max(sorted(up), key=lambda n: (up[n]["start"] - up[n]["health"], up[n]["seconds"]))
    outcome = [
        ("idle loses every level", all(not r["won"] for r in idle.values())),
        ("hold wins levels 1 to 3", all(hold.get(n, {}).get("won") for n in (1, 2, 3))),
        ("hold loses at least five of levels 8 to 20",
         sum(1 for n in range(8, 21) if n in hold and not hold[n]["won"]) >= 5),
        ("upgrade wins all twenty", len(up) == 20 and all(r["won"] for r in up.values())),
        (f"upgrade's health lost rises with the level (rank correlation {spearman(sorted(up), lost_health):.2f} >= 0.7)",
         spearman(sorted(up), lost_health) >= 0.7),
        ("upgrade takes 40 s to 4 min a level", all(40 <= r["seconds"] <= 240 for r in up.values())),
        (f"level 20 is the hardest (hardest: level {hardest})", hardest == 20),
    ]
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
