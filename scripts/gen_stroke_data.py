#!/usr/bin/env python3
"""Writes scripts/stroke.dat, the stroke file of the editor's font-order data.

Source: the stroke sequences of Debian's fcitx5-module-pinyinhelper
(/usr/share/fcitx5/pinyinhelper/py_stroke.mb, LGPL-2.1+), one line
"<strokes> <character>" per character, each stroke a digit 1 to 5:
1 heng (horizontal), 2 shu (vertical), 3 pie (left-falling), 4 dian (dot),
5 zhe (turning). These digits are the codes written; 0 means no stroke.

Layout: one 20-byte record per cell of the GB2312 hanzi area (6768 cells,
the five empty cells 3755 to 3759 included), the record of ordinal n at
byte 20 * n. A record is five little-endian uint32 words; word k holds
codes 6k to 6k+5 as base-30 digits, least significant first. Every GB2312
hanzi has at most 30 strokes, so nothing is cut.

The package is read where it is installed, or else fetched with
"apt-get download" into a temporary folder; nothing is installed.
"""
import os
import shutil
import struct
import subprocess
import sys
import tempfile

PACKAGE = "fcitx5-module-pinyinhelper"
DATA = "usr/share/fcitx5/pinyinhelper/py_stroke.mb"
HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "stroke.dat")
ROW, CELLS, CODES = 94, 6768, 30


def read_sequences(path):
    strokes = {}
    with open(path, encoding="utf-8") as f:
        for line in f:
            parts = line.split()
            if len(parts) == 2 and parts[0].isdigit():
                strokes.setdefault(parts[1], parts[0])
    return strokes


def source_file(tmp):
    installed = "/" + DATA
    if os.path.exists(installed):
        return installed
    subprocess.run(["apt-get", "download", PACKAGE], cwd=tmp, check=True)
    deb = next(f for f in os.listdir(tmp) if f.endswith(".deb"))
    subprocess.run(["dpkg-deb", "-x", deb, "root"], cwd=tmp, check=True)
    return os.path.join(tmp, "root", DATA)


def record(sequence):
    codes = [int(c) for c in sequence] + [0] * (CODES - len(sequence))
    words = []
    for k in range(5):
        word = 0
        for code in reversed(codes[6 * k:6 * k + 6]):
            word = word * 30 + code
        words.append(word)
    return struct.pack("<5I", *words)


def main():
    tmp = tempfile.mkdtemp()
    try:
        strokes = read_sequences(source_file(tmp))
    finally:
        shutil.rmtree(tmp)
    out = bytearray()
    missing = []
    for n in range(CELLS):
        try:
            hanzi = bytes([0xB0 + n // ROW, 0xA1 + n % ROW]).decode("gb2312")
        except UnicodeDecodeError:
            out += bytes(20)
            continue
        sequence = strokes.get(hanzi, "")
        if not sequence:
            missing.append(hanzi)
        if len(sequence) > CODES or any(c not in "12345" for c in sequence):
            sys.exit("unexpected stroke sequence for %s: %s" % (hanzi, sequence))
        out += record(sequence)
    with open(OUT, "wb") as f:
        f.write(out)
    print("wrote %s: %d bytes, %d hanzi without strokes %s"
          % (OUT, len(out), len(missing), "".join(missing)))


if __name__ == "__main__":
    main()
