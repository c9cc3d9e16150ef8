"""Cube geometry of the oblique view: sticker positions, turns, projection, mirror.

Cube axes in sticker widths, 0..4 each: a from L towards R, b from B towards F, c from U
down towards D. The point (a, b, c) is drawn at (5400, 2200) + a(375, 200) + b(-375, 200)
+ c(0, 400) twips; line points are kept relative to (5400, 2200).
"""
import math

ORIGIN = (5400, 2200)
VIEWER = (1.0, 1.0, -1.0)  # the projection's direction towards the viewer
FACES = "UFRBLD"
NORMAL = {"U": (0, 0, -1), "D": (0, 0, 1), "F": (0, 1, 0), "B": (0, -1, 0), "R": (1, 0, 0), "L": (-1, 0, 0)}


def project(p):
    a, b, c = p
    return (375.0 * (a - b), 200.0 * (a + b) + 400.0 * c)


def absolute(q):
    return (q[0] + ORIGIN[0], q[1] + ORIGIN[1])


def dot(u, v):
    return sum(x * y for x, y in zip(u, v))


def sticker_box(face, cell):
    """The sticker's square as four 3-D corners in order round it."""
    i = cell - 1
    if face in "UD":
        r, col = divmod(i, 4)
        a0 = col if face == "U" else 3 - col
        c = 0 if face == "U" else 4
        return [(a0, r, c), (a0 + 1, r, c), (a0 + 1, r + 1, c), (a0, r + 1, c)]
    g, k = divmod(i, 4)  # column from the right-hand edge seen from outside, row from the top
    if face == "F":
        a0 = 3 - g
        return [(a0, 4, k), (a0 + 1, 4, k), (a0 + 1, 4, k + 1), (a0, 4, k + 1)]
    if face == "R":
        return [(4, g, k), (4, g + 1, k), (4, g + 1, k + 1), (4, g, k + 1)]
    if face == "B":
        return [(g, 0, k), (g + 1, 0, k), (g + 1, 0, k + 1), (g, 0, k + 1)]
    b0 = 3 - g  # L
    return [(0, b0, k), (0, b0 + 1, k), (0, b0 + 1, k + 1), (0, b0, k + 1)]


def centre(pts):
    n = len(pts)
    return tuple(sum(p[j] for p in pts) / n for j in range(len(pts[0])))


AXIS = {"a": 0, "b": 1, "c": 2}


def rotate(p, axis, angle):
    """Right-handed rotation by `angle` radians about +axis through the cube's centre."""
    i = AXIS[axis]
    j, k = (i + 1) % 3, (i + 2) % 3
    q = [p[0] - 2.0, p[1] - 2.0, p[2] - 2.0]
    cj, ck = q[j], q[k]
    cs, sn = math.cos(angle), math.sin(angle)
    q[j] = cj * cs - ck * sn
    q[k] = cj * sn + ck * cs
    return (q[0] + 2.0, q[1] + 2.0, q[2] + 2.0)


def rotate_vec(v, axis, angle):
    p = rotate((v[0] + 2.0, v[1] + 2.0, v[2] + 2.0), axis, angle)
    return (p[0] - 2.0, p[1] - 2.0, p[2] - 2.0)


# The turning part of every animated layer: axis, range of layers along it, and the
# sign that makes a positive angle the "+" turn (clockwise seen from the named face).
TURNS = {
    "R": ("a", 3, 4, -1), "r": ("a", 2, 3, -1), "rw": ("a", 1, 3, -1), "Rw": ("a", 2, 4, -1), "Z": ("a", 0, 4, -1),
    "L": ("a", 0, 1, +1), "l": ("a", 1, 2, +1), "Lw": ("a", 0, 2, +1),
    "F": ("b", 3, 4, -1), "f": ("b", 2, 3, -1), "fw": ("b", 1, 3, -1), "Fw": ("b", 2, 4, -1), "Y": ("b", 0, 4, -1),
    "B": ("b", 0, 1, +1), "b": ("b", 1, 2, +1), "Bw": ("b", 0, 2, +1),
    "U": ("c", 0, 1, +1), "u": ("c", 1, 2, +1), "uw": ("c", 1, 3, +1), "Uw": ("c", 0, 2, +1), "X": ("c", 0, 4, +1),
    "D": ("c", 3, 4, -1), "d": ("c", 2, 3, -1), "Dw": ("c", 2, 4, -1),
}


def stickers_of(lo, hi, axis):
    i = AXIS[axis]
    out = []
    for f in FACES:
        for cell in range(1, 17):
            x = centre(sticker_box(f, cell))[i]
            if lo < x < hi:
                out.append((f, cell))
    return out


def quarter_turn(name, sign):
    """The permutation of a quarter turn: maps each moving sticker to where it lands."""
    axis, lo, hi, s = TURNS[name]
    where = {}
    for f in FACES:
        for cell in range(1, 17):
            where[tuple(round(v, 6) for v in centre(sticker_box(f, cell)))] = (f, cell)
    out = {}
    for st in stickers_of(lo, hi, axis):
        p = rotate(centre(sticker_box(*st)), axis, s * sign * math.pi / 2)
        out[st] = where[tuple(round(v, 6) for v in p)]
    return out


# Mirror about the vertical plane through the U-B-L corner: x -> -x in line coordinates.
MIRROR_FACE = {"U": "U", "D": "D", "F": "R", "R": "F", "B": "L", "L": "B"}


def mirror_cell(face, cell):
    i = cell - 1
    if face == "U":
        r, c = divmod(i, 4)
        return "U", 1 + 4 * c + r
    if face == "D":
        r, c = divmod(i, 4)
        return "D", 1 + 4 * (3 - c) + (3 - r)
    g, k = divmod(i, 4)
    return MIRROR_FACE[face], 1 + k + 4 * (3 - g)


STATIC_RULES = {  # x = ax + bx*i + cx*a, y = ay + by*i + cy*a with a = (i - 1) div 4
    "U": (5025, 375, -1875, 2200, 200, -600), "R": (6710, 0, -375, 2900, 400, -1400),
    "F": (5210, 0, -375, 3500, 400, -1800), "D": (6900, -375, 1125, 6900, -200, 1000),
    "B": (7590, 0, 375, 1200, 400, -1400), "L": (2090, 0, 375, 1800, 400, -1800),
}


def static_anchor(face, cell):
    ax, bx, cx, ay, by, cy = STATIC_RULES[face]
    a = (cell - 1) // 4
    return (ax + bx * cell + cx * a, ay + by * cell + cy * a)
