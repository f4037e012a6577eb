#!/usr/bin/env python3
"""Runs the chemistry package generator with the writer of this build and
compares its package byte for byte with the committed one; then reads the
committed package's head with struct and its 22 entry names with iconv, in
the order of the whole sets' class ids, against the text resources.

    check_chemistry_package.py <writer> <chemistry.dat> <TextResource_zh_CN.xml>
"""
import os
import struct
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

TOP = os.path.abspath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", ".."))
IDS = [5001, 5002, 5003, 5004, 5005, 5006, 5011, 5012, 5013, 5014, 5021,
       5022, 5023, 5024, 5031, 5032, 5033, 5034, 5035, 5036, 5037, 5038]


def main():
    writer, committed, resources = sys.argv[1:4]
    with tempfile.TemporaryDirectory() as tmp:
        out = os.path.join(tmp, "chemistry.dat")
        subprocess.run([sys.executable, os.path.join(TOP, "scripts", "gen_chemistry_package.py"),
                        "--tool", writer, "--out", out], check=True, stdout=subprocess.DEVNULL)
        fresh = open(out, "rb").read()
    data = open(committed, "rb").read()
    assert fresh == data, "the generator writes another package (%d bytes, committed %d)" % (len(fresh), len(data))

    assert data[:6] == b"NLOPKG", data[:6]
    version, count, total = struct.unpack_from("<III", data, 6)
    assert version == 0x01000000 and count == 22 and total == len(data), (hex(version), count, total, len(data))
    texts = {item.get("id"): item.get("value") for item in ET.parse(resources).getroot().iter("item")}
    offset = 18 + 50 * count
    for i, cid in enumerate(IDS):
        raw, start, size = struct.unpack_from("<42sII", data, 18 + 50 * i)
        name = subprocess.run(["iconv", "-f", "GB2312", "-t", "UTF-8"], input=raw.rstrip(b"\0"),
                              stdout=subprocess.PIPE, check=True).stdout.decode("utf-8")
        assert name == texts[str(cid)] + ".DGO", (cid, name)
        assert start == offset and size > 0, (cid, start, offset, size)
        offset += size
        print("ok", cid, name)
    assert offset == len(data), "bytes after the last entry"


if __name__ == "__main__":
    main()
