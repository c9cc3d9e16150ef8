"""The animated members as plain data, the reference members built from their numbers,
the mirror that makes one member from another, and the C++ writer."""
from geometry import MIRROR_FACE, mirror_cell, static_anchor
import reference as ref


class Member:
    def __init__(self, name, const, title, cut_cells):
        self.name, self.const, self.title, self.cut_cells = name, const, title, cut_cells
        self.chunks = [[], [], []]   # per picture: list of chunks; a chunk is a list of polylines
        self.cuts = [[], [], []]     # per picture: (cell, x, y)
        self.plus = [[], [], []]     # per "+" frame: (face, cell, x, y) in fill order
        self.minus = [[], [], []]    # per "-" frame
        self.fixed_cuts = []
        self.notes = []              # comment lines for the C++ table


def fills(order, anchors):
    """(face, cell) in fill order -> entries with the frame's anchors (static where unset)."""
    return [(f, c) + tuple(anchors.get((f, c), static_anchor(f, c))) for f, c in order]


def grid(origin, s1, s2, idx1, idx2):
    return (origin[0] + idx1 * s1[0] + idx2 * s2[0], origin[1] + idx1 * s1[1] + idx2 * s2[1])


# ---------------------------------------------------------------- outer layer R
R_GRIDS = {  # frame -> R origin, row step, column step, F 1-4, U 4..16, arriving strip
    ("+", 1): ((6900, 3550), (-120, 435), (-350, 35), ((5450, 3600), (-120, 435)), ((6720, 3220), (-350, 35)), None),
    ("+", 2): ((6920, 3800), (-255, 420), (-265, -140), ((5850, 3200), (-255, 420)), None, None),
    ("+", 3): ((6850, 4150), (-350, 335), (-145, -295), ((6150, 3000), (-340, 335)), None, ("D", (5450, 5220), (-145, -295))),
    ("-", 1): ((6450, 3250), (145, 295), (-340, 335), ((5100, 4350), (145, 295)), ((6150, 3000), (-340, 335)), None),
    ("-", 2): ((6150, 3350), (265, 140), (-255, 420), None, ((5850, 3200), (-255, 420)), None),
    ("-", 3): ((5850, 3650), (350, -35), (-120, 435), None, ((5450, 3550), (-120, 435)), ("B", (5700, 3320), (350, -35))),
}
R_CUTS = [[(6400, 3000), (5125, 3700), (5060, 5150)], [(6400, 3050), (5150, 3700), (5150, 5000)],
          [(6480, 2880), (5150, 3650), (5100, 5000)]]


def outer_r():
    m = Member("R", "kOuterR", "the outer layer R", 3)
    common = [[(375 * a, 200 * a), (375 * a - 1500, 200 * a + 800), (375 * a - 1500, 200 * a + 2400)] for a in range(3)]
    common.append([(0, 0), (1125, 600)])
    for k in range(3):
        m.chunks[k] = [common, ref.R_LINES[k]]
        m.cuts[k] = [(n + 1,) + p for n, p in enumerate(R_CUTS[k])]
    for sign in "+-":
        for frame in (1, 2, 3):
            origin, row, col, fstrip, ustrip, arriving = R_GRIDS[(sign, frame)]
            a = {}
            for i in range(1, 17):
                g, k = divmod(i - 1, 4)
                a[("R", i)] = grid(origin, row, col, k, g)
            for j in range(4):
                if fstrip:
                    a[("F", 1 + j)] = grid(fstrip[0], fstrip[1], (0, 0), j, 0)
                if ustrip:
                    a[("U", 4 + 4 * j)] = grid(ustrip[0], ustrip[1], (0, 0), j, 0)
                if arriving:
                    cell = 1 + 4 * j if arriving[0] == "D" else 13 + j
                    a[(arriving[0], cell)] = grid(arriving[1], arriving[2], (0, 0), j, 0)
            for f, c, x, y in ref.R_MOVED[(sign, frame)]:
                a[(f, c)] = (x, y)
            order = []
            for i in range(1, 17):
                if sign == "+":
                    order += [("R", i), ("F", i)]
                    if frame == 1 or i % 4 != 0:
                        order.append(("U", i))
                elif frame == 1:
                    order += [("R", i), ("F", i), ("U", i)]
                else:
                    order += [("R", i), ("U", i)] + ([("F", i)] if i > 4 else [])
            if arriving and frame == 3:
                order += [("D", c) for c in (1, 5, 9, 13)] if sign == "+" else [("B", c) for c in (13, 14, 15, 16)]
            (m.plus if sign == "+" else m.minus)[frame - 1] = fills(order, a)
    return m


# ---------------------------------------------------------------- hidden slice l
l_CUTS = [[(5700, 2700), (4600, 4000)], [(5450, 2850), (4600, 4300)], [(5050, 3100), (4600, 4600)]]


def slice_l():
    m = Member("l", "kSliceL", "the inner slice l", 5)
    common = []
    for j in range(5):
        common.append([(750 - 375 * j, 400 + 200 * j), (1500 - 375 * j, 800 + 200 * j), (1500 - 375 * j, 2400 + 200 * j)])
        common.append([(-750, 1200 + 400 * j), (0, 1600 + 400 * j), (1500, 800 + 400 * j)])
    for a in (2, 3):
        common.append([(375 * a, 200 * a), (375 * a - 1500, 200 * a + 800), (375 * a - 1500, 200 * a + 2400)])
    common.append([(375, 200), (0, 0), (-1500, 800), (-1500, 2400), (-1125, 2600)])
    common.append([(-1500, 800), (-1125, 1000)])
    m.fixed_cuts = [(3, 5725, 2475), (4, 4325, 3250), (5, 4325, 4700)]
    for k in range(3):
        m.chunks[k] = [common, ref.l_LINES[k]]
        m.cuts[k] = [(n + 1,) + p for n, p in enumerate(l_CUTS[k])]
    R = lambda: [("R", i) for i in range(1, 17)]
    for sign in "+-":
        for frame in (1, 2, 3):
            a = {(f, c): (x, y) for f, c, x, y in ref.l_MOVED[(sign, frame)]}
            order = []
            if sign == "+" and frame == 1:
                for i in range(1, 17):
                    order += [("R", i), ("F", i), ("U", i)]
            elif sign == "+":
                for i in range(1, 17):
                    order += [("R", i), ("U", i)]
                if frame == 2:
                    order += [("F", c) for c in list(range(1, 9)) + list(range(13, 17))]
                else:
                    for j in range(1, 5):
                        order += [("F", j), ("F", 4 + j), ("F", 12 + j)]
                    order += [("B", c) for c in (5, 6, 7, 8)]
            elif frame == 1:
                for i in range(1, 17):
                    order += [("R", i), ("U", i), ("F", i)]
            else:
                for i in range(1, 17):
                    order += [("R", i), ("F", i)]
                for c in (1, 3, 4, 5, 7, 8, 9, 11, 12, 13, 15, 16):
                    order.append(("U", c))
                    if frame == 3 and c % 4 == 0:
                        order.append(("D", c - 1))
            (m.plus if sign == "+" else m.minus)[frame - 1] = fills(order, a)
    return m


# ---------------------------------------------------------------- visible slice r
# Anchors of r moved off a line that our 2-pixel drawing puts through them.
r_OFF_LINE = {("+", 1): {("U", 3): (6200, 2945)}, ("-", 3): {("B", 12): (6200, 2945)},
           ("+", 3): {("F", 7): (5120, 3510)}, ("-", 1): {("U", 11): (5120, 3510)}}
r_CUTS = [[(5400, 3300), (4950, 4800)], [(5800, 3050), (4900, 4500)], [(6100, 2900), (4900, 4100)]]


def slice_r():
    m = Member("r", "kSliceR", "the inner slice r", 5)
    first = [[(375 * a, 200 * a), (375 * a - 1500, 200 * a + 800), (375 * a - 1500, 200 * a + 2400)] for a in (0, 1, 3, 4)]
    rlayer = []
    for j in range(5):
        rlayer.append([(1125 - 375 * j, 600 + 200 * j), (1500 - 375 * j, 800 + 200 * j), (1500 - 375 * j, 2400 + 200 * j)])
        rlayer.append([(-375, 1400 + 400 * j), (0, 1600 + 400 * j), (1500, 800 + 400 * j)])
    m.fixed_cuts = [(1, 4700, 4900), (2, 4750, 3450), (3, 6100, 2700)]
    for k in range(3):
        m.chunks[k] = [first, ref.r_LINES[k][:9], rlayer, ref.r_LINES[k][9:]]
        m.cuts[k] = [(n + 4,) + p for n, p in enumerate(r_CUTS[k])]
    for sign in "+-":
        for frame in (1, 2, 3):
            a = {(f, c): (x, y) for f, c, x, y in ref.r_MOVED[(sign, frame)]}
            for (f, c), p in r_OFF_LINE.get((sign, frame), {}).items():
                m.notes.append(f"{sign} frame {frame}: {f} {c} at {p}, not {a[(f, c)]}, where a line covers it")
                a[(f, c)] = p
            order = []
            if frame == 1:
                for i in range(1, 17):
                    order += [("R", i), ("U", i), ("F", i)]
            elif sign == "+":
                for i in range(1, 17):
                    order += [("R", i), ("F", i)]
                for j in range(4):
                    if frame == 3:
                        order.append(("D", 2 + 4 * j))
                    order += [("U", 1 + 4 * j), ("U", 2 + 4 * j), ("U", 4 + 4 * j)]
            else:
                for i in range(1, 17):
                    order += [("R", i), ("U", i)]
                for j in range(1, 5):
                    if frame == 3:
                        order.append(("B", 8 + j))
                    order += [("F", j), ("F", 8 + j), ("F", 12 + j)]
            (m.plus if sign == "+" else m.minus)[frame - 1] = fills(order, a)
    return m


# ---------------------------------------------------------------- rotations
# The U grid of "Z-" frame 3 sat half a row too high, which put U 13, 14 and 15 on lines
# and left their stickers blank; its origin is the mirror image of U in "Y+" frame 3.
ROTATION_MENDS = {("Z", "-", 3, "U"): (4350, 2900)}


def rotation_anchors(m, axis):
    for sign in "+-":
        for frame in (1, 2, 3):
            pic, faces = ref.ROTATION_ANCHORS[(axis, sign, frame)]
            mended = []
            for f, origin, s1, s2 in faces:
                new = ROTATION_MENDS.get((axis, sign, frame, f))
                if new:
                    m.notes.append(f"{sign} frame {frame}: the {f} grid starts at {new}, the mirror image of the same "
                                   f"face in the opposite turn of Y; {origin} put three stickers on lines")
                mended.append((f, new or origin, s1, s2))
            faces = mended
            order = []
            for i in range(1, 17):
                for f, origin, s1, s2 in faces:
                    order.append((f, i) + grid(origin, s1, s2, (i - 1) % 4, (i - 1) // 4))
            (m.plus if sign == "+" else m.minus)[frame - 1] = order


def rotation_x():
    m = Member("X", "kRotationX", "the whole-cube rotation X", 0)
    pics = [ref.X_LINES[0], ref.X_LINES[1], [[(-x, y) for x, y in line] for line in ref.X_LINES[0]]]
    for k in range(3):
        m.chunks[k] = [pics[k]]
    rotation_anchors(m, "X")
    return m


# ---------------------------------------------------------------- mirror
def mirror_fill(e):
    f, c, x, y = e
    f2, c2 = mirror_cell(f, c)
    return (f2, c2, 10800 - x, y)


def mirror(m, name, const, title):
    """The member seen in a mirror: left and right change places, and so does the sense
    of the turn, so picture k comes from picture 4 - k and "+" from "-"."""
    out = Member(name, const, title, m.cut_cells)
    for k in range(3):
        out.chunks[k] = [[[(-x, y) for x, y in line] for line in chunk] for chunk in m.chunks[2 - k]]
        out.cuts[k] = [(c, 10800 - x, y) for c, x, y in m.cuts[2 - k]]
        out.plus[k] = [mirror_fill(e) for e in m.minus[k]]
        out.minus[k] = [mirror_fill(e) for e in m.plus[k]]
    out.fixed_cuts = [(c, 10800 - x, y) for c, x, y in m.fixed_cuts]
    return out


# ---------------------------------------------------------------- C++ writer
def cpp_lines(chunk, indent="    "):
    rows = []
    for line in chunk:
        # Sen1 reads a line starting at (99, 0) as going on from the current point.
        assert tuple(line[0]) != (99, 0), line
        rows.append(indent + ", ".join(f"{{{x}, {y}}}" for x, y in line) + ", kLineEnd,")
    return "\n".join(rows)


def cpp_fills(entries, indent="    ", per_line=5):
    items = [f"{{{f}, {c}, {x}, {y}}}" for f, c, x, y in entries]
    return "\n".join(indent + ", ".join(items[i:i + per_line]) + "," for i in range(0, len(items), per_line))


def cpp_cuts(cuts):
    return ", ".join(f"{{{c}, {x}, {y}}}" for c, x, y in cuts)


def write_member(m):
    """The member's arrays (for the unnamed namespace) and its TurnFrames definition."""
    p = m.const[1:]
    out = [f"// {m.name}: {m.title}."] + [f"// {n}" for n in m.notes]
    chunk_names = [[], [], []]
    shared = {}
    for k in range(3):
        for n, chunk in enumerate(m.chunks[k]):
            key = repr(chunk)
            if key in shared:
                chunk_names[k].append(shared[key])
                continue
            common = all(any(repr(c) == key for c in m.chunks[j]) for j in range(3))
            nm = f"k{p}Common{len(shared) + 1}" if common else f"k{p}Picture{k + 1}" + (f"Part{n + 1}" if len(m.chunks[k]) > 1 else "")
            if common:
                shared[key] = nm
            out.append(f"constexpr LinePoint {nm}[] = {{\n{cpp_lines(chunk)}\n}};")
            chunk_names[k].append(nm)
    for k in range(3):
        if m.cuts[k]:
            out.append(f"constexpr CutPoint k{p}Cuts{k + 1}[] = {{{cpp_cuts(m.cuts[k])}}};")
    if m.fixed_cuts:
        out.append(f"constexpr CutPoint k{p}FixedCuts[] = {{{cpp_cuts(m.fixed_cuts)}}};")
    for sign, frames in (("Plus", m.plus), ("Minus", m.minus)):
        for k in range(3):
            out.append(f"constexpr FillPoint k{p}{sign}{k + 1}[] = {{\n{cpp_fills(frames[k])}\n}};")
    pics = []
    for k in range(3):
        cuts = f"k{p}Cuts{k + 1}" if m.cuts[k] else "{}"
        pics.append(f"{{{{{{{', '.join(chunk_names[k])}}}}}, {cuts}}}")
    fixed = f"k{p}FixedCuts" if m.fixed_cuts else "{}"
    define = (f"constexpr TurnFrames {m.const}{{\n"
              f"    {{{{{', '.join(pics)}}}}},\n"
              f"    {{{{k{p}Plus1, k{p}Plus2, k{p}Plus3}}}},\n"
              f"    {{{{k{p}Minus1, k{p}Minus2, k{p}Minus3}}}},\n"
              f"    {fixed},\n    {m.cut_cells},\n}};")
    return "\n".join(out), define


def write_file(path, title, members):
    parts = [write_member(m) for m in members]
    text = (f"// {title}\n"
            "// Written by tools/anim_tables/build_tables.py; change the tables there and run it again.\n"
            "#include \"animation/frame_tables.h\"\n\nnamespace vx::frames {\n\nnamespace {\n\nusing enum Face;\n\n"
            + "\n\n".join(a for a, _ in parts) + "\n\n}  // namespace\n\n"
            + "\n\n".join(d for _, d in parts) + "\n\n}  // namespace vx::frames\n")
    open(path, "w").write(text)
