"""A small SVG writer for the line drawings: boxes, texts, lines and arrows,
limited to what Qt's SVG renderer draws (no markers, no filters)."""
import math
from xml.sax.saxutils import escape

SANS = "Liberation Sans"
SERIF = "Liberation Serif"


class Svg:
    def __init__(self, width, height, background=None):
        self.w, self.h = width, height
        self.parts = []
        self.defs = []
        if background:
            self.rect(0, 0, width, height, fill=background, stroke="none")

    def raw(self, s):
        self.parts.append(s)

    def rect(self, x, y, w, h, fill="white", stroke="black", sw=1, rx=0, dash=None, opacity=None):
        extra = f' rx="{rx}"' if rx else ""
        if dash:
            extra += f' stroke-dasharray="{dash}"'
        if opacity is not None:
            extra += f' fill-opacity="{opacity}"'
        self.raw(f'<rect x="{x}" y="{y}" width="{w}" height="{h}" fill="{fill}" '
                 f'stroke="{stroke}" stroke-width="{sw}"{extra}/>')

    def line(self, x1, y1, x2, y2, stroke="black", sw=1, dash=None):
        extra = f' stroke-dasharray="{dash}"' if dash else ""
        self.raw(f'<line x1="{x1}" y1="{y1}" x2="{x2}" y2="{y2}" stroke="{stroke}" '
                 f'stroke-width="{sw}"{extra}/>')

    def polyline(self, pts, stroke="black", sw=1, fill="none", dash=None):
        extra = f' stroke-dasharray="{dash}"' if dash else ""
        p = " ".join(f"{x},{y}" for x, y in pts)
        self.raw(f'<polyline points="{p}" fill="{fill}" stroke="{stroke}" stroke-width="{sw}"{extra}/>')

    def polygon(self, pts, fill="black", stroke="none", sw=1):
        p = " ".join(f"{x:.1f},{y:.1f}" for x, y in pts)
        self.raw(f'<polygon points="{p}" fill="{fill}" stroke="{stroke}" stroke-width="{sw}"/>')

    def ellipse(self, cx, cy, rx, ry, fill="white", stroke="black", sw=1):
        self.raw(f'<ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}" fill="{fill}" '
                 f'stroke="{stroke}" stroke-width="{sw}"/>')

    def path(self, d, fill="none", stroke="black", sw=1):
        self.raw(f'<path d="{d}" fill="{fill}" stroke="{stroke}" stroke-width="{sw}"/>')

    def head(self, x, y, angle, size=8, fill="black"):
        """A filled arrow head with its tip at (x, y) pointing along angle."""
        a = math.radians(angle)
        bx, by = x - size * math.cos(a), y - size * math.sin(a)
        px, py = -math.sin(a) * size * 0.45, math.cos(a) * size * 0.45
        self.polygon([(x, y), (bx + px, by + py), (bx - px, by - py)], fill=fill)

    def arrow(self, x1, y1, x2, y2, stroke="black", sw=1.5, size=9, both=False, dash=None):
        ang = math.degrees(math.atan2(y2 - y1, x2 - x1))
        a = math.radians(ang)
        self.line(x1 + (size * 0.8 * math.cos(a) if both else 0),
                  y1 + (size * 0.8 * math.sin(a) if both else 0),
                  x2 - size * 0.8 * math.cos(a), y2 - size * 0.8 * math.sin(a),
                  stroke=stroke, sw=sw, dash=dash)
        self.head(x2, y2, ang, size, fill=stroke)
        if both:
            self.head(x1, y1, ang + 180, size, fill=stroke)

    def text(self, x, y, s, size=13, anchor="start", weight="normal", fill="black",
             family=SANS, style="normal", leading=None, rotate=None):
        """Text with its first baseline at y; '\n' starts a new line."""
        lines = s.split("\n")
        leading = leading or round(size * 1.2)
        tr = f' transform="rotate({rotate} {x} {y})"' if rotate is not None else ""
        for i, ln in enumerate(lines):
            self.raw(f'<text x="{x}" y="{y + i * leading}" font-family="{family}" '
                     f'font-size="{size}" font-weight="{weight}" font-style="{style}" '
                     f'text-anchor="{anchor}" fill="{fill}"{tr}>{escape(ln)}</text>')

    def ctext(self, x, y, w, h, s, size=13, weight="normal", fill="black", family=SANS, leading=None):
        """Text centred in a box, line by line."""
        lines = s.split("\n")
        leading = leading or round(size * 1.2)
        total = leading * (len(lines) - 1)
        base = y + h / 2 - total / 2 + size * 0.35
        self.text(x + w / 2, base, s, size=size, anchor="middle", weight=weight, fill=fill,
                  family=family, leading=leading)

    def box(self, x, y, w, h, label="", fill="white", size=13, weight="normal", rx=0, sw=1,
            stroke="black", color="black", dash=None):
        self.rect(x, y, w, h, fill=fill, stroke=stroke, sw=sw, rx=rx, dash=dash)
        if label:
            self.ctext(x, y, w, h, label, size=size, weight=weight, fill=color)

    def gradient(self, gid, stops, radial=False, **attrs):
        a = " ".join(f'{k}="{v}"' for k, v in attrs.items())
        st = "".join(f'<stop offset="{o}" stop-color="{c}"/>' for o, c in stops)
        tag = "radialGradient" if radial else "linearGradient"
        self.defs.append(f'<{tag} id="{gid}" {a}>{st}</{tag}>')

    def save(self, path):
        with open(path, "w", encoding="utf-8") as f:
            f.write('<?xml version="1.0" encoding="UTF-8"?>\n')
            f.write(f'<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" '
                    f'width="{self.w}" height="{self.h}" viewBox="0 0 {self.w} {self.h}">\n')
            if self.defs:
                f.write("<defs>" + "".join(self.defs) + "</defs>\n")
            f.write("\n".join(self.parts))
            f.write("\n</svg>\n")
