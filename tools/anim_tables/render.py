"""Exact pictures of a turning part: which faces and stickers are seen, and where.

The cube is cut along the turn's axis into the turning part and the resting parts. Every
part is a convex box, and the parts lie one behind the other along the axis, so the
nearer part simply covers the farther one: a face shows where no nearer part's outline
lies over it.
"""
import math
from shapely.geometry import Polygon, LineString, Point, MultiPolygon
from shapely.ops import unary_union, polylabel

from geometry import (AXIS, FACES, NORMAL, TURNS, VIEWER, centre, dot, project, rotate, rotate_vec,
                      sticker_box)

EPS = 1e-9
REACH = 1770.0  # farthest a line may go left or right of the view origin


class Face:
    def __init__(self, normal, corners, letter, stickers):
        self.normal, self.corners, self.letter, self.stickers = normal, corners, letter, stickers


class Part:
    """A box [lo, hi] along `axis` (0..4 across), turned by `angle` about the axis."""

    def __init__(self, axis, lo, hi, angle, scale=1.0):
        self.axis, self.lo, self.hi, self.angle, self.scale = axis, lo, hi, angle, scale
        i = AXIS[axis]
        self.faces = []
        for letter in FACES:
            n = NORMAL[letter]
            if n[i] != 0:  # across the axis: the cube's face only at its own end
                at = 0 if n[i] < 0 else 4
                edge = lo if n[i] < 0 else hi
                box = self._end_face(i, edge, n)
                sts = [(letter, c) for c in range(1, 17)] if edge == at else None
                self.faces.append(Face(n, box, letter if sts else None, sts))
            else:
                sts = [(letter, c) for c in range(1, 17) if lo < centre(sticker_box(letter, c))[i] < hi]
                self.faces.append(Face(n, self._side_face(i, n), letter, sts))
        for f in self.faces:
            f.normal = rotate_vec(f.normal, axis, angle)
            f.corners = [self.turn(p) for p in f.corners]
            f.front = dot(f.normal, VIEWER) > EPS
            f.poly = Polygon([project(p) for p in f.corners])
        pts = [project(p) for f in self.faces for p in f.corners]
        self.outline = Polygon(pts).convex_hull
        self.nearness = VIEWER[i] * (lo + hi) / 2.0

    def turn(self, p):
        q = list(rotate(p, self.axis, self.angle))
        for d in range(3):
            if d != AXIS[self.axis]:
                q[d] = 2.0 + (q[d] - 2.0) * self.scale
        return tuple(q)

    def _end_face(self, i, x, n):
        j, k = (i + 1) % 3, (i + 2) % 3
        out = []
        for u, v in ((0, 0), (4, 0), (4, 4), (0, 4)):
            p = [0, 0, 0]
            p[i], p[j], p[k] = x, u, v
            out.append(tuple(p))
        return out

    def _side_face(self, i, n):
        m = [d for d in range(3) if d != i and n[d] != 0][0]
        o = [d for d in range(3) if d != i and d != m][0]
        at = 0 if n[m] < 0 else 4
        out = []
        for u, v in ((self.lo, 0), (self.hi, 0), (self.hi, 4), (self.lo, 4)):
            p = [0, 0, 0]
            p[i], p[o], p[m] = u, v, at
            out.append(tuple(p))
        return out


class Picture:
    """Everything seen when `name` has turned by `degrees` of its "+" sense."""

    def __init__(self, name, degrees):
        axis, lo, hi, sign = TURNS[name]
        angle = sign * math.radians(degrees)
        turning = Part(axis, lo, hi, angle)
        # Near 45 degrees a part turned about a level axis reaches past the box that each
        # picture wipes; such a part is drawn a little smaller, so it stays inside.
        def reach(part):
            return max(abs(x) for x, _ in part.outline.exterior.coords)

        if reach(turning) > REACH:
            small, large = 0.8, 1.0
            for _ in range(30):
                mid = (small + large) / 2
                small, large = (mid, large) if reach(Part(axis, lo, hi, angle, mid)) <= REACH else (small, mid)
            turning = Part(axis, lo, hi, angle, small)
        parts = [turning]
        if lo > 0:
            parts.append(Part(axis, 0, lo, 0.0))
        if hi < 4:
            parts.append(Part(axis, hi, 4, 0.0))
        parts.sort(key=lambda p: p.nearness)  # farthest first
        self.parts = parts
        self.turning = parts[[p.lo for p in parts].index(lo)] if True else None
        self.segments = []   # lines to draw, (x1, y1, x2, y2) relative to the view origin
        self.stickers = {}   # (face, cell) -> visible piece
        self.cuts = []       # visible pieces of the inside of the cube
        for n, part in enumerate(parts):
            nearer = [q.outline for q in parts[n + 1:]]
            cover = unary_union(nearer) if nearer else None
            for f in part.faces:
                if not f.front:
                    continue
                seen = f.poly.difference(cover) if cover is not None else f.poly
                if seen.is_empty:
                    continue
                lines = []
                if f.stickers is None:
                    self.cuts.extend(pieces(seen))
                    lines.append(ring_segments(f.poly))
                else:
                    for st in f.stickers:
                        q = Polygon([project(part.turn(p)) for p in sticker_box(*st)])
                        lines.append(ring_segments(q))
                        piece = q.intersection(seen)
                        if piece.area > 1.0:
                            self.stickers[st] = (piece, project(part.turn(centre(sticker_box(*st)))))
                # Lines on the edge of the seen area are kept whole: clip to a slightly larger area.
                grown = seen.buffer(1.0, join_style=2)
                for segs in lines:
                    for s in segs:
                        clipped = LineString(s).intersection(grown)
                        for g in lines_of(clipped):
                            c = list(g.coords)
                            if g.length > 1e-6:
                                self.segments.append((c[0], c[-1]))


def ring_segments(poly):
    c = list(poly.exterior.coords)
    return [(c[i], c[i + 1]) for i in range(len(c) - 1)]


def pieces(g):
    if g.is_empty:
        return []
    if isinstance(g, Polygon):
        return [g]
    return [x for x in getattr(g, "geoms", []) if isinstance(x, Polygon) and x.area > 1.0]


def lines_of(g):
    if g.is_empty:
        return []
    if isinstance(g, LineString):
        return [g]
    out = []
    for x in getattr(g, "geoms", []):
        out.extend(lines_of(x))
    return out
