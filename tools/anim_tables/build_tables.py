"""Writes the frame tables of every animated member into src/animation/frames_*.cpp.

    /usr/bin/python3 tools/anim_tables/build_tables.py      (needs python3-shapely)

The reference members R, l, r and X come from their fixed numbers (reference.py); F, b, f,
Fw and Bw are mirror images; the others are proposed from the exact projection of their
turning part (generate.py). The C++ proof test checks every table on the real drawing.
"""
import os
import sys

from shapely.geometry import LineString, Point
from shapely.ops import polygonize, unary_union

import members as mb
from generate import clearance, generated
from geometry import absolute
import reference as ref

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))

# Cut points given with the slices and pairs: cells set once, and cells per picture.
GIVEN_CUTS = {
    "d": ({3: (4000, 4200), 4: (5400, 4900), 5: (6800, 4200)},
          [{1: (4300, 4100), 2: (5950, 4450)}, {1: (4500, 4250), 2: (6300, 4250)}, {1: (6500, 4100), 2: (4850, 4450)}]),
    "u": ({1: (4000, 3800), 2: (5400, 4500), 3: (6800, 3800)},
          [{4: (4800, 4050), 5: (6600, 3650)}, {4: (4450, 3850), 5: (6350, 3850)}, {4: (6000, 4050), 5: (4200, 3650)}]),
    "uw": ({1: (4000, 4200), 2: (5400, 4900), 3: (6800, 4200)},
           [{4: (4800, 4050), 5: (6600, 3650)}, {4: (4450, 3850), 5: (6350, 3850)}, {4: (6000, 4050), 5: (4200, 3650)}]),
    "rw": ({1: (4350, 3250), 2: (4350, 4700), 3: (5740, 2500)},
           [{4: (5400, 3300), 5: (4950, 4800)}, {4: (5750, 3100), 5: (4900, 4500)}, {4: (6100, 2900), 5: (4900, 4100)}]),
    "fw": ({1: (5080, 2480), 2: (6450, 3250), 3: (6450, 4720)},
           [{4: (4700, 2900), 5: (5850, 4100)}, {4: (5050, 3050), 5: (5900, 4500)}, {4: (5400, 3300), 5: (5850, 4800)}]),
    "f": ({1: (4690, 2675), 2: (6050, 3450), 3: (6100, 4900)},
          [{4: (4700, 2900), 5: (5850, 4100)}, {4: (5050, 3050), 5: (5900, 4500)}, {4: (5400, 3300), 5: (5850, 4800)}]),
}


def given(name):
    fixed, per = GIVEN_CUTS[name]
    return [{**fixed, **per[k]} for k in range(3)], tuple(fixed)


def regions(m, k):
    """The closed regions that the lines of picture k + 1 make (relative coordinates)."""
    segs = []
    for chunk in m.chunks[k]:
        for line in chunk:
            segs += [LineString([line[i], line[i + 1]]) for i in range(len(line) - 1)]
    return list(polygonize(unary_union(segs)))


def adopt_given_cuts(m, name):
    """Puts the given cut points in place of a mirror's own: each given point takes the
    place of the mirror's nearest point when both lie well inside the same gap (in every
    picture for the cells set once); otherwise the mirror's point stays, and a note says so."""
    pts, fixed = given(name)
    regs = [regions(m, k) for k in range(3)]
    own = [m.cuts[k] + m.fixed_cuts for k in range(3)]

    def fits(k, p, q):
        rel, qrel = (p[0] - 5400, p[1] - 2200), (q[0] - 5400, q[1] - 2200)
        return any(g.contains(Point(qrel)) and clearance(g, rel) >= 20 for g in regs[k])

    new = [[], [], []]
    for cell in sorted(pts[0]):
        pics = range(3) if cell in fixed else None
        for k in (pics or range(3)):
            p = pts[k][cell]
            q = min(own[k], key=lambda c: (c[1] - p[0]) ** 2 + (c[2] - p[1]) ** 2)[1:]
            ok = all(fits(j, p, min(own[j], key=lambda c: (c[1] - p[0]) ** 2 + (c[2] - p[1]) ** 2)[1:])
                     for j in (pics or [k]))
            note = (f"cut cell {cell} at {tuple(q)}, not {tuple(p)}, which lies on a gap's edge"
                    + ("" if pics else f" in picture {k + 1}"))
            if not ok and tuple(q) != tuple(p) and note not in m.notes:
                m.notes.append(note)
            new[k].append((cell,) + (p if ok else q))
    m.fixed_cuts = [c for c in new[0] if c[0] in fixed]
    for k in range(3):
        m.cuts[k] = [c for c in new[k] if c[0] not in fixed]


def rotation_from_lines(name, const, title, pictures):
    m = mb.Member(name, const, title, 0)
    for k in range(3):
        m.chunks[k] = [pictures[k]]
    mb.rotation_anchors(m, name)
    return m


def build():
    warnings = []

    def gen(name, const, title, cells, cuts=None):
        if cuts:
            pts, fixed = given(cuts)
            m = generated(name, const, title, cells, pts, fixed)
        else:
            m = generated(name, const, title, cells)
        warnings.extend(f"{name}: {w}" for w in m.warnings)
        return m

    R = mb.outer_r()
    L = gen("L", "kOuterL", "the outer layer L", 2)
    outer = [R, mb.mirror(R, "F", "kOuterF", "the outer layer F, the mirror image of R"),
             gen("U", "kOuterU", "the outer layer U", 3), L,
             mb.mirror(L, "B", "kOuterB", "the outer layer B, the mirror image of L"),
             gen("D", "kOuterD", "the outer layer D", 2)]
    l = mb.slice_l()
    hidden = [l, mb.mirror(l, "b", "kSliceB", "the inner slice b, the mirror image of l"),
              gen("d", "kSliceD", "the inner slice d", 5, "d")]
    r = mb.slice_r()
    f = mb.mirror(r, "f", "kSliceF", "the inner slice f, the mirror image of r")
    adopt_given_cuts(f, "f")
    rw = gen("rw", "kPairRw", "the middle pair rw (both inner slices turned like r)", 5, "rw")
    fw = mb.mirror(rw, "fw", "kPairFw", "the middle pair fw, the mirror image of rw")
    adopt_given_cuts(fw, "fw")
    visible = [r, f, gen("u", "kSliceU", "the inner slice u", 5, "u"), rw, fw,
               gen("uw", "kPairUw", "the middle pair uw (both inner slices turned like u)", 5, "uw")]
    Ygen = gen("Y", "kRotationY", "", 0)
    ylines = [Ygen.chunks[k][0] for k in range(3)]
    zlines = [[[(-x, y) for x, y in line] for line in ylines[2 - k]] for k in range(3)]
    rotations = [mb.rotation_x(),
                 rotation_from_lines("Y", "kRotationY", "the whole-cube rotation Y (turning like F)", ylines),
                 rotation_from_lines("Z", "kRotationZ", "the whole-cube rotation Z (turning like R); its pictures "
                                     "are those of Y mirrored", zlines)]
    Rw = gen("Rw", "kDoubleRw", "the double layer Rw (R and r together)", 3)
    Lw = gen("Lw", "kDoubleLw", "the double layer Lw (L and l together)", 2)
    double = [Rw, mb.mirror(Rw, "Fw", "kDoubleFw", "the double layer Fw, the mirror image of Rw"),
              gen("Uw", "kDoubleUw", "the double layer Uw (U and u together)", 3), Lw,
              mb.mirror(Lw, "Bw", "kDoubleBw", "the double layer Bw, the mirror image of Lw"),
              gen("Dw", "kDoubleDw", "the double layer Dw (D and d together)", 2)]
    out = os.path.join(ROOT, "src", "animation")
    mb.write_file(os.path.join(out, "frames_outer.cpp"), "Pictures of the outer layers R, F, U, L, B and D.", outer)
    mb.write_file(os.path.join(out, "frames_hidden_slice.cpp"),
                  "Pictures of the inner slices next to the hidden faces: l, b and d.", hidden)
    mb.write_file(os.path.join(out, "frames_visible_slice.cpp"),
                  "Pictures of the inner slices next to the visible faces, r, f and u, and the middle pairs.", visible)
    mb.write_file(os.path.join(out, "frames_rotation.cpp"), "Pictures of the whole-cube rotations X, Y and Z.",
                  rotations)
    mb.write_file(os.path.join(out, "frames_double.cpp"),
                  "Pictures of the double layers Rw, Fw, Uw, Lw, Bw and Dw: the outer layer and its slice as one.",
                  double)
    for m in outer + hidden + visible + rotations + double:
        for n in m.notes:
            warnings.append(f"{m.name}: {n}")
    return warnings


if __name__ == "__main__":
    for w in build():
        print(w)
