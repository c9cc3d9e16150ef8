#!/usr/bin/env python3
"""Writes the program's icon: the 4x4x4 cube as the window draws it (the same oblique view,
white U on top, red F at the front left, blue R at the front right, black lines).

    python3 tools/icon/make_icon.py > share/icons/hicolor/scalable/apps/org.vorlix444.vorlix444.svg
    bash tools/icon/render_png.sh      # the PNG sizes, with rsvg-convert

The point (a, b, c), in sticker widths from the corner where U, B and L meet (a towards R,
b towards F, c down towards D), lies at a*(375, 200) + b*(-375, 200) + c*(0, 400) twips.
"""

SIZE = 256
MARGIN = 10
WHITE, RED, BLUE = "#ffffff", "#e00000", "#0000ff"


def twips(a, b, c):
    return (375 * (a - b), 200 * (a + b) + 400 * c)


# The cube spans x from -1500 to 1500 and y from 0 to 3200 twips.
SCALE = (SIZE - 2 * MARGIN) / 3200.0
X0 = SIZE / 2.0
Y0 = MARGIN


def point(a, b, c):
    x, y = twips(a, b, c)
    return f"{X0 + x * SCALE:.2f},{Y0 + y * SCALE:.2f}"


def sticker(corner, du, dv):
    """The four corners of one sticker: corner, corner + du, corner + du + dv, corner + dv."""
    (a, b, c) = corner
    pts = [corner,
           (a + du[0], b + du[1], c + du[2]),
           (a + du[0] + dv[0], b + du[1] + dv[1], c + du[2] + dv[2]),
           (a + dv[0], b + dv[1], c + dv[2])]
    return " ".join(point(*p) for p in pts)


def face(colour, origin, du, dv):
    out = []
    for i in range(4):
        for j in range(4):
            corner = tuple(origin[k] + i * du[k] + j * dv[k] for k in range(3))
            out.append(f'    <polygon points="{sticker(corner, du, dv)}"/>')
    return f'  <g fill="{colour}">\n' + "\n".join(out) + "\n  </g>"


def main():
    outline = " ".join(point(*p) for p in
                       [(0, 0, 0), (4, 0, 0), (4, 0, 4), (4, 4, 4), (0, 4, 4), (0, 4, 0)])
    print('<?xml version="1.0" encoding="UTF-8"?>')
    print(f'<svg xmlns="http://www.w3.org/2000/svg" width="{SIZE}" height="{SIZE}" '
          f'viewBox="0 0 {SIZE} {SIZE}">')
    print('  <title>VORLIX444</title>')
    print('  <g stroke="#000000" stroke-width="3" stroke-linejoin="round">')
    print(face(WHITE, (0, 0, 0), (1, 0, 0), (0, 1, 0)))     # U: a and b, c = 0
    print(face(RED, (0, 4, 0), (1, 0, 0), (0, 0, 1)))       # F: a and c, b = 4
    print(face(BLUE, (4, 4, 0), (0, -1, 0), (0, 0, 1)))     # R: b and c, a = 4
    print('  </g>')
    print(f'  <polygon points="{outline}" fill="none" stroke="#000000" stroke-width="6" '
          f'stroke-linejoin="round"/>')
    # The three edges that meet at the front corner, drawn as strong as the outline.
    edges = f"{point(0, 4, 0)} {point(4, 4, 0)} {point(4, 0, 0)} M{point(4, 4, 0)} {point(4, 4, 4)}"
    print(f'  <path d="M{edges}" fill="none" stroke="#000000" stroke-width="4"/>')
    print('</svg>')


if __name__ == "__main__":
    main()
