#!/usr/bin/env python3
"""Draws the square pictures and the About logo into assets/ as 24-bit BMP files,
and the desktop icons into packaging/icons/ as PNG files.

Run it from anywhere: python3 tools/draw_assets.py
"""
import os
import struct
import zlib

BLACK = (0, 0, 0)
RED = (255, 0, 0)
YELLOW = (255, 255, 0)
PALE_YELLOW = (255, 255, 128)
WHITE = (255, 255, 255)
GREY = (192, 192, 192)
DARK_GREY = (128, 128, 128)

SQUARE = 32
DISC_RADIUS = 11.5  # the disc leaves a margin of the square's colour


def write_bmp(path, width, height, pixel):
    """pixel(x, y) gives (r, g, b) with y = 0 at the top."""
    row_size = (width * 3 + 3) & ~3
    image_size = row_size * height
    header = struct.pack('<2sIHHI', b'BM', 54 + image_size, 0, 0, 54)
    info = struct.pack('<IiiHHIIiiII', 40, width, height, 1, 24, 0, image_size, 2835, 2835, 0, 0)
    rows = []
    for y in range(height - 1, -1, -1):  # BMP rows run bottom-up
        row = bytearray()
        for x in range(width):
            r, g, b = pixel(x, y)
            row += bytes((b, g, r))
        row += bytes(row_size - len(row))
        rows.append(bytes(row))
    with open(path, 'wb') as f:
        f.write(header + info + b''.join(rows))


def in_disc(x, y, cx, cy, radius):
    return (x + 0.5 - cx) ** 2 + (y + 0.5 - cy) ** 2 <= radius ** 2


def square(fill, disc=None):
    def pixel(x, y):
        if disc is not None and in_disc(x, y, SQUARE / 2, SQUARE / 2, DISC_RADIUS):
            return disc
        return fill
    return pixel


def double_resolution_square(fill, disc=None, samples=4):
    """The same square drawn at twice the resolution: the disc's edge is
    sampled `samples` x `samples` times per pixel and blended with the
    square's colour, so the picture has real detail, not doubled pixels."""
    scale = 2

    def pixel(x, y):
        if disc is None:
            return fill
        covered = 0
        for sy in range(samples):
            for sx in range(samples):
                px = (x + (sx + 0.5) / samples) / scale
                py = (y + (sy + 0.5) / samples) / scale
                if (px - SQUARE / 2) ** 2 + (py - SQUARE / 2) ** 2 <= DISC_RADIUS ** 2:
                    covered += 1
        share = covered / (samples * samples)
        return tuple(round(d * share + f * (1 - share)) for d, f in zip(disc, fill))
    return pixel


def draw_double_resolution_squares(out):
    """Writes "<stem>@2x.bmp" beside each square picture, Qt's name for a
    picture for screens of device pixel ratio 2."""
    squares = {
        'board3.bmp': (BLACK, None),
        'board2.bmp': (RED, None),
        'YellowB.bmp': (BLACK, YELLOW),
        'YellowR.bmp': (RED, PALE_YELLOW),
        'WhiteB.bmp': (BLACK, WHITE),
        'WhiteR.bmp': (RED, WHITE),
    }
    for name, (fill, disc) in squares.items():
        stem, ext = os.path.splitext(name)
        write_bmp(os.path.join(out, stem + '@2x' + ext), 2 * SQUARE, 2 * SQUARE,
                  double_resolution_square(fill, disc))


def logo(x, y):
    """Four by four board squares with a yellow and a white piece, on grey."""
    left, top, cell = 9, 3, 16
    cx, cy = x - left, y - top
    if not (0 <= cx < 4 * cell and 0 <= cy < 4 * cell):
        return GREY
    col, row = cx // cell, cy // cell
    fill = BLACK if (col + row) % 2 == 0 else RED
    centre = (left + col * cell + cell / 2, top + row * cell + cell / 2)
    if (col, row) in ((0, 2), (2, 2)) and in_disc(x, y, *centre, 6):
        return YELLOW
    if (col, row) in ((1, 1), (3, 1)) and in_disc(x, y, *centre, 6):
        return WHITE
    if cx in (0, 4 * cell - 1) or cy in (0, 4 * cell - 1):
        return DARK_GREY
    return fill


ICON_ID = 'io.github.kelvor.Kelvor'
ICON_SIZES = (48, 64, 128, 256)
ICON_SAMPLES = 4  # per pixel and direction, for smooth edges


def write_png(path, size, pixel):
    """pixel(x, y) gives (r, g, b, a) with y = 0 at the top. No time stamp, so the
    same drawing always gives the same bytes."""
    def chunk(kind, data):
        return (struct.pack('>I', len(data)) + kind + data +
                struct.pack('>I', zlib.crc32(kind + data) & 0xffffffff))
    raw = bytearray()
    for y in range(size):
        raw.append(0)  # no filter
        for x in range(size):
            raw += bytes(pixel(x, y))
    header = struct.pack('>IIBBBBB', size, size, 8, 6, 0, 0, 0)  # 8-bit RGBA
    with open(path, 'wb') as f:
        f.write(b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', header) +
                chunk(b'IDAT', zlib.compress(bytes(raw), 9)) + chunk(b'IEND', b''))


def icon_point(u, v):
    """The icon on a 64 x 64 grid: the logo's four by four board with two yellow
    and two white pieces, on a grey tile with rounded corners. None is transparent."""
    corner = 8
    nearest_x = min(max(u, corner), 64 - corner)
    nearest_y = min(max(v, corner), 64 - corner)
    if (u - nearest_x) ** 2 + (v - nearest_y) ** 2 > corner ** 2:
        return None
    left, cell = 6, 13
    cx, cy = u - left, v - left
    if not (0 <= cx < 4 * cell and 0 <= cy < 4 * cell):
        return GREY
    if cx < 1 or cy < 1 or cx >= 4 * cell - 1 or cy >= 4 * cell - 1:
        return DARK_GREY
    col, row = int(cx // cell), int(cy // cell)
    centre = (left + col * cell + cell / 2, left + row * cell + cell / 2)
    if (u - centre[0]) ** 2 + (v - centre[1]) ** 2 <= 4.5 ** 2:
        if (col, row) in ((0, 2), (2, 2)):
            return YELLOW
        if (col, row) in ((1, 1), (3, 1)):
            return WHITE
    return BLACK if (col + row) % 2 == 0 else RED


def icon(size):
    """Each pixel averages a grid of samples of icon_point; colours weighted by coverage."""
    step = 64 / size / ICON_SAMPLES

    def pixel(x, y):
        total = [0, 0, 0]
        covered = 0
        for i in range(ICON_SAMPLES):
            for j in range(ICON_SAMPLES):
                colour = icon_point((x * ICON_SAMPLES + i + 0.5) * step,
                                    (y * ICON_SAMPLES + j + 0.5) * step)
                if colour is not None:
                    covered += 1
                    for k in range(3):
                        total[k] += colour[k]
        if covered == 0:
            return (0, 0, 0, 0)
        return tuple(round(t / covered) for t in total) + (
            round(255 * covered / ICON_SAMPLES ** 2),)
    return pixel


def main():
    root = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..')
    out = os.path.join(root, 'assets')
    os.makedirs(out, exist_ok=True)
    pictures = {
        'board3.bmp': square(BLACK),
        'board2.bmp': square(RED),
        'YellowB.bmp': square(BLACK, YELLOW),
        'YellowR.bmp': square(RED, PALE_YELLOW),
        'WhiteB.bmp': square(BLACK, WHITE),
        'WhiteR.bmp': square(RED, WHITE),
    }
    for name, pixel in pictures.items():
        write_bmp(os.path.join(out, name), SQUARE, SQUARE, pixel)
    draw_double_resolution_squares(out)
    write_bmp(os.path.join(out, 'logo.bmp'), 83, 71, logo)

    for size in ICON_SIZES:
        folder = os.path.join(root, 'packaging', 'icons', '%dx%d' % (size, size))
        os.makedirs(folder, exist_ok=True)
        write_png(os.path.join(folder, ICON_ID + '.png'), size, icon(size))


if __name__ == '__main__':
    main()
