"""The difficulty the campaign aims for, as checks over the campaign player's
rows (one dict per level: level, won, health, start, ...). Each check looks
only at the levels it is given, so a shortened campaign checks what its
levels can show. Used by bench/campaign_bench.py and the campaign table test."""


def share(row):
    """The health left, in points of the health the level began with."""
    return 100.0 * row["health"] / row["start"] if row["start"] > 0 else 0.0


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


def checks(by):
    """(text, met) for each rule the given levels can show. `by` maps a policy
    to {level: row}; a policy or level that is missing leaves its rules out."""
    out = []
    idle, hold, up = by.get("idle", {}), by.get("hold", {}), by.get("upgrade", {})
    if idle:
        out.append(("idle loses every level", all(not r["won"] for r in idle.values())))
    if hold:
        first = [n for n in (1, 2, 3) if n in hold]
        if first:
            out.append((f"hold wins levels {first[0]} to {first[-1]}", all(hold[n]["won"] for n in first)))
        middle = [n for n in (4, 5, 6) if n in hold]
        if len(middle) == 3:
            out.append(("hold loses at least one of levels 4 to 6", any(not hold[n]["won"] for n in middle)))
        late = [n for n in range(7, 21) if n in hold]
        if len(late) == 14:
            lost = sum(1 for n in late if not hold[n]["won"])
            out.append((f"hold loses at least 12 of levels 7 to 20 ({lost})", lost >= 12))
    if up:
        levels = sorted(up)
        out.append(("upgrade wins every level", all(up[n]["won"] for n in levels)))
        band = [n for n in levels if n >= 4]
        if band:
            outside = [n for n in band if not 25 <= share(up[n]) <= 85]
            out.append((f"upgrade ends levels 4 on with 25 to 85 % of its health (outside: {outside})", not outside))
        if len(levels) == 20:
            least = min(levels, key=lambda n: share(up[n]))
            out.append((f"level 20 leaves upgrade the least health (least: level {least})", least == 20))
            rho = spearman(levels, [100 - share(up[n]) for n in levels])
            out.append((f"upgrade's health lost rises with the level (rank correlation {rho:.2f} >= 0.6)", rho >= 0.6))
        walls = [n for n in levels if n - 1 in up and share(up[n - 1]) - share(up[n]) > 40]
        out.append((f"no wall: health left never drops by more than 40 points from one level to the next (walls: {walls})",
                    not walls))
    return out
