#!/usr/bin/env python3
"""Draws the pictures of isuplab's test part one into pictures/isuplab/test/:

  levels.png      the levels of SS7 (ОКС №7) against the seven OSI layers, with
                  the three MTP rows where the question's buttons lie
  msu.png, lssu.png, fisu.png
                  the formats of the three signal units, fields with their
                  lengths in bits, drawn right-aligned so the common fields
                  line up when the pictures stand one above the other
  sutypes.png     the table of signal-unit types; its first column stays empty
                  for the answer boxes
  retransmit.png  a message signal unit received in error and the request for
                  retransmission going back, its BSN and BIB left as "?"
  sio.png         the service information octet: SSF (NI and two spare bits)
                  and SI, with empty cells for the six answer boxes
  tile.png        the small seamless texture tiled behind the question panels

The drawings are written as SVG and turned into PNG by rsvg-convert (Debian
package librsvg2-bin): a PNG opens in a few milliseconds, while rendering the
SVG with its many texts at every window start took a good part of a second.

Places inside the pictures follow the controls that lie over them (see the
comments at each picture). Texts use the faces the program embeds (Liberation
Sans and Serif), so Qt renders them with the same metrics everywhere.

    python3 tools/make_test1_pictures.py
"""
import math
import os
import subprocess
import struct
import tempfile
import zlib
from xml.sax.saxutils import escape

SANS = "Liberation Sans"
SERIF = "Liberation Serif"
OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "pictures", "isuplab", "test")


# ---- a tiny SVG writer --------------------------------------------------------

class Svg:
    def __init__(self, w, h, background=None):
        self.w, self.h = w, h
        self.parts = []
        if background:
            self.rect(0, 0, w, h, fill=background, stroke="none")

    def rect(self, x, y, w, h, fill="none", stroke="#000", width=1.5, dash=None, rx=0):
        extra = f' stroke-dasharray="{dash}"' if dash else ""
        self.parts.append(f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="{rx}" fill="{fill}" '
                          f'stroke="{stroke}" stroke-width="{width}"{extra}/>')

    def line(self, x1, y1, x2, y2, stroke="#000", width=1.5, dash=None):
        extra = f' stroke-dasharray="{dash}"' if dash else ""
        self.parts.append(f'<line x1="{x1}" y1="{y1}" x2="{x2}" y2="{y2}" stroke="{stroke}" '
                          f'stroke-width="{width}"{extra}/>')

    def poly(self, points, fill="#000", stroke="none"):
        pts = " ".join(f"{x},{y}" for x, y in points)
        self.parts.append(f'<polygon points="{pts}" fill="{fill}" stroke="{stroke}"/>')

    def text(self, x, y, s, size=14, bold=False, anchor="middle", fill="#000", family=SANS, italic=False):
        """y is the baseline."""
        self.parts.append(
            f'<text x="{x}" y="{y}" font-family="{family}" font-size="{size}" '
            f'font-weight="{"bold" if bold else "normal"}" font-style="{"italic" if italic else "normal"}" '
            f'text-anchor="{anchor}" fill="{fill}">{escape(s)}</text>')

    def lines(self, cx, top, texts, size=14, bold=False, anchor="middle", fill="#000", gap=None, family=SANS):
        """Several lines; top is the top of the first line."""
        gap = gap or round(size * 1.2)
        for i, s in enumerate(texts):
            self.text(cx, top + size + i * gap, s, size, bold, anchor, fill, family)

    def centred(self, x, y, w, h, texts, size=14, bold=False, fill="#000", gap=None, family=SANS):
        """Lines centred in a box."""
        gap = gap or round(size * 1.2)
        block = size + gap * (len(texts) - 1)
        top = y + (h - block) / 2 - size * 0.1
        self.lines(x + w / 2, top, texts, size, bold, "middle", fill, gap, family)

    def arrow(self, x1, y1, x2, y2, stroke="#000", width=2, head=11):
        ang = math.atan2(y2 - y1, x2 - x1)
        bx, by = x2 - head * math.cos(ang), y2 - head * math.sin(ang)
        self.line(x1, y1, bx, by, stroke, width)
        left = (bx + head * 0.45 * math.sin(ang), by - head * 0.45 * math.cos(ang))
        right = (bx - head * 0.45 * math.sin(ang), by + head * 0.45 * math.cos(ang))
        self.poly([(x2, y2), left, right], fill=stroke)

    def save(self, name):
        """Writes pictures/isuplab/test/<name>.png."""
        body = "\n".join(self.parts)
        svg = (f'<?xml version="1.0" encoding="UTF-8"?>\n'
               f'<svg xmlns="http://www.w3.org/2000/svg" width="{self.w}" height="{self.h}" '
               f'viewBox="0 0 {self.w} {self.h}">\n{body}\n</svg>\n')
        with tempfile.TemporaryDirectory() as tmp:
            src = os.path.join(tmp, name + ".svg")
            with open(src, "w", encoding="utf-8") as f:
                f.write(svg)
            subprocess.run(["rsvg-convert", "-w", str(self.w), "-h", str(self.h), "-o",
                            os.path.join(OUT, name + ".png"), src], check=True)


# ---- signal-unit field strips ------------------------------------------------

FIELD_COLOURS = {
    "F": "#F4B6B6", "CK": "#CDE6CD", "SIF": "#B9DEDE", "SIO": "#DADADA", "SF": "#E8D9B0",
    "X": "#FFFFFF", "LI": "#E6E2B0", "FIB": "#C9DDF5", "FSN": "#E4E4E4", "BIB": "#C9DDF5",
    "BSN": "#E4E4E4",
}

# name, width in the big pictures, length in bits
FISU = [("F", 55, "8"), ("CK", 75, "16"), ("X", 50, "2"), ("LI", 60, "6"), ("FIB", 60, "1"),
        ("FSN", 70, "7"), ("BIB", 60, "1"), ("BSN", 70, "7"), ("F", 55, "8")]
LSSU = FISU[:2] + [("SF", 85, "8 или 16")] + FISU[2:]
MSU = FISU[:2] + [("SIF", 100, "8n, n ≥ 2"), ("SIO", 65, "8")] + FISU[2:]


def strip(svg, fields, right, top, height, scale=1.0, name_size=18, bits_size=13, bits_gap=18):
    """Draws fields ending at x = right; returns the left edge."""
    total = sum(round(w * scale) for _, w, _ in fields)
    x = right - total
    left = x
    for name, w, bits in fields:
        w = round(w * scale)
        svg.rect(x, top, w, height, fill=FIELD_COLOURS[name])
        svg.text(x + w / 2, top + height / 2 + name_size * 0.36, name, name_size, bold=True)
        svg.text(x + w / 2, top + height + bits_gap, bits, bits_size)
        x += w
    return left


def signal_unit_picture(name, fields, w, h, right):
    svg = Svg(w, h)
    left = strip(svg, fields, right, 8, 48, bits_size=14, bits_gap=20)
    svg.text(left, 98, "длина полей — в битах", 12, anchor="start", fill="#333")
    # The first bit leaves on the right: the usual way of drawing the formats.
    svg.arrow(right, 94, right - 120, 94, width=1.5, head=8)
    svg.text(right - 126, 98, "направление передачи", 12, anchor="end", fill="#333")
    svg.save(name)


# ---- the pictures -------------------------------------------------------------

def levels():
    """711 x 966. The question's buttons lie over the picture (in its own
    coordinates): МТР-3 at x 228..448, y 685..760; MTP-2 at x 228..606,
    y 760..816; MTP-1 at x 228..606, y 817..873. The rows under them carry
    the same names, so the picture is right even where a button is moved."""
    svg = Svg(711, 966, background="#FFFFF6")
    svg.rect(1, 1, 709, 964, stroke="#1F3F7F", width=2)
    svg.lines(355, 10, ["Уровни ОКС №7 и уровни эталонной модели",
                        "взаимодействия открытых систем (ЭМВОС)"], 20, bold=True, fill="#1F3F7F")
    svg.centred(8, 68, 212, 40, ["Уровни ЭМВОС"], 16, bold=True, fill="#800000")
    svg.centred(228, 68, 378, 40, ["Подсистемы ОКС №7"], 16, bold=True, fill="#800000")
    svg.centred(608, 68, 100, 40, ["Уровни", "ОКС №7"], 14, bold=True, fill="#800000")
    svg.line(8, 112, 703, 112, stroke="#1F3F7F", width=1)

    # Left: the seven OSI layers, drawn at the height of what they match.
    osi = [("7", "Прикладной", 215, 313), ("6", "Представлений", 313, 411),
           ("5", "Сеансовый", 411, 509), ("4", "Транспортный", 509, 610),
           ("3", "Сетевой", 610, 760), ("2", "Канальный", 760, 817), ("1", "Физический", 817, 873)]
    for num, title, y1, y2 in osi:
        svg.rect(8, y1, 212, y2 - y1, fill="#E3ECFA")
        svg.centred(8, y1, 212, y2 - y1, [f"{num}. {title}"], 17, bold=True)
    svg.rect(8, 125, 212, 80, fill="#FFFFFF", dash="6,4")
    svg.centred(8, 125, 212, 80, ["Прикладные", "процессы"], 15, fill="#333")

    # Middle: users, user parts, SCCP/TCAP and the three MTP levels.
    users = [("ТфОП", 228, 336), ("ISDN", 338, 448), ("GSM", 452, 527), ("IN", 531, 606)]
    svg.text(417, 122, "Пользователи", 13, italic=True, fill="#333")
    for title, x1, x2 in users:
        svg.rect(x1, 128, x2 - x1, 74, fill="#FFF4D6", rx=8)
        svg.centred(x1, 128, x2 - x1, 74, [title], 17, bold=True)
    svg.rect(228, 215, 108, 468, fill="#FCE3C8")
    svg.centred(228, 215, 108, 468, ["TUP", "", "Q.721–", "Q.725"], 17, bold=True)
    svg.rect(338, 215, 110, 468, fill="#FAD2C0")
    svg.centred(338, 215, 110, 468, ["ISUP", "", "Q.761–", "Q.764"], 17, bold=True)
    svg.rect(452, 215, 75, 98, fill="#E6D9F2")
    svg.centred(452, 215, 75, 98, ["MAP", "GSM", "09.02"], 14, bold=True)
    svg.rect(531, 215, 75, 98, fill="#E6D9F2")
    svg.centred(531, 215, 75, 98, ["INAP", "Q.1218"], 14, bold=True)
    svg.rect(452, 315, 154, 293, fill="#DCCBEA")
    svg.centred(452, 315, 154, 293, ["TCAP", "", "Q.771–", "Q.775"], 17, bold=True)
    svg.rect(452, 610, 154, 73, fill="#CFE3C8")
    svg.centred(452, 610, 154, 73, ["SCCP", "Q.711–Q.714"], 16, bold=True)
    svg.rect(228, 685, 378, 75, fill="#F7C6C6")
    svg.centred(228, 685, 220, 75, ["МТР-3 (Q.704)"], 16, bold=True)
    svg.centred(448, 685, 158, 75, ["обработка", "сообщений,", "управление сетью"], 13)
    svg.rect(228, 760, 378, 57, fill="#C6F0F0")
    svg.centred(228, 760, 378, 57, ["МТР-2 (Q.703): звено сигнализации"], 16, bold=True)
    svg.rect(228, 817, 378, 56, fill="#CFF5C6")
    svg.centred(228, 817, 378, 56, ["МТР-1 (Q.702): физический канал"], 16, bold=True)

    # Right: the four levels of SS7, with the MTP bracket.
    for title, y1, y2 in [(["Уровень 4:", "подсисте-", "мы пользо-", "вателей"], 215, 683),
                          (["Уровень 3"], 685, 760), (["Уровень 2"], 760, 817), (["Уровень 1"], 817, 873)]:
        svg.rect(610, y1, 74, y2 - y1, fill="#F2F2F2")
        svg.centred(610, y1, 74, y2 - y1, title, 12, bold=True)
    svg.line(687, 687, 692, 687)
    svg.line(692, 687, 692, 871)
    svg.line(687, 871, 692, 871)
    svg.text(0, 0, "МТР", 13, bold=True, anchor="middle")
    svg.parts[-1] = svg.parts[-1].replace("<text ", '<text transform="translate(705 779) rotate(-90)" ')

    legend = ["МТР — подсистема передачи сообщений (Q.701–Q.704)",
              "SCCP — подсистема управления соединениями сигнализации",
              "TCAP — прикладная подсистема возможностей транзакций",
              "ТфОП — телефонная сеть общего пользования"]
    svg.lines(16, 884, legend, 14, anchor="start", fill="#1F3F7F", gap=19)
    svg.save("levels")


def su_types():
    """634 x 390. The answer boxes lie in the first column: x 2..64 at
    y 78..106, 184..212 and 296..324; the "Принять" button covers x 112..209,
    y 288..345 of the third row, which the (short) FISU strip leaves free."""
    svg = Svg(634, 390, background="#FFFFFF")
    cols = [0, 72, 560, 634]
    rows = [0, 40, 145, 252, 368]
    for x in cols:
        svg.line(x if x else 1, 0, x if x else 1, 368, width=2 if x in (0, 634) else 1.5)
    svg.line(633, 0, 633, 368, width=2)
    for y in rows:
        svg.line(0, y if y else 1, 634, y if y else 1, width=2 if y in (0, 368) else 1.5)
    svg.rect(1, 1, 632, 39, fill="#E8F0E8", stroke="none")
    svg.centred(0, 0, 72, 40, ["Тип СЕ"], 14, bold=True)
    svg.centred(72, 0, 488, 40, ["Формат сигнальной единицы (длина полей в битах)"], 15, bold=True)
    svg.centred(560, 0, 74, 40, ["LI"], 15, bold=True)
    for y in (0, 40, 368):
        svg.line(0, y + (1 if y == 0 else 0), 634, y + (1 if y == 0 else 0), width=2 if y != 40 else 1.5)
    units = [("Значащая сигнальная единица (ЗНСЕ)", MSU, "LI > 2"),
             ("Сигнальная единица состояния звена (СЕСЗ)", LSSU, "LI = 1, 2"),
             ("Заполняющая сигнальная единица (ЗПСЕ)", FISU, "LI = 0")]
    for (title, fields, li), y1, y2 in zip(units, rows[1:], rows[2:]):
        svg.text(80, y1 + 22, title, 15, bold=True, anchor="start", fill="#000080")
        top = y2 - 72 if y2 - y1 > 110 else y1 + 36
        strip(svg, fields, 552, top, 36, scale=0.6, name_size=13, bits_size=11, bits_gap=15)
        svg.centred(560, y1, 74, y2 - y1, [li], 15, bold=True)
    svg.text(8, 385, "Поле SIF — от 2 до 272 октетов; SF — 1 или 2 октета.", 13, anchor="start", fill="#333")
    svg.save("sutypes")


def retransmission():
    """628 x 213: A sends, B has accepted FSN 125 with FIB 1, the next MSU is
    corrupted, B asks for retransmission: BSN and BIB are the question."""
    svg = Svg(628, 213, background="#FFFFFF")
    ax, bx = 70, 430
    svg.rect(ax - 40, 4, 80, 24, fill="#E3ECFA", rx=4)
    svg.centred(ax - 40, 4, 80, 24, ["Пункт А"], 14, bold=True)
    svg.rect(bx - 40, 4, 80, 24, fill="#E3ECFA", rx=4)
    svg.centred(bx - 40, 4, 80, 24, ["Пункт В"], 14, bold=True)
    svg.line(ax, 28, ax, 208, width=2)
    svg.line(bx, 28, bx, 208, width=2)
    # 1: accepted.
    svg.arrow(ax, 40, bx, 74, stroke="#000080")
    svg.text(250, 47, "MSU: FSN = 125, FIB = 1", 14, bold=True, fill="#000080")
    svg.lines(bx + 8, 50, ["принята верно:", "FSN = 125, FIB = 1"], 13, anchor="start", fill="#006000")
    # 2: corrupted on the way.
    svg.arrow(ax, 90, bx, 124, stroke="#000080")
    svg.text(250, 97, "MSU: FSN = 126, FIB = 1", 14, bold=True, fill="#000080")
    cx, cy = bx - 40, 121
    svg.line(cx - 9, cy - 9, cx + 9, cy + 9, stroke="#E00000", width=3)
    svg.line(cx - 9, cy + 9, cx + 9, cy - 9, stroke="#E00000", width=3)
    svg.lines(bx + 8, 108, ["принята", "с ошибкой"], 13, anchor="start", fill="#E00000")
    # 3: the request for retransmission.
    svg.arrow(bx, 148, ax, 190, stroke="#800000")
    svg.text(250, 158, "BSN = ?,  BIB = ?", 16, bold=True, fill="#800000")
    svg.lines(bx + 8, 150, ["запрос", "повторной", "передачи"], 13, anchor="start", fill="#800000")
    svg.save("retransmit")


def sio():
    """484 x 162. The answer boxes of question 7 (20 x 30) lie at y 88..118
    and x 29, 88 (the two NI bits) and 259, 320, 379, 432 (the four SI bits),
    each inside its bit cell."""
    svg = Svg(484, 162, background="#FFFFFF")
    cells = [10, 69, 128, 187, 246, 299, 360, 418, 474]
    letters = "DCBADCBA"
    svg.rect(10, 4, 236, 24, fill="#FDE9C8")
    svg.centred(10, 4, 236, 24, ["SSF"], 16, bold=True)
    svg.rect(246, 4, 228, 24, fill="#D6E8F8")
    svg.centred(246, 4, 228, 24, ["SI"], 16, bold=True)
    svg.rect(10, 28, 118, 24, fill="#FDF3E0")
    svg.centred(10, 28, 118, 24, ["NI"], 15, bold=True)
    svg.rect(128, 28, 118, 24, fill="#FDF3E0")
    svg.centred(128, 28, 118, 24, ["резерв"], 14)
    svg.rect(246, 28, 228, 24, fill="#EAF3FC")
    svg.centred(246, 28, 228, 24, ["индикатор службы"], 14)
    for i in range(8):
        x1, x2 = cells[i], cells[i + 1]
        svg.rect(x1, 52, x2 - x1, 26, fill="#F4F4F4")
        svg.centred(x1, 52, x2 - x1, 26, [letters[i]], 15, bold=True)
        svg.rect(x1, 82, x2 - x1, 40, fill="#FFFFFF", width=2)
        if i in (2, 3):
            svg.centred(x1, 82, x2 - x1, 40, ["X"], 22, bold=True, fill="#606060")
    svg.text(242, 142, "SIO — октет служебной информации (биты 8…1)", 13, fill="#333")
    svg.text(242, 158, "X — резервные биты", 12, fill="#333")
    svg.save("sio")


# ---- the texture ---------------------------------------------------------------

def tile_png(size=128, seed=5):
    """A pale, softly mottled texture that tiles without seams: periodic
    value noise in a light blue-grey."""
    def h(x, y, s):
        v = (x * 374761393 + y * 668265263 + s * 2246822519) & 0xFFFFFFFF
        v = ((v ^ (v >> 13)) * 1274126177) & 0xFFFFFFFF
        return ((v ^ (v >> 16)) & 0xFFFF) / 0xFFFF

    def noise(x, y, period, s):
        xi, yi = int(math.floor(x)), int(math.floor(y))
        fx, fy = x - xi, y - yi
        fx, fy = fx * fx * (3 - 2 * fx), fy * fy * (3 - 2 * fy)
        a = h(xi % period, yi % period, s)
        b = h((xi + 1) % period, yi % period, s)
        c = h(xi % period, (yi + 1) % period, s)
        d = h((xi + 1) % period, (yi + 1) % period, s)
        return (a + (b - a) * fx) * (1 - fy) + (c + (d - c) * fx) * fy

    rows = []
    for y in range(size):
        row = bytearray([0])
        for x in range(size):
            v = 0.0
            for octave, period in enumerate((4, 8, 16, 32)):
                v += noise(x * period / size, y * period / size, period, seed + octave) / (2 ** octave)
            v = v / 1.875 - 0.5
            r, g, b = 222 + 26 * v, 228 + 24 * v, 236 + 20 * v
            row += bytes([max(0, min(255, int(c))) for c in (r, g, b)])
        rows.append(bytes(row))
    raw = b"".join(rows)

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    png = (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 8, 2, 0, 0, 0))
           + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))
    with open(os.path.join(OUT, "tile.png"), "wb") as f:
        f.write(png)


def main():
    os.makedirs(OUT, exist_ok=True)
    levels()
    # Right edges chosen so the common fields stand at the same place on the
    # question panel: the pictures start at x 170, 88 and 16 there.
    signal_unit_picture("fisu", FISU, 597, 101, 585)
    signal_unit_picture("lssu", LSSU, 684, 106, 667)
    signal_unit_picture("msu", MSU, 765, 105, 739)
    su_types()
    retransmission()
    sio()
    tile_png()


if __name__ == "__main__":
    main()
