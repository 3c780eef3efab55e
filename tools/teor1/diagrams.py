"""The line drawings of theory section one. Field orders, widths and codes
follow ITU-T Q.701-Q.704; the level boxes of the reference model lie exactly
where the window puts its level buttons."""
from svg import SERIF, Svg

RED, AQUA, LIME = "#ff0000", "#00ffff", "#00ff00"


# --- The reference model against the OSI levels (711 x 966) ---------------
# The level buttons cover x 228..606 (MTP-3 only 228..447) at tops 685, 760
# and 817 of the picture; the rest of the drawing is arranged around them.
def ss7_model(path):
    s = Svg(711, 966, background="#fbfbf4")
    osi = [("7", "Прикладной", 180, 290), ("6", "Представления", 290, 360),
           ("5", "Сеансовый", 360, 430), ("4", "Транспортный", 430, 500),
           ("3", "Сетевой", 500, 760), ("2", "Канальный", 760, 817),
           ("1", "Физический", 817, 873)]
    s.ctext(10, 32, 190, 30, "Уровни ЭМВОС", size=16, weight="bold", fill="#000080")
    s.ctext(228, 32, 378, 30, "Подсистемы ОКС №7", size=16, weight="bold", fill="#000080")
    for num, name, y1, y2 in osi:
        s.box(10, y1, 190, y2 - y1, "", fill="#e4ecf8", stroke="#404060")
        s.ctext(10, y1, 40, y2 - y1, num, size=22, weight="bold", fill="#000080")
        s.ctext(46, y1, 154, y2 - y1, name, size=15, weight="bold")
        s.line(200, y1, 612, y1, stroke="#9090a0", dash="4,3")
    s.line(200, 873, 612, 873, stroke="#9090a0", dash="4,3")

    # Users of the signalling system: the networks it serves.
    s.box(10, 72, 190, 92, "Пользователи\nОКС №7\n(сети связи)", fill="#fff4d0", size=15,
          weight="bold", stroke="#806020")
    users = [("ТфОП", 228, 300), ("ЦСИС\n(ISDN)", 304, 400), ("GSM", 404, 468),
             ("ИС\n(IN)", 472, 536), ("Сеть\nTMN", 540, 606)]
    for label, x1, x2 in users:
        s.box(x1, 92, x2 - x1, 56, label, fill="#fff4d0", size=13, weight="bold", rx=12,
              stroke="#806020")
        s.line((x1 + x2) / 2, 148, (x1 + x2) / 2, 180, stroke="#806020", sw=1.5)

    # User and application parts.
    s.box(228, 180, 72, 503, "", fill="#cfe6ff")
    s.ctext(228, 330, 72, 120, "TUP\n\nQ.721–\nQ.725", size=13, weight="bold")
    s.box(304, 180, 96, 503, "", fill="#cdf2cd")
    s.ctext(304, 330, 96, 120, "ISUP\n\nQ.761–\nQ.764", size=13, weight="bold")
    for label, x1, x2 in (("MAP", 404, 468), ("INAP", 472, 536), ("OMAP", 540, 606)):
        s.box(x1, 180, x2 - x1, 60, label, fill="#ffd8e8", size=13, weight="bold")
    s.box(404, 242, 202, 48, "TCAP (Q.771–Q.775)", fill="#ffe2c0", size=13, weight="bold")
    s.box(404, 292, 202, 208, "ISP\n(уровни 4–6\nв ОКС №7 не заняты)", fill="#f8f8f8",
          size=13, dash="5,3", color="#505050")
    s.box(404, 502, 202, 181, "SCCP\n\nQ.711–Q.714", fill="#fff7a8", size=14, weight="bold")

    # The message transfer part; the window's buttons lie over these boxes.
    s.box(228, 685, 378, 75, "", fill=RED, stroke="#800000")
    s.ctext(449, 685, 157, 75, "функции\nсигнальной сети:\nобработка сообщений,\nуправление сетью",
            size=11, weight="bold", fill=AQUA)
    s.box(228, 760, 378, 56, "MTP-2 (Q.703)", fill=AQUA, size=16, weight="bold", color=RED,
          stroke="#008080")
    s.box(228, 817, 378, 56, "MTP-1 (Q.702)", fill=LIME, size=16, weight="bold", color="#0000ff",
          stroke="#008000")

    # Braces: MTP, and MTP with SCCP as the network service part.
    def brace(x, y1, y2, label):
        s.polyline([(x, y1), (x + 8, y1), (x + 8, y2), (x, y2)], stroke="#000080", sw=2)
        s.line(x + 8, (y1 + y2) / 2, x + 14, (y1 + y2) / 2, stroke="#000080", sw=2)
        s.text(x + 24, (y1 + y2) / 2, label, size=14, weight="bold", fill="#000080",
               anchor="middle", rotate=-90)
    brace(610, 685, 873, "МТР")
    brace(648, 502, 873, "NSP = МТР + SCCP")

    s.box(10, 888, 190, 62, "Физическая\nсреда", fill="#e8e8e8", size=15, weight="bold",
          stroke="#606060")
    s.box(228, 888, 378, 62, "Среда передачи: каналы 64 кбит/с\nв цифровых трактах PDH (2048 кбит/с), SDH",
          fill="#e8e8e8", size=13, weight="bold", stroke="#606060")
    s.line(417, 873, 417, 888, stroke="black", sw=2)
    s.save(path)


# --- Level 1: the signalling data link (606 x 345) ------------------------
def data_link(path):
    s = Svg(606, 345, background="#ffffff")
    s.rect(0.5, 0.5, 605, 344, fill="none", stroke="#808080")
    for x0, name in ((10, "Пункт сигнализации А"), (406, "Пункт сигнализации Б")):
        s.rect(x0, 12, 190, 282, fill="#f4f8ff", stroke="#4060a0", dash="6,3")
        s.ctext(x0, 14, 190, 22, name, size=13, weight="bold", fill="#203060")
        s.box(x0 + 15, 42, 160, 52, "Сигнальный терминал\n(уровень 2 МТР)", fill="#cdf2cd", size=12,
              weight="bold")
        s.box(x0 + 15, 136, 160, 52, "Цифровое\nкоммутационное поле", fill="#fff7c0", size=12,
              weight="bold")
        s.box(x0 + 15, 230, 160, 52, "Оборудование\nмультиплексирования", fill="#ffe2c0", size=12,
              weight="bold")
        cx = x0 + 95
        for y1, y2 in ((94, 136), (188, 230)):
            s.arrow(cx, y1, cx, y2, both=True, size=8, stroke="#ff0000", sw=2)
            s.text(cx + 8, (y1 + y2) / 2 + 4, "64 кбит/с", size=11, fill="#800000")
    # The 2048 kbit/s path between the multiplexers.
    s.line(190, 256, 421, 256, stroke="black", sw=4)
    s.line(190, 256, 421, 256, stroke="#ff6060", sw=1.5)
    s.ctext(200, 226, 206, 20, "Цифровой тракт 2048 кбит/с", size=12, weight="bold")
    s.ctext(200, 262, 206, 20, "сигнализация в КИ 16 (64 кбит/с)", size=11, fill="#800000")
    # The signalling link between the terminals, and what level 1 is.
    s.arrow(190, 68, 421, 68, both=True, size=9, stroke="#000080")
    s.ctext(200, 40, 206, 20, "Звено сигнализации", size=12, weight="bold", fill="#000080")
    s.ctext(200, 72, 206, 22, "(уровни 1 и 2 МТР)", size=11, fill="#000080")
    s.ctext(10, 304, 586, 38, "Звено данных сигнализации (уровень 1 МТР): двунаправленный канал\n"
            "64 кбит/с от терминала до терминала через коммутацию и мультиплексирование",
            size=12, weight="bold", fill="#c00000")
    s.save(path)


# --- Level 2: the signalling link between two terminals (620 x 376) -------
def signalling_link(path):
    s = Svg(620, 376, background="#ffffff")
    s.rect(0.5, 0.5, 619, 375, fill="none", stroke="#808080")
    blocks = ["Разграничение СЕ флагами,\nвставка и удаление битов",
              "Обнаружение ошибок (CK)",
              "Исправление ошибок:\nFSN, FIB / BSN, BIB, буфер",
              "Контроль частоты ошибок",
              "Фазирование звена"]
    for x0, name in ((10, "Сигнальный терминал А"), (410, "Сигнальный терминал Б")):
        s.box(x0, 10, 200, 34, "Уровень 3 МТР", fill="#ffd0d0", size=13, weight="bold")
        s.arrow(x0 + 100, 44, x0 + 100, 66, both=True, size=7)
        s.rect(x0, 66, 200, 236, fill="#e8fff8", stroke="#008080", sw=1.5)
        s.ctext(x0, 68, 200, 20, name, size=13, weight="bold", fill="#006060")
        s.ctext(x0, 86, 200, 16, "уровень 2 МТР (Q.703)", size=11, fill="#006060")
        y = 106
        for b in blocks:
            h = 36 if "\n" in b else 28
            s.box(x0 + 10, y, 180, h, b, fill="#ffffff", size=11)
            y += h + 4
    # The two directions of the data link.
    s.arrow(210, 130, 410, 130, size=10, sw=2)
    s.ctext(214, 104, 192, 22, "ЗНСЕ (FSN, FIB), ЗПСЕ, СЕСЗ", size=11, weight="bold")
    s.arrow(410, 240, 210, 240, size=10, sw=2)
    s.ctext(214, 244, 192, 22, "СЕ с подтверждениями (BSN, BIB)", size=11, weight="bold")
    s.ctext(214, 160, 192, 54, "Звено данных\nсигнализации\n64 кбит/с (уровень 1)", size=12,
            weight="bold", fill="#000080")
    # A piece of the bit stream: units delimited by flags.
    s.text(310, 324, "Поток на звене (передача справа налево):", size=12, weight="bold",
           anchor="middle")
    units = [("F", 30, "#c0dcc0"), ("ЗНСЕ", 110, "#cfe6ff"), ("F", 30, "#c0dcc0"),
             ("ЗПСЕ", 70, "#f0f0f0"), ("F", 30, "#c0dcc0"), ("СЕСЗ", 80, "#fff4d0"),
             ("F", 30, "#c0dcc0")]
    x = 310 - sum(w for _, w, _ in units) / 2
    for label, w, fill in units:
        s.box(x, 334, w, 30, label, fill=fill, size=12, weight="bold")
        x += w
    s.text(x + 8, 354, "01111110 = F", size=11, fill="#006000")
    s.save(path)


# --- Level 3: its structure (577 x 250) -----------------------------------
def level3(path):
    s = Svg(577, 250, background="#ffffff")
    s.box(10, 4, 557, 30, "Уровень 4: подсистемы пользователей (ISUP, TUP, SCCP)", fill="#cdf2cd",
          size=13, weight="bold")
    s.box(10, 216, 557, 30, "Уровень 2: звенья сигнализации", fill="#cfe6ff", size=13, weight="bold")
    # Message handling.
    s.rect(10, 44, 316, 162, fill="#fff7e0", stroke="#806020", sw=1.5)
    s.ctext(10, 46, 270, 18, "Обработка сигнальных сообщений", size=13, weight="bold", fill="#804000")
    s.box(24, 74, 134, 42, "Распределение\nсообщений", fill="#ffffff", size=12)
    s.box(24, 150, 134, 42, "Различение\nсообщений", fill="#ffffff", size=12)
    s.box(180, 150, 134, 42, "Маршрутизация\nсообщений", fill="#ffffff", size=12)
    s.arrow(60, 216, 60, 192, size=7)            # from level 2 to discrimination
    s.arrow(91, 150, 91, 116, size=7)            # to distribution
    s.arrow(91, 74, 91, 34, size=7)              # up to the user part
    s.arrow(158, 171, 180, 171, size=7)          # through traffic to routing
    s.arrow(296, 34, 296, 150, size=7)           # messages from the user part
    s.arrow(247, 192, 247, 216, size=7)          # out to level 2
    s.text(98, 136, "для этого пункта", size=10, fill="#404040")
    # Network management.
    s.rect(338, 44, 229, 162, fill="#f0f0ff", stroke="#404080", sw=1.5)
    s.ctext(338, 46, 229, 18, "Управление сетью сигнализации", size=13, weight="bold",
            fill="#202080")
    for i, label in enumerate(("Управление трафиком", "Управление звеньями", "Управление маршрутами")):
        s.box(352, 72 + i * 44, 200, 34, label, fill="#ffffff", size=12)
    s.line(326, 125, 338, 125, stroke="#404080", sw=1.5, dash="4,2")
    s.arrow(452, 206, 452, 216, both=True, size=6, stroke="#404080")
    s.save(path)


# --- Acknowledgement procedures (652 x 556) -------------------------------
# The window lays its caption over the top (16..76) and its remark under the
# bottom (546..), so the drawing keeps to 84..540.
def acknowledgement(path):
    s = Svg(652, 556, background="#f8f8f8")
    ax, bx = 160, 492

    def frame(y1, y2, letter, title):
        s.rect(4, y1, 644, y2 - y1, fill="#ffffff", stroke="#a0a0a0")
        s.text(14, y1 + 22, letter, size=18, weight="bold", fill="#000080", family=SERIF)
        s.text(40, y1 + 21, title, size=13, weight="bold", fill="#000080")
        for x, name in ((ax, "Сторона А"), (bx, "Сторона Б")):
            s.text(x, y1 + 44, name, size=12, weight="bold", anchor="middle")
            s.line(x, y1 + 50, x, y2 - 6, stroke="black", sw=2)

    def su(y, label, back=False, color="black", bad=False):
        x1, x2 = (bx, ax) if back else (ax, bx)
        s.arrow(x1, y, x2, y + 22, stroke=color, sw=1.6, size=9)
        # Above the line: it runs from y at one side to y + 22 at the other.
        s.text((ax + bx) / 2, y + (-1 if not back else 4), label, size=12, weight="bold",
               anchor="middle", fill=color)
        if bad:
            cx, cy = ax + (bx - ax) * 0.72, y + 22 * 0.72
            s.line(cx - 7, cy - 7, cx + 7, cy + 7, stroke="#ff0000", sw=3)
            s.line(cx - 7, cy + 7, cx + 7, cy - 7, stroke="#ff0000", sw=3)

    def note(x, y, t, color="#404040", anchor="start"):
        s.text(x, y, t, size=11, fill=color, anchor=anchor, leading=13)

    frame(84, 300, "а)", "положительное подтверждение")
    su(146, "ЗНСЕ: FSN=5, FIB=1")
    note(bx + 8, 172, "принята")
    su(184, "ЗНСЕ: FSN=6, FIB=1")
    note(bx + 8, 210, "принята")
    su(232, "ЗПСЕ: BSN=6, BIB=1", back=True, color="#006000")
    note(bx + 8, 236, "подтверждение\nприема ЗНСЕ 5 и 6", "#006000")
    note(ax - 8, 150, "буфер\nповторной\nпередачи:\n5, 6", anchor="end")
    note(ax - 8, 262, "BIB не изменился:\n5 и 6 удаляются\nиз буфера", "#006000", anchor="end")

    frame(306, 540, "б)", "отрицательное подтверждение")
    su(364, "ЗНСЕ: FSN=7, FIB=1")
    note(bx + 8, 390, "принята")
    su(398, "ЗНСЕ: FSN=8, FIB=1", color="#c00000", bad=True)
    note(bx + 8, 424, "искажена,\nотброшена", "#c00000")
    su(432, "ЗНСЕ: FSN=9, FIB=1")
    note(bx + 8, 458, "FSN≠8: вне\nочереди, отброшена")
    su(466, "BSN=7, BIB=0 (инверсия)", back=True, color="#c00000")
    note(ax - 8, 494, "BIB≠FIB: повтор\nиз буфера с 8,\nFIB=0", "#c00000", anchor="end")
    su(500, "ЗНСЕ: FSN=8, FIB=0 (повтор)", color="#000080")
    note(bx + 8, 526, "принята", "#000080")
    note(ax - 8, 372, "буфер:\n7, 8, 9", anchor="end")
    s.save(path)


# --- Signal unit formats with LI marked (634 x 390) -----------------------
FIELD_W = {"F": 40, "CK": 56, "SIF": 86, "SIO": 44, "SF": 70, "X": 36, "LI": 46, "FIB": 40,
           "FSN": 48, "BIB": 40, "BSN": 48}


def strip(s, x, y, fields, bits, li_text, h=36):
    for f, b in zip(fields, bits):
        w = FIELD_W[f]
        li = f == "LI"
        fill = "#ffff80" if li else ("#c0dcc0" if f == "F" else "#ffffff")
        s.box(x, y, w, h, f, fill=fill, size=14, weight="bold", stroke="#ff0000" if li else "black",
              sw=2.5 if li else 1, color="#c00000" if li else "black")
        s.text(x + w / 2, y + h + 15, b, size=12, anchor="middle")
        if li:
            s.arrow(x + w / 2, y - 24, x + w / 2, y - 2, stroke="#ff0000", size=8, sw=2)
            s.text(x + w / 2, y - 28, li_text, size=13, weight="bold", anchor="middle", fill="#c00000")
        x += w
    return x


def su_formats(path):
    s = Svg(634, 390, background="#ffffff")
    s.rect(0.5, 0.5, 633, 389, fill="none", stroke="#808080")
    s.arrow(620, 18, 470, 18, size=9, sw=1.5)
    s.text(464, 22, "направление передачи", size=12, anchor="end", fill="#404040")
    rows = [
        ("ЗНСЕ (MSU)", ["F", "CK", "SIF", "SIO", "X", "LI", "FIB", "FSN", "BIB", "BSN", "F"],
         ["8", "16", "8n, n≥2", "8", "2", "6", "1", "7", "1", "7", "8"], "LI > 2"),
        ("СЕСЗ (LSSU)", ["F", "CK", "SF", "X", "LI", "FIB", "FSN", "BIB", "BSN", "F"],
         ["8", "16", "8 или 16", "2", "6", "1", "7", "1", "7", "8"], "LI = 1 или 2"),
        ("ЗПСЕ (FISU)", ["F", "CK", "X", "LI", "FIB", "FSN", "BIB", "BSN", "F"],
         ["8", "16", "2", "6", "1", "7", "1", "7", "8"], "LI = 0"),
    ]
    y = 70
    for title, fields, bits, li in rows:
        width = sum(FIELD_W[f] for f in fields)
        x0 = 624 - width
        s.text(10, y + 24, title, size=13, weight="bold", fill="#000080")
        strip(s, x0, y, fields, bits, li)
        y += 112
    s.text(10, 378, "Длина полей указана в битах; X — резервные биты.", size=11, fill="#404040")
    s.save(path)


# --- The SIO coding example (484 x 162) -----------------------------------
# 1000 0101 = 85 hex: national (long-distance) network, ISUP.
def sio_example(path):
    s = Svg(484, 162, background="#ffffff")
    s.rect(0.5, 0.5, 483, 161, fill="none", stroke="#808080")
    centres = [39, 98, 155, 205, 269, 330, 389, 442]
    bits = "10000101"
    letters = "DCBADCBA"
    s.rect(12, 4, 218, 22, fill="#fff4d0", stroke="#806020")
    s.ctext(12, 4, 218, 22, "SSF — поле подвида службы", size=12, weight="bold")
    s.rect(240, 4, 232, 22, fill="#cdf2cd", stroke="#206020")
    s.ctext(240, 4, 232, 22, "SI — индикатор службы", size=12, weight="bold")
    s.ctext(12, 30, 116, 18, "NI", size=13, weight="bold", fill="#c00000")
    s.ctext(128, 30, 102, 18, "резерв", size=12, fill="#404040")
    for c, l, b in zip(centres, letters, bits):
        s.text(c, 62, l, size=12, anchor="middle", fill="#404040")
        s.box(c - 22, 68, 44, 32, b, fill="#ffffe8", size=20, weight="bold",
              color="#c00000" if c < 128 else ("#000080" if c > 240 else "black"))
    s.line(235, 62, 235, 104, stroke="black", sw=2)
    s.ctext(12, 104, 218, 18, "10 — междугородная сеть", size=12, fill="#c00000")
    s.ctext(240, 104, 232, 18, "0101 — ISUP", size=12, fill="#000080")
    s.ctext(0, 128, 484, 26, "БСИ (SIO) = 1000 0101 (двоичный код) = 85 (Hex)", size=15, weight="bold")
    s.save(path)


# --- The parts of the SIF (440 x 181) -------------------------------------
def sif_parts(path):
    s = Svg(440, 181, background="#ffffff")
    s.rect(0.5, 0.5, 439, 180, fill="none", stroke="#808080")
    fields = [("Информация\nпользователя", 150, "8n", "#ffffff"), ("SLS", 50, "4", "#fff7a8"),
              ("OPC", 110, "14", "#cfe6ff"), ("DPC", 110, "14", "#ffd8e8")]
    x, y = 10, 52
    for label, w, bits, fill in fields:
        s.box(x, y, w, 40, label, fill=fill, size=13, weight="bold")
        s.text(x + w / 2, y + 56, bits, size=12, anchor="middle")
        x += w
    # SIF over everything, routing label under its part.
    s.polyline([(10, 44), (10, 36), (430, 36), (430, 44)], stroke="#000080", sw=1.5)
    s.text(220, 28, "SIF — поле сигнальной информации", size=13, weight="bold", anchor="middle",
           fill="#000080")
    s.polyline([(160, 112), (160, 120), (430, 120), (430, 112)], stroke="#c00000", sw=1.5)
    s.text(295, 136, "этикетка маршрутизации (32 бита)", size=12, weight="bold", anchor="middle",
           fill="#c00000")
    s.text(85, 136, "для ISUP:", size=11, anchor="middle", fill="#404040")
    s.text(85, 151, "CIC, тип сообщения,", size=11, anchor="middle", fill="#404040")
    s.text(85, 166, "параметры", size=11, anchor="middle", fill="#404040")
    s.text(295, 160, "DPC — код пункта назначения, OPC — код", size=11, anchor="middle")
    s.text(295, 174, "исходящего пункта, SLS — код селекции звена", size=11, anchor="middle")
    s.save(path)


def make(out):
    ss7_model(f"{out}/ss7_model.svg")
    data_link(f"{out}/data_link.svg")
    signalling_link(f"{out}/signalling_link.svg")
    level3(f"{out}/level3.svg")
    acknowledgement(f"{out}/acknowledgement.svg")
    su_formats(f"{out}/su_formats.svg")
    sio_example(f"{out}/sio_example.svg")
    sif_parts(f"{out}/sif_parts.svg")
