"""Turns the segments of a picture into the fewest polylines on a 5-twip grid."""
import math


def merge_collinear(segments, tol=0.5):
    """Joins overlapping pieces of the same straight line into one segment."""
    groups = {}
    for (x1, y1), (x2, y2) in segments:
        dx, dy = x2 - x1, y2 - y1
        ln = math.hypot(dx, dy)
        if ln < 1e-6:
            continue
        dx, dy = dx / ln, dy / ln
        if dx < -1e-9 or (abs(dx) <= 1e-9 and dy < 0):
            dx, dy = -dx, -dy
        off = dx * y1 - dy * x1
        key = None
        for k in groups:
            if abs(k[0] - dx) < 1e-6 and abs(k[1] - dy) < 1e-6 and abs(k[2] - off) < tol:
                key = k
                break
        if key is None:
            key = (dx, dy, off)
            groups[key] = []
        t1, t2 = x1 * dx + y1 * dy, x2 * dx + y2 * dy
        groups[key].append((min(t1, t2), max(t1, t2)))
    out = []
    for (dx, dy, off), iv in groups.items():
        iv.sort()
        cur = list(iv[0])
        merged = []
        for a, b in iv[1:]:
            if a <= cur[1] + tol:
                cur[1] = max(cur[1], b)
            else:
                merged.append(cur)
                cur = [a, b]
        merged.append(cur)
        for a, b in merged:
            # point on the line: t*d + off*n with n = (-dy, dx)
            px, py = -dy * off, dx * off
            out.append(((px + a * dx, py + a * dy), (px + b * dx, py + b * dy)))
    return out


def snap(v, step=5):
    return int(step * round(v / step))


def snap_point(p):
    return (snap(p[0]), snap(p[1]))


def polylines(segments):
    """Chains snapped segments end to end, going straight on where a choice exists."""
    segs = []
    seen = set()
    for a, b in segments:
        a, b = snap_point(a), snap_point(b)
        if a == b:
            continue
        key = (min(a, b), max(a, b))
        if key in seen:
            continue
        seen.add(key)
        segs.append((a, b))
    at = {}
    for n, (a, b) in enumerate(segs):
        at.setdefault(a, []).append(n)
        at.setdefault(b, []).append(n)
    used = [False] * len(segs)
    out = []

    def walk(start, n):
        line = [start]
        cur = start
        while True:
            a, b = segs[n]
            used[n] = True
            nxt = b if a == cur else a
            line.append(nxt)
            dx, dy = nxt[0] - cur[0], nxt[1] - cur[1]
            cur = nxt
            best, bestc = None, -2.0
            for m in at[cur]:
                if used[m]:
                    continue
                a2, b2 = segs[m]
                o = b2 if a2 == cur else a2
                ex, ey = o[0] - cur[0], o[1] - cur[1]
                c = (dx * ex + dy * ey) / (math.hypot(dx, dy) * math.hypot(ex, ey))
                if c > bestc:
                    best, bestc = m, c
            if best is None:
                return line
            n = best

    # start at ends of open chains first, so chains are long
    order = sorted(at, key=lambda p: (len(at[p]) % 2 == 0, p))
    for p in order:
        for n in at[p]:
            if not used[n]:
                out.append(walk(p, n))
    for n in range(len(segs)):
        if not used[n]:
            out.append(walk(segs[n][0], n))
    return out
