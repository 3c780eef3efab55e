#!/usr/bin/env python3
"""Draws the pictures of the work-1 theory pane of mtp2labs (signal-unit
formats, the status octet, the SIO, the routing label, load sharing, the
label types and the opened-out MSU) as SVG files.

Fields are drawn in the order of ITU-T Q.703/Q.704 figures: the first bit
transmitted is at the right, so a signal unit reads from right to left.

Usage: tools/mtp2labs_pane_pictures.py [output folder]
(default: pictures/mtp2labs/panes beside this script's repository)
"""
import os
import sys
from xml.sax.saxutils import escape

FONT = "Arial"
INK = "#000000"
FILL = "#FFFFFF"
SPARE = "#E4E4E4"
TITLE = "#800000"
ACCENT = "#0000A0"


class Svg:
    def __init__(self, width, height):
        self.w, self.h = width, height
        self.parts = []

    def rect(self, x, y, w, h, fill=FILL, stroke=INK, width=1):
        self.parts.append(
            f'<rect x="{x}" y="{y}" width="{w}" height="{h}" fill="{fill}" '
            f'stroke="{stroke}" stroke-width="{width}"/>')

    def line(self, x1, y1, x2, y2, stroke=INK, width=1, dash=None):
        d = f' stroke-dasharray="{dash}"' if dash else ""
        self.parts.append(
            f'<line x1="{x1}" y1="{y1}" x2="{x2}" y2="{y2}" stroke="{stroke}" '
            f'stroke-width="{width}"{d}/>')

    def poly(self, points, fill=INK):
        pts = " ".join(f"{x},{y}" for x, y in points)
        self.parts.append(f'<polygon points="{pts}" fill="{fill}" stroke="none"/>')

    def text(self, x, y, s, size=10, anchor="middle", bold=False, fill=INK, italic=False):
        weight = ' font-weight="bold"' if bold else ""
        style = ' font-style="italic"' if italic else ""
        self.parts.append(
            f'<text x="{x}" y="{y}" font-family="{FONT}" font-size="{size}" '
            f'text-anchor="{anchor}" fill="{fill}"{weight}{style}>{escape(s)}</text>')

    def arrow_left(self, x1, x2, y, stroke=INK):
        """A horizontal arrow pointing left, from x2 to its head at x1."""
        self.line(x1 + 6, y, x2, y, stroke)
        self.poly([(x1, y), (x1 + 7, y - 3), (x1 + 7, y + 3)], stroke)

    def arrow_right(self, x1, x2, y, stroke=INK):
        self.line(x1, y, x2 - 6, y, stroke)
        self.poly([(x2, y), (x2 - 7, y - 3), (x2 - 7, y + 3)], stroke)

    def arrow_down(self, x, y1, y2, stroke=INK):
        self.line(x, y1, x, y2 - 5, stroke)
        self.poly([(x, y2), (x - 3, y2 - 6), (x + 3, y2 - 6)], stroke)

    def save(self, path):
        body = "\n".join(self.parts)
        with open(path, "w", encoding="utf-8") as f:
            f.write(
                f'<?xml version="1.0" encoding="UTF-8"?>\n'
                f'<svg xmlns="http://www.w3.org/2000/svg" width="{self.w}" height="{self.h}" '
                f'viewBox="0 0 {self.w} {self.h}">\n{body}\n</svg>\n')


def strip(svg, x, y, h, fields, size=10):
    """Fields from left to right: (top label, bottom label, width in bits as
    text, box width, fill). Returns the x of each box's left edge and the
    right end of the strip."""
    lefts = []
    for top, bottom, bits, w, fill in fields:
        lefts.append(x)
        svg.rect(x, y, w, h, fill)
        if bottom:
            svg.text(x + w / 2, y + h / 2 - 2, top, size, bold=True)
            svg.text(x + w / 2, y + h / 2 + size - 1, bottom, size - 1)
        else:
            svg.text(x + w / 2, y + h / 2 + size / 2 - 1, top, size, bold=True)
        if bits:
            svg.text(x + w / 2, y + h + size + 1, bits, size - 1, fill=ACCENT)
        x += w
    return lefts, x


def first_bit(svg, x, y_text, y_tip, size=9):
    """'first bit transmitted' over the right end of a strip."""
    svg.text(x, y_text, "первый передаваемый бит", size, anchor="end")
    svg.arrow_down(x - 2, y_text + 2, y_tip)


def direction(svg, x1, y, size=9):
    """A left-pointing arrow with its caption to its right."""
    svg.arrow_left(x1, x1 + 60, y)
    svg.text(x1 + 66, y + 3, "направление передачи", size, anchor="start")


# Field widths of the signal-unit strips (pixels); one set for all three
# units so that the figures line up one below another on the pane.
F = ("F", "флаг", "8", 34, FILL)
CK = ("CK", "ПБ", "16", 40, FILL)
SPARE2 = ("", "", "2", 14, SPARE)
LI = ("LI", "ИД", "6", 30, FILL)
FIB = ("FIB", "ПБИ", "1", 30, FILL)
FSN = ("FSN", "ППН", "7", 36, FILL)
BIB = ("BIB", "ОБИ", "1", 30, FILL)
BSN = ("BSN", "ОПН", "7", 36, FILL)
TAIL = [SPARE2, LI, FIB, FSN, BIB, BSN, F]


def signal_unit(name, middle, note, height):
    svg = Svg(481, height)
    fields = [F, CK] + middle + TAIL
    total = sum(f[3] for f in fields)
    x0 = 481 - 4 - total
    svg.text(2, 11, name, 10, anchor="start", bold=True, fill=TITLE)
    first_bit(svg, 479, 11, 17)
    lefts, right = strip(svg, x0, 18, 28, fields)
    direction(svg, x0, height - 5)
    if note:
        svg.text(right, height - 2, note, 9, anchor="end", fill=ACCENT)
    return svg


def image1():
    sif = ("SIF", "ПСИ", "8·n, n ≥ 2", 86, FILL)
    sio = ("SIO", "БСИ", "8", 36, FILL)
    return signal_unit("Значащая сигнальная единица ЗНСЕ (MSU)", [sif, sio],
                       "LI > 2 (от 3 до 63)", 77)


def image2():
    return signal_unit("Заполняющая сигнальная единица ЗПСЕ (FISU)", [],
                       "LI = 0", 77)


def image3():
    sf = ("SF", "ПСО", "8 или 16", 62, FILL)
    return signal_unit("Сигнальная единица состояния звена СЕСЗ (LSSU)", [sf],
                       "LI = 1 или 2", 72)


def image4():
    svg = Svg(159, 61)
    svg.text(79, 10, "Поле состояния ПСО (SF)", 9, bold=True, fill=TITLE)
    x, y, cw = 4, 15, 19
    svg.rect(x, y, cw * 5, 22, SPARE)
    svg.text(x + cw * 5 / 2, y + 15, "резерв", 10)
    for i, bit in enumerate("CBA"):
        svg.rect(x + cw * (5 + i), y, cw, 22)
        svg.text(x + cw * (5 + i) + cw / 2, y + 15, bit, 10, bold=True)
    for i, n in enumerate("HGFEDCBA"):
        svg.text(x + cw * i + cw / 2, y + 33, n if i < 5 else "", 8, fill=ACCENT)
    svg.text(x + cw * 6.5, y + 33, "индикация", 8, fill=ACCENT)
    svg.text(79, 58, "A передается первым", 8)
    return svg


def image5():
    svg = Svg(481, 80)
    svg.text(240, 10, "Байт служебной информации БСИ (SIO)", 10, bold=True, fill=TITLE)
    cw, y, h = 40, 28, 22
    left_group = 60
    right_group = left_group + cw * 4 + 40
    svg.text(left_group + cw * 2, 24, "Подполе подвида службы (SSF)", 9)
    svg.text(right_group + cw * 2, 24, "Индикатор пользователя ИП (SI)", 9)
    for i, bit in enumerate("DCBA"):
        # The network indicator takes bits D and C; B and A are spare.
        svg.rect(left_group + cw * i, y, cw, h, FILL if i < 2 else SPARE)
        svg.text(left_group + cw * i + cw / 2, y + 15, bit, 10, bold=True)
        svg.rect(right_group + cw * i, y, cw, h)
        svg.text(right_group + cw * i + cw / 2, y + 15, bit, 10, bold=True)
    svg.line(left_group + cw * 4, y - 2, left_group + cw * 4, y + h + 2, width=2)
    svg.text(left_group + cw, y + h + 11, "ИС (NI), 2 бита", 9, fill=ACCENT)
    svg.text(left_group + cw * 3, y + h + 11, "резерв", 9, fill=ACCENT)
    svg.text(right_group + cw * 2, y + h + 11, "код подсистемы, 4 бита", 9, fill=ACCENT)
    direction(svg, left_group, 75, 8)
    svg.text(right_group + cw * 4, 78, "бит A поля ИП передается первым", 8, anchor="end")
    return svg


def image6():
    svg = Svg(481, 88)
    svg.text(2, 11, "Этикетка маршрутизации (32 бита = 4 байта)", 10, anchor="start",
             bold=True, fill=TITLE)
    first_bit(svg, 479, 11, 21)
    fields = [("СЗС", "SLS", "4", 60, FILL),
              ("КИП", "OPC — код исходящего пункта", "14", 190, FILL),
              ("КПН", "DPC — код пункта назначения", "14", 190, FILL)]
    lefts, right = strip(svg, 481 - 4 - 440, 22, 34, fields)
    direction(svg, lefts[0], 82)
    svg.text(right, 85, "младший бит КПН передается первым", 9, anchor="end", fill=ACCENT)
    return svg


def image7():
    svg = Svg(481, 64)
    a_x, b_x, w, y, h = 40, 361, 80, 5, 54
    svg.rect(a_x, y, w, h, "#FFF4D0")
    svg.rect(b_x, y, w, h, "#FFF4D0")
    svg.text(a_x + w / 2, y + 24, "ПСa", 12, bold=True)
    svg.text(a_x + w / 2, y + 40, "КИП", 9)
    svg.text(b_x + w / 2, y + 24, "ПСb", 12, bold=True)
    svg.text(b_x + w / 2, y + 40, "КПН", 9)
    for k, (yy, label) in enumerate(((y + 14, "звено 1:  SLS = XXX0"), (y + 42, "звено 2:  SLS = XXX1"))):
        svg.line(a_x + w, yy, b_x, yy, width=2)
        svg.text(240, yy - 4, label, 10, bold=True, fill=ACCENT)
    svg.text(240, 35, "нагрузка делится по младшему биту СЗС", 9, italic=True)
    return svg


def image8():
    svg = Svg(481, 314)
    svg.text(240, 10, "Типы этикеток (первый передаваемый бит — справа)", 10, bold=True,
             fill=TITLE)
    sls = ("СЗС", "SLS", "4", 46, FILL)
    slc = ("КЗС", "SLC", "4", 46, FILL)
    opc = ("КИП", "OPC", "14", 112, FILL)
    dpc = ("КПН", "DPC", "14", 112, FILL)
    rows = [
        ("Тип A — сообщения управления сетью (MTP), 4 байта", [slc, opc, dpc]),
        ("Тип B — подсистема TUP, 5 байт; СЗС = 4 младших бита КИК",
         [("КИК", "CIC", "12", 92, FILL), opc, dpc]),
        ("Тип C — подсистема ISUP, 6 байт",
         [("резерв", "", "4", 40, SPARE), ("КИК", "CIC", "12", 92, FILL), sls, opc, dpc]),
        ("Тип D — подсистема SCCP, 4 байта", [sls, opc, dpc]),
    ]
    y = 28
    for title, fields in rows:
        svg.text(4, y, title, 10, anchor="start", bold=True)
        total = sum(f[3] for f in fields)
        strip(svg, 481 - 4 - total, y + 6, 30, fields)
        y += 74
    return svg


def image9():
    svg = Svg(493, 284)
    svg.text(4, 10, "ЗНСЕ (MSU) с раскрытыми полями", 10, anchor="start", bold=True, fill=TITLE)
    svg.text(4, 22, "БСИ (SIO) и ПСИ (SIF)", 10, anchor="start", bold=True, fill=TITLE)
    # SIO opened out, above the unit.
    sio_fields = [("ИС", "NI", "", 44, FILL), ("рез.", "", "", 40, SPARE),
                  ("ИП", "SI", "", 96, FILL)]
    sio_x, sio_y = 236, 40
    svg.text(sio_x + 42, 36, "подвид службы", 9, fill=ACCENT)
    svg.text(sio_x + 84 + 48, 36, "индикатор пользователя", 9, fill=ACCENT)
    strip(svg, sio_x, sio_y, 28, sio_fields, 9)
    svg.text(sio_x + 22, sio_y + 40, "2 бита", 8, fill=ACCENT)
    svg.text(sio_x + 64, sio_y + 40, "2 бита", 8, fill=ACCENT)
    svg.text(sio_x + 132, sio_y + 40, "4 бита", 8, fill=ACCENT)
    # The unit itself.
    fields = [("F", "", "", 24, FILL), ("CK", "", "", 30, FILL),
              ("SIF", "ПСИ", "", 176, FILL), ("SIO", "БСИ", "", 60, FILL),
              ("LI", "", "", 32, FILL), ("FIB FSN", "", "", 63, FILL),
              ("BIB BSN", "", "", 63, FILL), ("F", "", "", 24, FILL)]
    y0 = 112
    first_bit(svg, 491, y0 - 14, y0 - 1, 8)
    lefts, right = strip(svg, 493 - 4 - sum(f[3] for f in fields), y0, 30, fields)
    sif_l, sif_r = lefts[2], lefts[3]
    sio_l, sio_r = lefts[3], lefts[4]
    svg.line(sio_l, y0, sio_x, sio_y + 28, dash="3,2")
    svg.line(sio_r, y0, sio_x + 180, sio_y + 28, dash="3,2")
    # SIF opened out, below the unit.
    y = 180
    svg.line(sif_l, y0 + 30, 4, y, dash="3,2")
    svg.line(sif_r, y0 + 30, 489, y, dash="3,2")
    lefts2, _ = strip(svg, 4, y, 32, [
        ("Сигнальная", "информация", "", 124, FILL),
        ("H1", "", "4", 30, FILL), ("H0", "", "4", 30, FILL),
        ("КИК", "CIC", "", 94, FILL),
        ("КИП", "OPC", "14", 103, FILL), ("КПН", "DPC", "14", 104, FILL)], 9)
    bracket_y = y + 52
    for x1, x2, line1, line2 in (
            (4, lefts2[1], "сигнальная информация:", "n байт"),
            (lefts2[1], lefts2[3], "тип сообщения:", "1 байт (H0, H1)"),
            (lefts2[3], 489, "этикетка: 4...6 байт", "(КИК, КИП, КПН)")):
        svg.line(x1 + 2, bracket_y - 4, x1 + 2, bracket_y)
        svg.line(x2 - 2, bracket_y - 4, x2 - 2, bracket_y)
        svg.line(x1 + 2, bracket_y, x2 - 2, bracket_y)
        svg.text((x1 + x2) / 2, bracket_y + 12, line1, 9)
        svg.text((x1 + x2) / 2, bracket_y + 24, line2, 9)
    direction(svg, 4, 279, 8)
    return svg


PICTURES = {
    "Image1": image1, "Image2": image2, "Image3": image3, "Image4": image4,
    "Image5": image5, "Image6": image6, "Image7": image7, "Image8": image8,
    "Image9": image9,
}


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(
        here, "..", "pictures", "mtp2labs", "panes")
    os.makedirs(out, exist_ok=True)
    for name, draw in PICTURES.items():
        draw().save(os.path.join(out, name + ".svg"))


if __name__ == "__main__":
    main()
