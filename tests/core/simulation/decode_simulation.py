#!/usr/bin/env python3
"""Reads the world record (block 9860) and the item records (block 9861) of
saved rigid-body frames with nothing but struct, and checks them against
what the frames held."""
import json
import math
import os
import struct
import subprocess
import sys
import tempfile

WORLD, ITEM = 9860, 9861


def blocks(data, tag):
    """Every (payload start, length) where a block of the tag may begin."""
    found = []
    pos = data.find(struct.pack("<H", tag))
    while pos >= 0:
        if pos + 6 <= len(data):
            (length,) = struct.unpack_from("<I", data, pos + 2)
            if pos + 6 + length <= len(data):
                found.append((pos + 6, length))
        pos = data.find(struct.pack("<H", tag), pos + 1)
    return found


def world_record(data, start, length):
    """flag, W, H, the record's closing 0 and the block's closing 0."""
    if length != 13:
        return None
    flag, w, h, end1, end2 = struct.unpack_from("<BffHH", data, start)
    if flag not in (0, 1) or end1 or end2:
        return None
    return flag, w, h


def item_record(data, start, length):
    """The item record's fields, or None when the bytes are not one."""
    end = start + length
    pos = start
    try:
        f = struct.unpack_from("<d2i4d2B5d3B", data, pos)
        pos += struct.calcsize("<d2i4d2B5d3B")
        n, x, y = struct.unpack_from("<3i", data, pos)
        pos += 12
        if n < 0 or pos + 16 * n > end:
            return None
        rel = [struct.unpack_from("<2i", data, pos + 8 * i) for i in range(n)]
        pos += 8 * n
        area = [struct.unpack_from("<2i", data, pos + 8 * i) for i in range(n)]
        pos += 8 * n
        ox, oy, left, top, width, height = struct.unpack_from("<6i", data, pos)
        pos += 24
        (radius,) = struct.unpack_from("<d", data, pos)
        pos += 8
        (outline_end,) = struct.unpack_from("<H", data, pos)
        pos += 2
        angle, bx, by = struct.unpack_from("<3f", data, pos)
        pos += 12
        item_end, block_end = struct.unpack_from("<2H", data, pos)
        pos += 4
    except struct.error:
        return None
    if pos != end or outline_end or item_end or block_end:
        return None
    return {
        "angle": f[0], "offset": (f[1], f[2]), "material": f[3:7], "movable": f[7], "density_used": f[8],
        "force": f[9:14], "apply": f[14], "continuous": f[15], "kind": f[16],
        "n": n, "x": x, "y": y, "rel": [tuple(p) for p in rel], "area": [tuple(p) for p in area],
        "centre": (ox, oy), "rect": (left, top, width, height), "radius": radius, "body": (angle, bx, by),
    }


def half_up_mean(values):
    return math.floor(sum(values) / len(values) + 0.5)


def check(rec_path, json_path):
    data = open(rec_path, "rb").read()
    want = json.load(open(json_path))
    worlds = [w for w in (world_record(data, s, l) for s, l in blocks(data, WORLD)) if w]
    assert len(worlds) == 1, worlds
    flag, w, h = worlds[0]
    assert flag == 1
    assert abs(w - want["world"][0]) < 1e-4 and abs(h - want["world"][1]) < 1e-4, (w, h)
    items = [i for i in (item_record(data, s, l) for s, l in blocks(data, ITEM)) if i]
    assert len(items) == len(want["items"]), (len(items), len(want["items"]))
    for got, obj in zip(items, want["items"]):
        assert got["kind"] == obj["kind"], got["kind"]
        assert got["n"] == len(obj["points"]) and got["rel"] == [tuple(p) for p in obj["points"]], got["rel"]
        assert (got["x"], got["y"]) == (obj["x"], obj["y"])
        # The outline in the area is the relative one at the object's place.
        assert got["area"] == [(p[0] + obj["x"], p[1] + obj["y"]) for p in got["rel"]], got["area"]
        sx, sy = obj["areaX"], obj["areaY"]
        if obj["kind"] == 0:
            centre = (half_up_mean([p[0] for p in got["rel"]]), half_up_mean([p[1] for p in got["rel"]]))
            assert got["radius"] == 0.0
        else:
            centre = (obj["width"] // 2, obj["height"] // 2)
            dx = got["rel"][1][0] - got["rel"][0][0]
            dy = got["rel"][1][1] - got["rel"][0][1]
            assert got["radius"] == math.hypot(dx, dy), got["radius"]
        assert got["centre"] == centre, (got["centre"], centre)
        assert got["rect"] == (0, 0, 0, 0)
        assert got["body"][0] == 0.0
        assert abs(got["body"][1] - (sx + centre[0]) / 100) < 1e-4, got["body"]
        assert abs(got["body"][2] - (sy + centre[1]) / 100) < 1e-4, got["body"]
        # A figure as drawn is fixed in place, all its numbers 0, its force
        # not yet applied.
        assert got["material"] == (0.0, 0.0, 0.0, 0.0) and got["movable"] == 0 and got["apply"] == 1


def main():
    with tempfile.TemporaryDirectory() as tmp:
        subprocess.run([sys.argv[1], "--write-samples", tmp], check=True)
        names = sorted(n for n in os.listdir(tmp) if n.endswith(".rec"))
        assert len(names) == 8, names
        for name in names:
            base = os.path.join(tmp, name[:-4])
            check(base + ".rec", base + ".json")
            print("ok", name)


if __name__ == "__main__":
    main()
