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

With --reasons it also replays levels 10 and 20 from the upgrade player's
store with each kind of purchase taken away, and prints the time to win.

    python3 bench/campaign_bench.py [--overrun build/app/overrun] [--reasons]
"""
import argparse
import os
import re
import shutil
import sqlite3
import subprocess
import sys
import tempfile

LINE = re.compile(r"level (\d+): (won|lost) in ([0-9.]+) s, health ([0-9.-]+)/([0-9.-]+), kills (\d+)/(\d+), "
                  r"cash ([0-9.-]+) -> ([0-9.-]+)(?:, bought before: ([^\n(]*))?")
POLICIES = ["idle", "hold", "upgrade", "upgrade-ads"]


def start(overrun, policy, store, levels="1-20", seed=1):
    return subprocess.Popen([overrun, "--headless", "--store", store, "--seed", str(seed), "--campaign", policy,
                             "--levels", levels], stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)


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


def copy_store(src, dst):
    with sqlite3.connect(src) as a, sqlite3.connect(dst) as b:
        a.backup(b)


def drop_keys(store, prefixes):
    with sqlite3.connect(store) as db:
        for p in prefixes:
            db.execute("DELETE FROM settings WHERE key LIKE ?", (p + "%",))


PURCHASES = {
    "damage": ["BuyBullet", "Bulletfier211"],
    "heat": ["BuyHotFier", "Hotafier211"],
    "range": ["BuyTarget", "Targetfier"],
    "guns": ["SellGun"],
    "cars": ["SellCar"],
}


def reasons(overrun, work):
    print("\nreasons to buy: time to win (health left) with and without each kind of purchase")
    for level in (10, 20):
        base = os.path.join(work, f"before{level}.db")
        p = start(overrun, "upgrade", base, f"1-{level - 1}")
        p.communicate()
        runs = {}
        for name, prefixes in [("everything", [])] + list(PURCHASES.items()):
            store = os.path.join(work, f"l{level}_{name}.db")
            copy_store(base, store)
            drop_keys(store, prefixes)
            runs[name] = start(overrun, "upgrade", store, str(level))
        print(f"level {level}:")
        for name, proc in runs.items():
            rows = parse(proc.communicate()[0])
            r = rows[0] if rows else None
            label = "with everything" if name == "everything" else f"without {name}"
            if r:
                print(f"  {label:18} {'won' if r['won'] else 'lost'} in {r['seconds']:.1f} s, health {r['health']:.0f}")
            else:
                print(f"  {label:18} no result")


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--overrun", default=os.path.join(os.path.dirname(__file__), "..", "build", "app", "overrun"))
    ap.add_argument("--reasons", action="store_true")
    ap.add_argument("--seed", type=int, default=1)
    args = ap.parse_args()
    work = tempfile.mkdtemp()
    try:
        procs = {p: start(args.overrun, p, os.path.join(work, p + ".db"), seed=args.seed) for p in POLICIES}
        results = {p: parse(proc.communicate()[0]) for p, proc in procs.items()}
        for p in POLICIES:
            table(p, results[p])
        ok = checks(results)
        if args.reasons:
            reasons(args.overrun, work)
        return 0 if ok else 1
    finally:
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
