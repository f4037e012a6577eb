#!/usr/bin/env python3
"""Writes the chemistry object package core/resources/chemistry.dat.

The package holds the 22 whole-set pictures of the chemistry toolbox, each
an object-group file composed of the editor's own apparatus in the
textbook arrangement its name gives, written by the editor's group writer
(the program scripts/gen_chemistry_package/, built with the core) and
packed in the package format (scripts/gen_object_packages.py): "NLOPKG",
version 0x01000000, the entries' GB2312 names in the order below, the data
without gaps.

    scripts/gen_chemistry_package.py [--out file] [--tool program]

Without --tool the writer is built in DRAVIX_GEN_BUILD_DIR (default:
build-test of the worktree, configured when missing).
"""
import argparse
import os
import subprocess
import sys
import tempfile

TOP = os.path.abspath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
sys.path.insert(0, os.path.join(TOP, "scripts"))

# Class ids of the apparatus.
BEAKER, CONICAL, ROUND, FLAT, DISTIL, BOTTLE, TROUGH_VESSEL = 4001, 4002, 4003, 4004, 4005, 4006, 4010
TUBE, CONNECTING, STRAIGHT, CURVED = 4101, 4109, 4110, 4111
LONG_FUNNEL, SEPARATORY = 4202, 4203
STAND, LAMP, BLOWTORCH, KIPP, CONDENSER, THERMOMETER = 4301, 4302, 4303, 4304, 4305, 4306
CLAMP, RING, FLAME, TORCH_FLAME = 4307, 4308, 4312, 4314

UP, DOWN, RIGHT = 0, 18000, 26500  # turns: as made, upside down, lying mouth right and a little down


def row(cid, x, y, w, h, turn=0, level=-1, stopper=0):
    return (cid, x, y, w, h, turn, level, stopper)


def heated_tube(x=0):
    """An iron stand whose clamp holds a test tube lying mouth right over an
    alcohol lamp with its flame; the tube's mouth ends near (x + 4300, 1650)."""
    return [row(STAND, x, 0, 3000, 4000), row(CLAMP, x + 600, 1500, 2700, 300, DOWN),
            row(TUBE, x + 2400, 150, 600, 3000, RIGHT, 1.0, 1),
            row(LAMP, x + 1500, 2600, 1500, 1500), row(FLAME, x + 1950, 1800, 600, 900)]


def over_water(x, bottle=BOTTLE):
    """A trough vessel with water and an upside-down gas bottle (or test
    tube) standing in it, the pipe's end under its mouth at (x + 1700, 4300)."""
    width = 1400 if bottle == BOTTLE else 600
    return [row(TROUGH_VESSEL, x, 2500, 4000, 2200, UP, 0.25),
            row(bottle, x + 1700 - width // 2, 1500, width, 2800, DOWN, 0.05)]


def on_ring(vessel, x, w=1500, h=3000):
    """A flask on the iron ring with gauze of a stand, an alcohol lamp and
    its flame beneath."""
    return [row(STAND, x - 1200, 200, 3200, 5800), row(RING, x - 300, 3200, 2100, 300),
            row(vessel, x, 300, w, h, UP, 0.7, 1),
            row(LAMP, x - 0, 4400, 1500, 1500), row(FLAME, x + 450, 3550, 600, 900)]


SETS = [
    ("装置制取氧气.DGO",
     heated_tube() + [row(CURVED, 4300, 1570, 2700, 2730)] + over_water(5300)),
    ("装置排水法收集氢气.DGO",
     [row(STAND, 0, 0, 3000, 4000), row(CLAMP, 600, 1800, 1500, 300, DOWN),
      row(TUBE, 1400, 1000, 600, 3000, UP, 0.7, 1), row(CURVED, 1700, 900, 4800, 3400)] + over_water(4800)),
    ("装置向下排空气法收集氢气.DGO",
     [row(STAND, 0, 0, 3000, 5500), row(CLAMP, 600, 3300, 1500, 300, DOWN),
      row(TUBE, 1400, 2500, 600, 3000, UP, 0.7, 1), row(TUBE, 1400, -1000, 600, 3000, DOWN),
      row(STRAIGHT, 1700, 2500, 0, -2700)]),
    ("装置氢气还原CuO.DGO",
     [row(KIPP, 0, 800, 1980, 3330), row(STRAIGHT, 2400, 1770, 2800, 0)] +
     [(c, x + 3000, y, w, h, t, l, s) for c, x, y, w, h, t, l, s in heated_tube()]),
    ("装置制取二氧化碳.DGO",
     [row(CONICAL, 0, 1500, 2500, 3000, UP, 0.75, 1), row(LONG_FUNNEL, 650, -1300, 1200, 3000, UP, 0.9),
      row(CURVED, 1450, 1450, 3300, 2650), row(BOTTLE, 4000, 1500, 1500, 3000, UP, 1.0)]),
    ("装置CO还原CuO.DGO",
     [row(CONNECTING, 1500, 1500, 4500, 300), row(BLOWTORCH, 2900, 2000, 1800, 3000),
      row(TORCH_FLAME, 3250, 1150, 600, 900), row(STRAIGHT, 6000, 1650, 1800, 0),
      row(STRAIGHT, 7800, 1650, 0, 2400), row(BEAKER, 6800, 2300, 2000, 2400, UP, 0.4),
      row(STRAIGHT, 1500, 1650, -800, 0), row(LAMP, 0, 2400, 1500, 1500), row(FLAME, 450, 1600, 600, 900)]),
    ("装置碳酸根离子检验.DGO",
     [row(TUBE, 500, 1000, 600, 3000, UP, 0.6, 1), row(CURVED, 800, 900, 2500, 3000),
      row(TUBE, 3000, 1500, 600, 3000, UP, 0.5)]),
    ("装置鉴别Na2CO3和NaHCO3.DGO",
     heated_tube() + [row(CURVED, 4300, 1570, 1700, 2830), row(TUBE, 5700, 1500, 600, 3000, UP, 0.4)]),
    ("装置加热NaHCO3.DGO",
     heated_tube() + [row(CURVED, 4300, 1570, 2000, 2930), row(BEAKER, 5200, 2300, 2200, 2400, UP, 0.4)]),
    ("装置制取氯气.DGO",
     on_ring(ROUND, 1500) + [row(SEPARATORY, 1750, -2700, 1000, 3000, UP, 0.8),
                             row(CURVED, 2350, 400, 2900, 3600), row(BOTTLE, 4500, 1000, 1500, 3000),
                             row(CURVED, 5400, 900, 2400, 3600), row(BEAKER, 6700, 2500, 2200, 2400, UP, 0.4)]),
    ("装置CO还原氧化铁.DGO",
     [row(CONNECTING, 1500, 1500, 4500, 300), row(BLOWTORCH, 2900, 2000, 1800, 3000),
      row(TORCH_FLAME, 3250, 1150, 600, 900), row(CURVED, 6000, 1570, 1800, 2500),
      row(TUBE, 7500, 1500, 600, 3000, UP, 0.4), row(STRAIGHT, 1500, 1650, -800, 0),
      row(LAMP, 0, 2400, 1500, 1500), row(FLAME, 450, 1600, 600, 900)]),
    ("装置乙烯的实验室制法.DGO",
     on_ring(DISTIL, 1500) + [row(THERMOMETER, 2250, -1000, 0, 3200), row(CURVED, 3000, 1000, 3200, 3300)]
     + over_water(4500)),
    ("装置实验室蒸馏石油.DGO",
     on_ring(DISTIL, 1500) + [row(THERMOMETER, 2250, -1000, 0, 2200), row(CONDENSER, 3100, 1500, 4500, 1000, 34500),
                              row(CONICAL, 7300, 2500, 1800, 2200, UP, 0.8)]),
    ("装置乙酸乙脂的制取.DGO",
     [row(STAND, 0, 0, 3000, 4000), row(CLAMP, 600, 1500, 2000, 300, DOWN),
      row(TUBE, 1600, 100, 600, 3000, 31500, 0.6, 1), row(LAMP, 1400, 2700, 1500, 1500),
      row(FLAME, 1850, 1900, 600, 900), row(CURVED, 2900, 700, 2500, 2500),
      row(TUBE, 5100, 1300, 600, 3000, UP, 0.6)]),
    ("集气装置集气瓶.DGO",
     [row(BOTTLE, 1000, 1500, 1500, 3000), row(CURVED, 0, 1000, 1750, 3300)]),
    ("集气装置集气瓶带塞子.DGO",
     [row(BOTTLE, 1000, 1500, 1500, 3000, UP, -1, 1), row(CURVED, 0, 1000, 1500, 3300),
      row(CURVED, 2000, 1000, 1500, 1000, DOWN)]),
    ("集气装置集气瓶带液体烧杯.DGO",
     [row(BOTTLE, 1000, 1500, 1500, 3000, UP, -1, 1), row(CURVED, 0, 1000, 1500, 3300),
      row(CURVED, 2000, 1000, 2600, 3000), row(BEAKER, 3500, 2600, 2200, 2400, UP, 0.4)]),
    ("集气装置试管带液体.DGO",
     [row(TUBE, 1000, 1500, 600, 3000, UP, 0.5), row(CURVED, 0, 1000, 1300, 3300)]),
    ("集气装置试管带塞子.DGO",
     [row(TUBE, 1000, 1500, 600, 3000, UP, -1, 1), row(CURVED, 0, 1000, 1300, 3300)]),
    ("集气装置烧杯带液体.DGO",
     [row(BEAKER, 1000, 1800, 2500, 3000, UP, 0.4), row(CURVED, 0, 1000, 2250, 3500)]),
    ("集气装置水槽带试管.DGO",
     [row(CURVED, 0, 1000, 1700, 3300)] + [(c, x - 3000, y, w, h, t, l, s) for c, x, y, w, h, t, l, s in
                                           over_water(3000, TUBE)]),
    ("集气装置水槽加集气瓶.DGO",
     [row(CURVED, 0, 1000, 1700, 3300)] + [(c, x - 3000, y, w, h, t, l, s) for c, x, y, w, h, t, l, s in
                                           over_water(3000)]),
]


def table():
    """The set table as the writer reads it."""
    from gen_object_packages import writer_table

    return writer_table(("set " + name, objects) for name, objects in SETS)


def build_tool():
    from gen_object_packages import build_writer

    return build_writer("dravix_chemistrysets", "gen_chemistry_package")


def chemistry_package(tool=None):
    from gen_object_packages import package

    tool = tool or build_tool()
    with tempfile.TemporaryDirectory() as folder:
        env = dict(os.environ, QT_QPA_PLATFORM="offscreen", ASAN_OPTIONS="detect_leaks=0")
        subprocess.run([tool, folder], input=table().encode("utf-8"), check=True, env=env)
        entries = []
        for name, _ in SETS:
            with open(os.path.join(folder, name), "rb") as f:
                entries.append((name, f.read()))
    return package(entries)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--out", default=os.path.join(TOP, "core", "resources", "chemistry.dat"))
    parser.add_argument("--tool", help="the whole-set writer (built when not given)")
    args = parser.parse_args()
    data = chemistry_package(args.tool)
    with open(args.out, "wb") as f:
        f.write(data)
    print("%s: %d bytes" % (args.out, len(data)))


if __name__ == "__main__":
    sys.exit(main())
