#!/usr/bin/env python3
"""Writes the page's home-screen icons (a gun sight on the game's dark ground) as PNGs."""
import struct
import sys
import zlib


def png(size):
    rows = []
    c = (size - 1) / 2
    for y in range(size):
        row = bytearray([0])
        for x in range(size):
            dx, dy = x - c, y - c
            r = (dx * dx + dy * dy) ** 0.5 / size
            ring = 0.30 < r < 0.36
            cross = (abs(dx) < size * 0.025 or abs(dy) < size * 0.025) and 0.08 < r < 0.44
            dot = r < 0.05
            row += bytes((220, 40, 30) if ring or cross or dot else (16, 20, 24))
        rows.append(bytes(row))
    raw = zlib.compress(b"".join(rows), 9)

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 8, 2, 0, 0, 0)) +
            chunk(b"IDAT", raw) + chunk(b"IEND", b""))


out = sys.argv[1]
for size in (192, 512):
    with open(f"{out}/icon-{size}.png", "wb") as f:
        f.write(png(size))
