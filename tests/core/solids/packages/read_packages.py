#!/usr/bin/env python3
"""Reads the two object packages on its own (GB2312 names by Python's
codecs) and checks that every physics picture class (ids 3700-3752 and
3780-3789, whose entry is the text of the id followed by ".tif") and every
chemistry set finds its entry, that the entries lie whole inside their
package, that the pictures are little-endian TIFFs at most 400 pixels a side
and the sets object-group files.

    read_packages.py Physics.dat chemistry.dat TextResource_zh_CN.xml
"""
import struct
import sys
import xml.etree.ElementTree as ET

CHEMISTRY = [
    "装置制取氧气", "装置排水法收集氢气", "装置向下排空气法收集氢气", "装置氢气还原CuO", "装置制取二氧化碳",
    "装置CO还原CuO", "装置碳酸根离子检验", "装置鉴别Na2CO3和NaHCO3", "装置加热NaHCO3", "装置制取氯气",
    "装置CO还原氧化铁", "装置乙烯的实验室制法", "装置实验室蒸馏石油", "装置乙酸乙脂的制取", "集气装置集气瓶",
    "集气装置集气瓶带塞子", "集气装置集气瓶带液体烧杯", "集气装置试管带液体", "集气装置试管带塞子",
    "集气装置烧杯带液体", "集气装置水槽带试管", "集气装置水槽加集气瓶",
]


def entries(path):
    data = open(path, "rb").read()
    assert data[:6] == b"NLOPKG", path
    version, count, end = struct.unpack_from("<III", data, 6)
    assert version == 0x01000000 and end == len(data), path
    out = []
    for i in range(count):
        name, offset, size = struct.unpack_from("<42sII", data, 18 + 50 * i)
        text = name.split(b"\0", 1)[0].decode("gb2312")
        assert offset >= 18 + 50 * count and offset + size <= end, text
        out.append((text, data[offset:offset + size]))
    return out


def lookup(table, wanted):
    """The first entry whose name begins with wanted, as the editor looks."""
    for name, data in table:
        if name.startswith(wanted):
            return name, data
    return None, None


def tiff_size(data):
    assert data[:4] == b"II*\0"
    ifd = struct.unpack_from("<I", data, 4)[0]
    count = struct.unpack_from("<H", data, ifd)[0]
    size = {}
    for k in range(count):
        tag, kind, _, value = struct.unpack_from("<HHII", data, ifd + 2 + 12 * k)
        if tag in (256, 257):
            size[tag] = value & 0xFFFF if kind == 3 else value
    return size[256], size[257]


def main(physics, chemistry, texts):
    resources = {e.get("id"): e.get("value") for e in ET.parse(texts).getroot()}
    table = entries(physics)
    assert len(table) == 64
    ids = list(range(3700, 3753)) + list(range(3780, 3790))
    for cid in ids:
        # 3741 builds the iron wheel's class and shows its picture.
        key = str(3740 if cid == 3741 else cid)
        wanted = resources[key] + ".tif"
        name, data = lookup(table, wanted)
        assert name == wanted, "%d: %s finds %s" % (cid, wanted, name)
        w, h = tiff_size(data)
        assert 0 < w <= 400 and 0 < h <= 400, (name, w, h)
    sets = entries(chemistry)
    assert [n for n, _ in sets] == [n + ".DGO" for n in CHEMISTRY]
    for name, data in sets:
        assert data[:2] == b"\x65\x00" and data[6:25] == b"Norlith ObjectGroup", name
    print("%d pictures and %d sets found" % (len(ids), len(sets)))
    return 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:4]))
