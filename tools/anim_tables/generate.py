"""Proposes the tables of a member from the exact projection of its turning part.

Pictures 1, 2, 3 show the part turned 22.5, 45 and 67.5 degrees of the "+" sense; the "-"
frames place the stickers at -22.5, -45 and -67.5 degrees, which has the outline of
pictures 3, 2, 1. Every number is rounded to a multiple of 5 twips; anchors sit at the
sticker's centre when that is clear of its region's edges, otherwise at the point of the
visible part farthest from its edges.
"""
from shapely.geometry import Point
from shapely.ops import polylabel

from geometry import absolute
from lines import merge_collinear, polylines
from members import Member
from render import Picture

CLEAR = 45.0  # twips a centre must keep from every edge to be used as it is


def clearance(poly, p):
    pt = Point(p)
    if not poly.contains(pt):
        return -poly.exterior.distance(pt)
    d = poly.exterior.distance(pt)
    for hole in poly.interiors:
        d = min(d, hole.distance(pt))
    return d


def largest(g):
    if hasattr(g, "geoms"):
        return max(g.geoms, key=lambda x: x.area)
    return g


def place(poly, want):
    """A multiple-of-5 point inside `poly`, `want` if it is clear enough."""
    poly = largest(poly)
    if clearance(poly, want) < CLEAR:
        c = polylabel(poly, 1.0)
        want = (c.x, c.y)
    best, bestd = None, -1e9
    bx, by = 5 * round(want[0] / 5), 5 * round(want[1] / 5)
    for dx in (-5, 0, 5):
        for dy in (-5, 0, 5):
            q = (bx + dx, by + dy)
            d = clearance(poly, q) - 0.01 * (abs(dx) + abs(dy))
            if d > bestd:
                best, bestd = q, d
    return best, bestd


FACE_ORDER = "RFU"   # faces of the cube drawing, filled cell by cell
ARRIVING = "DBL"


def frame_fills(pic, warn):
    entries = {}
    for st, (piece, ctr) in pic.stickers.items():
        if piece.area < 400.0:
            warn.append(f"tiny piece {st} area {piece.area:.0f}")
            continue
        p, d = place(piece, ctr)
        if d < 20:
            warn.append(f"tight anchor {st} clearance {d:.0f}")
        entries[st] = absolute(p)
    order = []
    for i in range(1, 17):
        for f in FACE_ORDER:
            if (f, i) in entries:
                order.append((f, i))
    for f in ARRIVING:
        for i in range(1, 17):
            if (f, i) in entries:
                order.append((f, i))
    return [(f, c, int(entries[(f, c)][0]), int(entries[(f, c)][1])) for f, c in order]


def fixed_point(pics, p, warn, cell):
    """One point for a cut cell that every picture uses: the given point when it is clear
    of the gap's edges in all three pictures, else the nearest point that is clearest."""
    rel = (p[0] - 5400, p[1] - 2200)

    def worst(q):
        return min(max(clearance(g, q) for g in pic.cuts) for pic in pics)

    if worst(rel) >= 20:
        return p
    best, bestd = rel, worst(rel)
    for dx in range(-60, 65, 5):
        for dy in range(-60, 65, 5):
            q = (rel[0] + dx, rel[1] + dy)
            d = worst(q) - 0.05 * (abs(dx) + abs(dy))
            if d > bestd:
                best, bestd = q, d
    out = absolute(best)
    warn.append(f"cut cell {cell} at {out}, not {p}: {worst(rel):.0f} twips from a gap's edge, now {worst(best):.0f}")
    return out


def generated(name, const, title, cut_cells, given_cuts=None, fixed_cells=()):
    """given_cuts: per picture, {cell: (x, y)} absolute, the points to keep where they fit;
    fixed_cells: the cells that every picture shares."""
    m = Member(name, const, title, cut_cells)
    warn = []
    pics = [Picture(name, 22.5 * (k + 1)) for k in range(3)]
    given_cuts = given_cuts or [{}, {}, {}]
    fixed = {c: fixed_point(pics, given_cuts[0][c], warn, c) for c in fixed_cells}
    for k in range(3):
        pic = pics[k]
        m.chunks[k] = [polylines(merge_collinear(pic.segments))]
        regions = sorted(pic.cuts, key=lambda g: (-g.area))
        rest = [g for g in regions
                if not any(g.contains(Point(q[0] - 5400, q[1] - 2200)) for q in fixed.values())]
        per = {c: q for c, q in given_cuts[k].items() if c not in fixed}
        m.cuts[k] = assign_cuts(rest, per, cut_cells, warn, k + 1, taken=set(fixed))
        m.plus[k] = frame_fills(pic, warn)
        m.minus[k] = frame_fills(Picture(name, -22.5 * (k + 1)), warn)
    m.fixed_cuts = [(c,) + tuple(int(v) for v in fixed[c]) for c in sorted(fixed)]
    m.warnings = warn
    m.notes += [w for w in warn if w.startswith("cut cell")]
    return m


def assign_cuts(regions, given, cells, warn, picture, taken=frozenset()):
    """One cut point per gap region: a given point where one lies well inside the region,
    otherwise the region's clearest point."""
    out = {}
    free = [c for c in range(1, cells + 1) if c not in given and c not in taken]
    used_regions = set()
    for cell, p in sorted(given.items()):
        rel = (p[0] - 5400, p[1] - 2200)
        hit = [n for n, g in enumerate(regions) if clearance(g, rel) >= 20]
        if hit:
            out[cell] = p
            used_regions.add(hit[0])
        else:
            near = min(range(len(regions)), key=lambda n: -clearance(regions[n], rel)) if regions else None
            if near is None or near in used_regions:
                warn.append(f"picture {picture}: given cut cell {cell} {p} lies in no free gap")
                continue
            q, d = place(regions[near], rel)
            out[cell] = absolute(q)
            used_regions.add(near)
            warn.append(f"picture {picture}: cut cell {cell} moved from {p} to {out[cell]}")
    for n, g in enumerate(regions):
        if n in used_regions:
            continue
        q, d = place(g, (g.centroid.x, g.centroid.y))
        if d < 15:
            warn.append(f"picture {picture}: gap of area {g.area:.0f} too thin for a cut point")
            continue
        if not free:
            warn.append(f"picture {picture}: no cut cell left for a gap of area {g.area:.0f}")
            continue
        out[free.pop(0)] = absolute(q)
    return [(c,) + tuple(int(v) for v in out[c]) for c in sorted(out)]
