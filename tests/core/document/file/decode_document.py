#!/usr/bin/env python3
"""Decodes saved documents with nothing but struct: the head's exact bytes,
the top-level block list and the global block's records in their order."""
import os
import shutil
import struct
import subprocess
import sys
import tempfile


def blocks(data, pos, end):
    """(tag, payload start, payload end) up to the 0 tag; fails on overrun."""
    out = []
    while True:
        assert pos + 2 <= end, "block list without end mark"
        (tag,) = struct.unpack_from("<H", data, pos)
        pos += 2
        if tag == 0:
            return out, pos
        (length,) = struct.unpack_from("<I", data, pos)
        pos += 4
        assert pos + length <= end, "block %d overruns" % tag
        out.append((tag, pos, pos + length))
        pos += length


def check(path):
    data = open(path, "rb").read()
    tag, length = struct.unpack_from("<HI", data, 0)
    assert (tag, length) == (1, 35), (tag, length)
    rec, rlen = struct.unpack_from("<HI", data, 6)
    assert (rec, rlen) == (101, 17)
    assert data[12:29] == b"Norlith Document\0"
    rec, rlen, version = struct.unpack_from("<HII", data, 29)
    assert (rec, rlen, version) == (102, 4, 16301100)
    assert struct.unpack_from("<H", data, 39)[0] == 0
    top, end = blocks(data, 0, len(data))
    assert end == len(data), "bytes after the end mark"
    tags = [t for t, _, _ in top]
    assert tags == [1, 2, 10, 20], tags
    _, gstart, gend = top[1]
    records, gpos = blocks(data, gstart, gend)
    assert gpos == gend
    rtags = [t for t, _, _ in records]
    expected = [201, 202, 203, 204, 205] + ([206] if 206 in rtags else []) + [103, 2201]
    assert rtags == expected, rtags
    for t, s, e in records:
        if t in (201, 202, 203):
            (n,) = struct.unpack_from("<I", data, s)
            assert n <= e - s
        if t == 103:
            assert e - s == 27
            page = struct.unpack_from("<6i3B", data, s)
            assert 0 < page[1] <= 59400, page
        if t == 2201:
            assert e - s == 2
    _, mstart, mend = top[3]
    (count,) = struct.unpack_from("<I", data, mstart)
    pos = mstart + 4
    for _ in range(count):
        (l,) = struct.unpack_from("<H", data, pos)
        pos += 2
        assert l >= 1 and data[pos + l - 1] == 0
        pos += l
        (size,) = struct.unpack_from("<I", data, pos)
        pos += 4 + size
    assert pos == mend, "media block size"


def check_png(path):
    """The empty document's preview: a PNG of the zone (10,10)-(100,100),
    90 x 90 hundredths of a millimetre, 3 x 3 pixels at 72 dpi."""
    data = open(path, "rb").read()
    assert data[:8] == b"\x89PNG\r\n\x1a\n"
    length, kind, width, height = struct.unpack_from(">I4sII", data, 8)
    assert kind == b"IHDR" and (width, height) == (3, 3), (kind, width, height)
    if shutil.which("pngcheck"):
        subprocess.run(["pngcheck", "-q", path], check=True)


def main():
    with tempfile.TemporaryDirectory() as tmp:
        subprocess.run([sys.argv[1], "--write-samples", tmp], check=True)
        names = sorted(os.listdir(tmp))
        assert names, "no samples written"
        for name in names:
            if name.endswith(".png"):
                check_png(os.path.join(tmp, name))
            else:
                check(os.path.join(tmp, name))
            print("ok", name)


if __name__ == "__main__":
    main()
