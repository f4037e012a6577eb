#!/usr/bin/env python3
"""Decodes the chemistry objects' records with nothing but struct: each
record's derived-property block holds the blocks its class writes, in order,
with the lengths and fields they must have. The records come from the
records test, which writes one file per class and flavour when asked."""
import os
import struct
import subprocess
import sys
import tempfile

DERIVED = 2000


def blocks(data, pos, end):
    """[(tag, start, end)] of a block list up to its 0 tag, and the end."""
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


def derived(data, start, end):
    """The derived-property blocks of an object record at start."""
    top, _ = blocks(data, start + 20, end)  # after anchor, x, y, width, height
    found = [b for b in top if b[0] == DERIVED]
    assert len(found) == 1, [t for t, _, _ in top]
    _, s, e = found[0]
    inner, pos = blocks(data, s, e)
    assert pos == e, "bytes after the derived blocks"
    return inner


# Line and fill records: their fields, then u16 0; the Windows-compatible
# flavour keeps more fields.
LINE = {False: 12, True: 16}
FILL = {False: 10, True: 16}


def record_end(data, pos, end, size):
    """Skips a line or fill record of size bytes and its end mark."""
    assert pos + size + 2 <= end, "record overruns its block"
    assert struct.unpack_from("<H", data, pos + size)[0] == 0, "record without its end mark"
    return pos + size + 2


def check_arrow(data, start, end):
    tags = derived(data, start, end)
    assert tags[0][0] == 2620 and tags[0][2] - tags[0][1] == 4, tags[0]
    position, flag, percent = struct.unpack_from("<BBH", data, tags[0][1])
    assert position in (0, 1) and percent > 0, (position, percent)
    assert [t for t, _, _ in tags[1:]] in ([], [2630], [2631], [2630, 2631]), tags


# The strings the records test gives the atom diagram: symbol, charge,
# mass number, atomic number.
ATOM_STRINGS = ["铁", "3+", "56", "26"]


def iconv(text, encoding):
    return subprocess.run(["iconv", "-f", "UTF-8", "-t", encoding], input=text.encode("utf-8"),
                          stdout=subprocess.PIPE, check=True).stdout


def check_atom(data, tags, nlf):
    assert [t for t, _, _ in tags] == [2930], tags
    _, pos, end = tags[0]
    for text in ATOM_STRINGS:
        if nlf:
            n = data[pos]
            pos += 1
            # The Windows-compatible form keeps two bytes a character and a
            # closing one, padded with 0.
            gbk = iconv(text, "GBK")
            assert n == 2 * len(text) + 1 and data[pos:pos + n] == gbk + b"\0" * (n - len(gbk)), (text, data[pos:pos + n])
        else:
            (n,) = struct.unpack_from("<I", data, pos)
            pos += 4
            assert data[pos:pos + n] == iconv(text, "UTF-16LE"), (text, data[pos:pos + n])
        pos += n
    count = data[pos]
    electrons = struct.unpack_from("<7H", data, pos + 1)
    assert count == 4 and electrons == (2, 8, 14, 2, 0, 0, 0), (count, electrons)
    pos += 15
    # Three font records (60-byte face record, twips, colour, end mark): 12,
    # 10 and 8 points.
    for twips in (240, 200, 160):
        assert struct.unpack_from("<H", data, pos + 60)[0] == twips
        assert struct.unpack_from("<H", data, pos + 66)[0] == 0, "font record without its end mark"
        pos += 68
    assert record_end(data, record_end(data, pos, end, LINE[nlf]), end, LINE[nlf]) == end, "2930: two line records"


# The blocks of the apparatus that hold no liquid (and the funnels after
# the vessel block), field by field: L line, F fill, B byte, D double.
APPARATUS = {
    4311: [(2700, "L")], 4306: [(2700, "L"), (2860, "FL")], 4305: [(2850, "FFB")],
    4106: [(2770, "LFFBB")], 4107: [(2700, "L")], 4108: [(2780, "LFB")],
    4109: [(2790, "F")], 4110: [(2800, "DDDBBBF")], 4111: [(2800, "DDDBBBF")], 4112: [(2800, "DDDBBBF")],
    4201: [(2710, "LF")], 4202: [(2710, "LF")], 4203: [(2710, "LF"), (2810, "FFB")], 4204: [(2710, "LF"), (2810, "FFB")],
    4301: [(2820, "LFF")],
    4307: [(2870, "F")], 4308: [(2870, "F"), (2880, "LD")], 4309: [(2700, "L")], 4310: [(2700, "L")],
    4312: [(2900, "FFF")], 4313: [(2910, "FFFFF")], 4315: [(2700, "L")], 4403: [(2700, "L")],
    4302: [(2710, "LF"), (2830, "LF")], 4303: [(2710, "LF")], 4304: [(2710, "LF"), (2840, "FFBBB")],
}
# A new pipe's sizes: rubber radius, rubber length, pipe radius (mm).
PIPE_SIZES = {4110: (1.2, 5.0, 0.5), 4111: (1.2, 5.0, 0.8), 4112: (1.2, 5.0, 0.8)}


def check_fields(cid, nlf, data, tags):
    expected = APPARATUS[cid]
    assert [t for t, _, _ in tags] == [t for t, _ in expected], (cid, tags)
    for (tag, s, e), (_, fields) in zip(tags, expected):
        pos, doubles, flags = s, [], []
        for kind in fields:
            if kind == "L":
                pos = record_end(data, pos, e, LINE[nlf])
            elif kind == "F":
                pos = record_end(data, pos, e, FILL[nlf])
            elif kind == "B":
                assert data[pos] in (0, 1), (cid, tag, data[pos])
                flags.append(data[pos])
                pos += 1
            else:
                doubles.append(struct.unpack_from("<d", data, pos)[0])
                pos += 8
        assert pos == e, (cid, tag, "bytes after the fields", e - pos)
        if tag == 2800:
            assert tuple(doubles) == PIPE_SIZES[cid], (cid, doubles)
            assert flags == [0, 0, 0], flags
        if tag in (2850, 2770, 2810):
            assert flags[0] == 1, (cid, "stopper shown", flags)
        if tag == 2880:
            assert doubles == [1.6], (cid, "gauze spacing", doubles)
        if tag == 2840:
            assert flags == [1, 1, 1], (cid, "granules, tube and drain stopper shown", flags)
        if tag == 2780:
            assert flags == [0], (cid, "bent nozzle tube made without stopper")


def check(name, data):
    nlf = data[0] == 1
    cid = struct.unpack_from("<H", data, 1)[0]
    rec = 3
    tags = derived(data, rec, len(data))
    names = [t for t, _, _ in tags]
    size = {t: e - s for t, s, e in tags}
    if 4800 <= cid <= 4810:
        assert names == [2600] and size[2600] == 7, (names, size)
    elif 4700 <= cid <= 4716:
        assert names == [2610] and size[2610] == 1, (names, size)
        assert data[tags[0][1]] < 9
    elif cid == 2900:
        assert names == [2940] and size[2940] == 5, (names, size)
        left, right, top, bottom, links = struct.unpack_from("<5B", data, tags[0][1])
        assert max(left, right, top, bottom) <= 12 and links <= 3
    elif cid == 4601:
        assert names == [2620], names
        _, s, e = tags[0]
        (n,) = struct.unpack_from("<H", data, s)
        assert n == 2, n
        # The first arrow's record follows the count: a whole geometry
        # record, whose derived-property block carries the arrow's fields.
        check_arrow(data, s + 2, e)
    elif cid == 4602:
        check_arrow(data, rec, len(data))
    elif cid in APPARATUS:
        check_fields(cid, nlf, data, tags)
    elif 4001 <= cid <= 4113:
        own = {4101: [2720], 4113: [2720, 2890], 4102: [2750], 4103: [2750], 4104: [2760], 4105: [2760],
               4002: [2730], 4003: [2730], 4004: [2730], 4005: [2730], 4006: [2730], 4007: [2740]}.get(cid, [])
        assert names == [2710] + own, (cid, names)
        _, s, e = tags[0]
        assert record_end(data, record_end(data, s, e, LINE[nlf]), e, FILL[nlf]) == e, "2710: a line and a fill record"
        for t, s, e in tags[1:]:
            if t == 2890:
                assert e - s == 2, "2890 is written as 2"
                continue
            after = record_end(data, s, e, FILL[nlf])
            rest = {2720: 1, 2740: 1, 2730: 9}.get(t, 0)
            assert e - after == rest, (t, e - after)
    elif cid == 4501:
        check_atom(data, tags, nlf)
    else:
        # The inline formula and the equation and ellipse write none.
        assert names == [], (cid, names)
    return cid


def main():
    with tempfile.TemporaryDirectory() as tmp:
        env = dict(os.environ, DRAVIX_CHEMISTRY_CORPUS=tmp, QT_QPA_PLATFORM="offscreen")
        subprocess.run([sys.argv[1], "roundTrip"], check=True, env=env, stdout=subprocess.DEVNULL)
        names = sorted(os.listdir(tmp))
        assert len(names) > 40, "records written: %d" % len(names)
        for name in names:
            data = open(os.path.join(tmp, name), "rb").read()
            check(name, data)
            print("ok", name)


if __name__ == "__main__":
    main()
