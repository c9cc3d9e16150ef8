"""Checks the geometry against the model: sticker centres against the static anchors,
quarter turns against the command-line tool's turns, and the mirror's cell map."""
import subprocess, sys
from geometry import *

cli = sys.argv[1]
for f in FACES:
    for cell in range(1, 17):
        p = absolute(project(centre(sticker_box(f, cell))))
        if f in "UFR":
            s = static_anchor(f, cell)
            assert abs(p[0] - s[0]) <= 2.5 and abs(p[1] - s[1]) <= 2.5, (f, cell, p, s)
        m = mirror_cell(f, cell)
        pm = absolute(project(centre(sticker_box(*m))))
        assert abs(pm[0] - (10800 - p[0])) < 1e-6 and abs(pm[1] - p[1]) < 1e-6, (f, cell, m)
LETTER = dict(zip(FACES, "WRBOGY"))
for name in TURNS:
    for sign, d in ((1, "+"), (-1, "-")):
        perm = quarter_turn(name, sign)
        cube = {(f, c): LETTER[f] for f in FACES for c in range(1, 17)}
        # distinguish stickers: mark cell numbers by position in a string compare per face
        out = subprocess.run([cli, "apply", name + d], capture_output=True, text=True).stdout.split("\n")
        got = {l[0]: l[3:] for l in out[:6]}
        new = dict(cube)
        for src, dst in perm.items():
            new[dst] = cube[src]
        for f in FACES:
            want = "".join(new[(f, c)] for c in range(1, 17))
            assert got[f] == want, (name + d, f, got[f], want)
print("geometry ok")
