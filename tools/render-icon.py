#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Draws the program's icon, one design at every size: a lottery ticket on a blue tile, its marks
red on the left half and mirrored in teal on the right (a wheel and its inverted wheel).

Writes src/app/icons/matriz.xpm (the 32 × 32 window icon, a few indexed colours) and, in
packaging/icons/, the SVG and the PNGs of the hicolor theme. Run it after changing the design.

The wheels window (Fechamentos) has a sibling icon: the same tile with a stack of tickets, the
front one marked in red.
"""
import os

from png import write_png

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
APP_ID = "br.com.talvora.MatrizInvertida"

TILE, CARD, CELL = (0x1F, 0x4F, 0xA8), (0xFF, 0xFF, 0xFF), (0xC9, 0xD3, 0xE6)
RED, TEAL = (0xE0, 0x26, 0x2B), (0x00, 0x80, 0x80)
MARKED = {(0, 0), (1, 1), (2, 0), (3, 1), (0, 2), (2, 3)}  # (row, column) on the left half
RADIUS = 5.5


def cells():
    """Each cell as (left, top, colour) in the 32-unit design."""
    for row in range(4):
        for col in range(4):
            if col < 2:
                colour = RED if (row, col) in MARKED else CELL
            else:
                colour = TEAL if (row, 3 - col) in MARKED else CELL
            yield 7 + 5 * col, 7 + 5 * row, colour


def colour_at(u, v):
    """The design's colour at a point, or None outside the tile."""
    cx, cy = min(max(u, RADIUS), 32 - RADIUS), min(max(v, RADIUS), 32 - RADIUS)
    if (u - cx) ** 2 + (v - cy) ** 2 > RADIUS ** 2:
        return None
    if not (5 <= u < 27 and 5 <= v < 27):
        return TILE
    for left, top, colour in cells():
        if left <= u < left + 4 and top <= v < top + 4:
            return colour
    if 16 <= u < 17 and 6 <= v < 26 and int(v) % 2 == 0:
        return TILE  # the dashed line between the wheel and its mirror
    return CARD


# The stack of tickets: the back card, the front card and its 3 × 3 cells, in the 32-unit design.
BACK, FRONT = (9, 3, 28, 22), (4, 9, 23, 28)
STACK_MARKED = {(0, 0), (0, 2), (1, 1), (2, 0), (2, 1)}


def stack_cells():
    for row in range(3):
        for col in range(3):
            yield 6 + 6 * col, 11 + 6 * row, RED if (row, col) in STACK_MARKED else CELL


def stack_colour_at(u, v):
    """The wheels window's icon: the calculator's tile holding a stack of tickets."""
    if colour_at(u, v) is None:
        return None
    left, top, right, bottom = FRONT
    if left <= u < right and top <= v < bottom:
        for x, y, colour in stack_cells():
            if x <= u < x + 4 and y <= v < y + 4:
                return colour
        return CARD
    left, top, right, bottom = BACK
    if left <= u < right and top <= v < bottom:
        return CELL
    return TILE


def raster(size, samples, colour_at=colour_at):
    """RGBA rows, each pixel the average of samples × samples points."""
    rows = []
    for y in range(size):
        row = []
        for x in range(size):
            total, count = [0, 0, 0], 0
            for i in range(samples):
                for j in range(samples):
                    c = colour_at((x + (i + 0.5) / samples) * 32 / size, (y + (j + 0.5) / samples) * 32 / size)
                    if c:
                        total = [t + k for t, k in zip(total, c)]
                        count += 1
            n = samples * samples
            row.append(tuple(round(t / count) for t in total) + (round(255 * count / n),) if count else (0, 0, 0, 0))
        rows.append(row)
    return rows


def write_xpm(path, rows):
    colours = sorted({px[:3] for row in rows for px in row if px[3] >= 128})
    keys = dict(zip(colours, "abcdefghijklmnop"))
    lines = ["/* XPM */", "static const char* const matriz_icon[] = {",
             f'"{len(rows)} {len(rows)} {len(colours) + 1} 1",', '". c None",']
    lines += [f'"{k} c #{c[0]:02X}{c[1]:02X}{c[2]:02X}",' for c, k in keys.items()]
    body = ["".join(keys[px[:3]] if px[3] >= 128 else "." for px in row) for row in rows]
    lines += [f'"{line}"' + ("," if i < len(body) - 1 else "") for i, line in enumerate(body)]
    with open(path, "w") as out:
        out.write("\n".join(lines + ["};"]) + "\n")


def write_svg(path):
    def hexc(c):
        return f"#{c[0]:02X}{c[1]:02X}{c[2]:02X}"
    parts = [f'<svg xmlns="http://www.w3.org/2000/svg" width="32" height="32" viewBox="0 0 32 32">',
             f'  <rect width="32" height="32" rx="{RADIUS}" fill="{hexc(TILE)}"/>',
             f'  <rect x="5" y="5" width="22" height="22" fill="{hexc(CARD)}"/>']
    parts += [f'  <rect x="{left}" y="{top}" width="4" height="4" fill="{hexc(c)}"/>' for left, top, c in cells()]
    parts += [f'  <rect x="16" y="{y}" width="1" height="1" fill="{hexc(TILE)}"/>' for y in range(6, 26, 2)]
    parts.append("</svg>")
    with open(path, "w") as out:
        out.write("\n".join(parts) + "\n")


def write_stack_svg(path):
    def hexc(c):
        return f"#{c[0]:02X}{c[1]:02X}{c[2]:02X}"

    def rect(box, colour):
        left, top, right, bottom = box
        return f'  <rect x="{left}" y="{top}" width="{right - left}" height="{bottom - top}" fill="{hexc(colour)}"/>'
    parts = [f'<svg xmlns="http://www.w3.org/2000/svg" width="32" height="32" viewBox="0 0 32 32">',
             f'  <rect width="32" height="32" rx="{RADIUS}" fill="{hexc(TILE)}"/>',
             rect(BACK, CELL), rect(FRONT, CARD)]
    parts += [rect((x, y, x + 4, y + 4), c) for x, y, c in stack_cells()]
    parts.append("</svg>")
    with open(path, "w") as out:
        out.write("\n".join(parts) + "\n")


def main():
    write_xpm(os.path.join(ROOT, "src", "app", "icons", "matriz.xpm"), raster(32, 1))
    icons = os.path.join(ROOT, "packaging", "icons")
    os.makedirs(icons, exist_ok=True)
    write_svg(os.path.join(icons, f"{APP_ID}.svg"))
    sizes = (16, 22, 24, 32, 48, 64, 128, 256)
    for size in sizes:
        write_png(os.path.join(icons, f"{APP_ID}-{size}.png"), raster(size, 1 if size == 32 else 4))
    write_stack_svg(os.path.join(icons, f"{APP_ID}.Fechamentos.svg"))
    for size in sizes:
        write_png(os.path.join(icons, f"{APP_ID}.Fechamentos-{size}.png"),
                  raster(size, 1 if size == 32 else 4, stack_colour_at))


if __name__ == "__main__":
    main()
