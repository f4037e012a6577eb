"""Writes 8-bit RGBA PNG files with the standard library only; shared by the
image generators so that the committed pictures need no imaging package."""

import struct
import zlib


def write_png(path, pixels):
    """pixels: rows (top first) of (r, g, b, a) tuples, all rows equally long."""
    with open(path, "wb") as f:
        f.write(png_bytes(pixels))


def png_bytes(pixels):
    """The PNG file of pixels (as write_png) as bytes."""
    height = len(pixels)
    width = len(pixels[0]) if height else 0
    rows = b"".join(b"\0" + bytes(c for px in row for c in px) for row in pixels)

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header)
            + chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b""))
