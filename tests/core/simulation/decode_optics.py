#!/usr/bin/env python3
"""Reads saved optics frames (the seeds of the opticsframe fuzz target,
written by tst_opticsframe) with nothing but struct: the frame's world
record (block 9860) and each traced object's item record (block 9861)
hold no data, only their closing 0, and every object's record is led by
its class id as the area writes it."""
import os
import struct
import sys

WORLD, ITEM = 9860, 9861


def empty_blocks(data, tag):
    """Blocks of the tag whose payload is just a closing u16 0."""
    found = 0
    key = struct.pack("<H", tag)
    pos = data.find(key)
    while pos >= 0:
        if pos + 8 <= len(data):
            length, end = struct.unpack_from("<IH", data, pos + 2)
            if length == 2 and end == 0:
                found += 1
        pos = data.find(key, pos + 1)
    return found


def main():
    corpus = sys.argv[1]
    # Seed name -> (world records, item records): sources, mirror lines,
    # glass bodies and ray diagrams have an item, the slab and prism none.
    expected = {"empty": (1, 0), "everything": (1, 4), "facing-mirrors": (1, 3), "diagrams": (1, 4),
                "bodies-first": (1, 4)}
    failures = []
    for name, (worlds, items) in expected.items():
        for selector in range(4):
            path = os.path.join(corpus, "%s-%d" % (name, selector))
            with open(path, "rb") as f:
                data = f.read()[1:]
            got = (empty_blocks(data, WORLD), empty_blocks(data, ITEM))
            if got != (worlds, items):
                failures.append("%s: %s world and item records, expected %s" % (path, got, (worlds, items)))
    for line in failures:
        print(line)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
