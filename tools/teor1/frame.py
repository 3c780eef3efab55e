"""Pictures of the theory windows' frame: page-step arrows, the "Назад"
ball, the clock face, the command buttons' two-state glyphs and the tiled
backgrounds."""
import math

from png import colorize, fractal, marble, write_png
from svg import Svg


def oval_arrow(path, pointing_right):
    s = Svg(81, 52)
    s.gradient("g", [("0", "#f4f4f4"), ("0.55", "#b8b8b8"), ("1", "#6c6c6c")], radial=True,
               cx="0.4", cy="0.35", r="0.75")
    s.ellipse(40.5, 26, 39.5, 25, fill="url(#g)", stroke="#505050", sw=1)
    # A bold arrow: shaft and head in one outline.
    pts = [(18, 21), (44, 21), (44, 12), (63, 26), (44, 40), (44, 31), (18, 31)]
    if not pointing_right:
        pts = [(81 - x, y) for x, y in pts]
    s.polygon(pts, fill="black")
    s.save(path)


def ball(path):
    s = Svg(81, 73)
    s.gradient("g", [("0", "#ffffff"), ("0.35", "#d0d0d0"), ("0.8", "#8a8a8a"), ("1", "#5a5a5a")],
               radial=True, cx="0.38", cy="0.32", r="0.72")
    s.ellipse(40.5, 36.5, 39.5, 35.5, fill="url(#g)", stroke="#4a4a4a", sw=1)
    s.save(path)


def clock(path):
    s = Svg(16, 16)
    s.ellipse(8, 8, 7, 7, fill="#fffff0", stroke="#000080", sw=1.2)
    for i in range(12):
        a = math.radians(i * 30)
        r1 = 5.2 if i % 3 else 4.4
        s.line(8 + r1 * math.sin(a), 8 - r1 * math.cos(a), 8 + 6 * math.sin(a), 8 - 6 * math.cos(a),
               stroke="#000080", sw=0.7)
    s.line(8, 8, 8, 3.6, stroke="black", sw=1.2)
    s.line(8, 8, 11, 9.6, stroke="black", sw=1.2)
    s.save(path)


def glyph_questions(path, on):
    s = Svg(32, 32)
    paper, ink = ("#fffbe8", "#800000") if on else ("#e8e8e8", "#606060")
    s.rect(6, 2.5, 20, 27, fill=paper, stroke=ink, sw=1.2)
    for y in (9, 14, 19, 24):
        s.rect(9, y - 2.5, 3, 3, fill="white", stroke=ink, sw=0.8)
        s.line(14, y - 1, 23, y - 1, stroke=ink, sw=1)
    if on:
        s.polyline([(9.3, 12.5), (10.6, 14), (12.6, 10.6)], stroke="#008000", sw=1.4)
    s.save(path)


def glyph_exit(path, on):
    s = Svg(32, 32)
    door, arrow = ("#c08040", "#ff0000") if on else ("#a0a0a0", "#707070")
    s.rect(4, 3, 15, 26, fill="#f0f0f0", stroke="#404040", sw=1)
    s.polygon([(4, 3), (14, 6), (14, 31), (4, 29)], fill=door, stroke="#404040", sw=1)
    s.ellipse(11.5, 17, 1, 1, fill="black", stroke="none")
    s.polygon([(17, 13), (24, 13), (24, 9), (30, 16), (24, 23), (24, 19), (17, 19)], fill=arrow)
    s.save(path)


def glyph_help(path, on):
    s = Svg(32, 32)
    ring, band = ("#ffffff", "#ff2020") if on else ("#e0e0e0", "#909090")
    s.ellipse(16, 16, 13, 13, fill=ring, stroke="#404040", sw=1)
    for a in (45, 135, 225, 315):
        r = math.radians(a)
        s.line(16 + 7 * math.cos(r), 16 + 7 * math.sin(r), 16 + 13 * math.cos(r),
               16 + 13 * math.sin(r), stroke=band, sw=6)
    s.ellipse(16, 16, 7, 7, fill="#c0c0c0" if not on else "#80c0ff", stroke="#404040", sw=1)
    s.text(16, 20.5, "?", size=12, anchor="middle", weight="bold", fill="#000080" if on else "#505050")
    s.save(path)


def glyph_example(path, on):
    s = Svg(32, 32)
    paper, ink = ("#ffffff", "#000080") if on else ("#e8e8e8", "#606060")
    s.rect(3, 5, 26, 22, fill=paper, stroke=ink, sw=1.2)
    s.text(16, 14.5, "85 01", size=7.5, anchor="middle", weight="bold", fill=ink)
    s.text(16, 23.5, "0A 03", size=7.5, anchor="middle", weight="bold",
           fill="#c00000" if on else ink)
    s.save(path)


def tiles(out):
    write_png(f"{out}/tile_main.png", 128, 128,
              colorize(fractal(128, 11), (214, 206, 184), (250, 246, 232)))
    write_png(f"{out}/tile_detail.png", 128, 128,
              colorize(marble(128, 23, 2.0), (200, 212, 222), (244, 248, 252)))
    write_png(f"{out}/tile_field.png", 128, 128,
              colorize(marble(128, 37, 3.0), (236, 236, 226), (255, 255, 250)))
    write_png(f"{out}/help_tile.png", 128, 128,
              colorize(marble(128, 41, 3.0), (16, 36, 52), (52, 84, 104)))


def make(out):
    oval_arrow(f"{out}/arrow_next.svg", True)
    oval_arrow(f"{out}/arrow_prev.svg", False)
    ball(f"{out}/ball.svg")
    clock(f"{out}/clock.svg")
    for name, fn in (("cmd_questions", glyph_questions), ("cmd_exit", glyph_exit),
                     ("cmd_help", glyph_help), ("cmd_example", glyph_example)):
        fn(f"{out}/{name}.svg", False)
        fn(f"{out}/{name}_on.svg", True)
    tiles(out)
