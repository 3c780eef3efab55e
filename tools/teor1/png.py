"""Minimal PNG writing and tileable noise, so the textures need nothing but
the Python standard library."""
import math
import random
import struct
import zlib


def write_png(path, width, height, rgb_rows):
    """rgb_rows: list of rows, each a list of (r, g, b) tuples."""
    raw = bytearray()
    for row in rgb_rows:
        raw.append(0)
        for r, g, b in row:
            raw += bytes((r, g, b))

    def chunk(tag, data):
        c = struct.pack(">I", len(data)) + tag + data
        return c + struct.pack(">I", zlib.crc32(tag + data) & 0xFFFFFFFF)

    png = b"\x89PNG\r\n\x1a\n"
    png += chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(bytes(raw), 9))
    png += chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(png)


def value_noise(size, cells, seed):
    """Smooth noise on a size x size torus (so the tile repeats seamlessly)."""
    rnd = random.Random(seed)
    grid = [[rnd.random() for _ in range(cells)] for _ in range(cells)]

    def smooth(t):
        return t * t * (3 - 2 * t)

    out = []
    for y in range(size):
        fy = y * cells / size
        y0 = int(fy) % cells
        y1 = (y0 + 1) % cells
        ty = smooth(fy - int(fy))
        row = []
        for x in range(size):
            fx = x * cells / size
            x0 = int(fx) % cells
            x1 = (x0 + 1) % cells
            tx = smooth(fx - int(fx))
            a = grid[y0][x0] + (grid[y0][x1] - grid[y0][x0]) * tx
            b = grid[y1][x0] + (grid[y1][x1] - grid[y1][x0]) * tx
            row.append(a + (b - a) * ty)
        out.append(row)
    return out


def fractal(size, seed, octaves=(4, 8, 16, 32), weights=(0.5, 0.25, 0.15, 0.1)):
    layers = [value_noise(size, c, seed + i) for i, c in enumerate(octaves)]
    return [[sum(w * l[y][x] for w, l in zip(weights, layers)) for x in range(size)]
            for y in range(size)]


def marble(size, seed, veins=3.0):
    """Fractal noise bent through a sine: soft veins as in polished stone."""
    n = fractal(size, seed)
    out = []
    for y in range(size):
        row = []
        for x in range(size):
            t = (x + y) / size * veins * 2 * math.pi + n[y][x] * 8
            row.append(0.5 + 0.5 * math.sin(t))
        out.append(row)
    return out


def colorize(field, dark, light):
    return [[tuple(int(d + (l - d) * v) for d, l in zip(dark, light)) for v in row]
            for row in field]
