#!/usr/bin/env python3
"""The apparatus pictures of core/resources/Physics.dat that are drawn from
the editor's own objects.

Each picture below is composed of objects as a teacher draws them: taken
from the toolbox and dragged on the page, then given a fill, a line or a
text (scripts/gen_physics_package/, built with the core, draws them and
writes each as a TIFF of palette colours). The pictures of Debian's
openclipart-svg and the package itself are scripts/gen_object_packages.py's.

    scripts/gen_physics_package.py <folder> [--tool program]

writes the pictures into folder, for a look; without --tool the writer is
built in DRAVIX_GEN_BUILD_DIR (default: build-test of the worktree,
configured when missing).
"""
import argparse
import os
import subprocess
import sys
import tempfile

TOP = os.path.abspath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
sys.path.insert(0, os.path.join(TOP, "scripts"))

# Class ids of the objects the pictures are made of.
RECT, TRAPEZOID, TRIANGLE, CIRCLE, ELLIPSE, LINE, ARC, TEXT = 100, 105, 110, 121, 122, 130, 151, 989
CYLINDER, SPHERE, CAP = 830, 840, 841
FLOOR, BLOCK, BALL, HEAVY, HOOK_HEAVY, HOOK, RULER, CALIPER = 3104, 3105, 3106, 3108, 3115, 3116, 3110, 3112
SPRING_BALANCE, GROOVE, DESK, TICKER_TAPE = 3131, 3135, 3138, 3142
TUNING_FORK, COIL, METER_DIAL, ARC_SCALE = 3402, 3622, 3596, 3597
WEIGHT_10G, WEIGHT_5G, WEIGHT_2G, WEIGHT_1G = 6025, 6018, 6026, 6027
AMMETER, VOLTMETER = 8011, 8012
FLAT_FLASK = 4004

WOOD = "fill=D9B98A"
STEEL = "fill=B4B9C0"
DARK = "fill=4A4F57"
RED = "fill=D8403A"
BLUE = "fill=3A62C8"
BLACK = "fill=202020"


def row(cid, x1, y1, x2, y2, *keys):
    return (cid, x1, y1, x2, y2) + keys


def text(x, y, words, size=12):
    return row(TEXT, x, y, x + 100, y + 100, "text=" + words, "size=%d" % size)


def terminal(x, y, colour=BLACK):
    """A binding post seen from the front: a knob on a short stem."""
    return [row(RECT, x - 150, y - 300, x + 150, y, DARK), row(CIRCLE, x - 300, y - 800, x + 300, y - 200, colour)]


def stand(x, top, bottom, base=2000):
    """An insulating rod on a wooden foot."""
    return [row(RECT, x - 200, top, x + 200, bottom, DARK), row(RECT, x - base, bottom, x + base, bottom + 700, WOOD)]


def figure(joints, width=170):
    """A person as lines of one width and a round head; joints names the
    head centre and the ends of the limbs (0.01 mm)."""
    j = joints
    rows = [row(CIRCLE, j["head"][0] - 550, j["head"][1] - 550, j["head"][0] + 550, j["head"][1] + 550,
                "width=%d" % width)]
    for a, b in (("neck", "hip"), ("neck", "elbow1"), ("elbow1", "hand1"), ("neck", "elbow2"), ("elbow2", "hand2"),
                 ("hip", "knee1"), ("knee1", "foot1"), ("hip", "knee2"), ("knee2", "foot2")):
        rows.append(row(LINE, j[a][0], j[a][1], j[b][0], j[b][1], "width=%d" % width))
    return rows


def pose(head, neck, hip, elbow1, hand1, elbow2, hand2, knee1, foot1, knee2, foot2):
    return dict(head=head, neck=neck, hip=hip, elbow1=elbow1, hand1=hand1, elbow2=elbow2, hand2=hand2,
                knee1=knee1, foot1=foot1, knee2=knee2, foot2=foot2)


def side(mm, scale):
    """The picture's longer side in pixels for an object of mm millimetres
    at its class's default scale (pictures are placed at 96 dpi)."""
    return min(400, round(mm / 25.4 * 96 / scale))


# name -> (longer side in pixels, rows)
PICTURES = {
    "安培表(实物图).tif": (side(40, 0.3), [row(AMMETER, 8000, 8000, 14000, 11000)]),
    "电流表(实物图).tif": (side(40, 0.3), [
        row(RECT, 0, 0, 8000, 6000, "fill=ECECEC"), row(METER_DIAL, 800, 600, 7200, 4200),
        text(3600, 3200, "A", 16)] + terminal(2000, 6000, RED) + terminal(6000, 6000)),
    "伏特表(实物图).tif": (side(40, 0.3), [row(VOLTMETER, 8000, 8000, 14000, 11000)]),
    "示教表(实物图).tif": (side(60, 1.0), [
        row(RECT, 0, 0, 9000, 9000, "fill=F2F0E8"), row(METER_DIAL, 700, 700, 8300, 5000),
        text(3900, 4200, "G", 20), row(RECT, 0, 9000, 9000, 9800, WOOD)]
        + terminal(1800, 9000, RED) + terminal(4500, 9000) + terminal(7200, 9000)),
    "电度表(实物图).tif": (side(40, 0.3), [
        row(RECT, 0, 0, 6000, 8000, "fill=E4E6E8"), row(RECT, 700, 1200, 5300, 2800, "fill=FFFFFF"),
        text(1100, 1500, "00251", 18), text(2000, 3300, "kW·h", 12), row(RECT, 1200, 4600, 4800, 5200, DARK),
        row(RECT, 0, 7000, 6000, 8000, "fill=9AA0A8")]),
    "万用表(实物图).tif": (side(40, 0.5), [
        row(RECT, 0, 0, 5000, 8000, "fill=F0C840"), row(RECT, 300, 300, 4700, 3300, "fill=FFFFFF"),
        row(METER_DIAL, 500, 500, 4500, 3000), row(CIRCLE, 1500, 3900, 3500, 5900, BLACK),
        row(LINE, 2500, 4900, 3300, 4100, "pen=FFFFFF", "width=120"), row(CIRCLE, 800, 6500, 1600, 7300, RED),
        row(CIRCLE, 3400, 6500, 4200, 7300, BLACK)]),
    "开关(实物图).tif": (side(40, 0.25), [
        row(RECT, 0, 2000, 9000, 3200, WOOD), row(RECT, 1000, 1200, 2200, 2000, STEEL),
        row(RECT, 6400, 1200, 7600, 2000, STEEL), row(LINE, 1600, 1500, 6800, -1200, "width=220", "pen=8A9098"),
        row(ELLIPSE, 6300, -1800, 7700, -700, BLACK)] + terminal(600, 2000) + terminal(8400, 2000)),
    "滑动变阻(实物图).tif": (side(50, 0.5), [
        row(RECT, 1000, 2200, 9000, 3800, "fill=EDE4D0"), row(COIL, 1000, 3000, 9000, 3000),
        row(RECT, 400, 600, 1000, 4200, STEEL), row(RECT, 9000, 600, 9600, 4200, STEEL),
        row(LINE, 700, 900, 9300, 900, "width=150", "pen=5A6068"), row(RECT, 4400, 500, 5600, 2500, DARK)]
        + terminal(700, 600) + terminal(9300, 4200 + 800)),
    "电阻箱(实物图).tif": (side(60, 1.0), [
        row(RECT, 0, 0, 10000, 6000, WOOD), row(RECT, 0, 0, 10000, 1200, "fill=303030")]
        + [r for k in range(4) for r in (row(CIRCLE, 800 + 2300 * k, 2600, 2300 + 2300 * k, 4100, BLACK),
                                           row(LINE, 1550 + 2300 * k, 3350, 1550 + 2300 * k, 2650, "pen=FFFFFF",
                                               "width=80"))]
        + [text(900 + 2300 * k, 1900, label, 10) for k, label in enumerate(("×1000", "×100", "×10", "×1"))]
        + terminal(1200, 1200) + terminal(8800, 1200, RED)),
    "感应线圈(实物图).tif": (side(50, 0.7), [
        row(RECT, 0, 3600, 9000, 4400, WOOD), row(RECT, 300, 1800, 8700, 2800, DARK),
        row(COIL, 1500, 2300, 7500, 2300)] + terminal(1000, 3600) + terminal(8000, 3600, RED)),
    "导体球(实物图).tif": (side(40, 1.0), [row(SPHERE, 1000, 0, 5000, 4000)] + stand(3000, 4000, 8000)),
    "半圆导体球(实物图).tif": (side(40, 0.5), [row(CAP, 0, 1000, 6000, 3000)] + stand(3000, 1700, 8000)),
    "法拉第圆筒(实物图).tif": (side(40, 1.0), [row(CYLINDER, 1000, 0, 5000, 5000, STEEL)] + stand(3000, 5000, 8500)),
    "验电器(实物图).tif": (side(40, 1.0), [
        row(FLAT_FLASK, 500, 3000, 5500, 9500, "liquid=0"), row(LINE, 3000, 0, 3000, 7000, "width=80"),
        row(CIRCLE, 2300, -900, 3700, 500, STEEL), row(LINE, 3000, 7000, 2300, 8600, "width=50", "pen=C8A000"),
        row(LINE, 3000, 7000, 3700, 8600, "width=50", "pen=C8A000")]),
    "静电计(实物图).tif": (side(40, 1.0), [
        row(CIRCLE, 500, 2500, 6500, 8500, "fill=F4F4F4"), row(ARC_SCALE, 1500, 3500, 5500, 6500),
        row(LINE, 3500, 0, 3500, 5500, "width=80"), row(LINE, 3500, 5500, 4800, 4000, "width=50"),
        row(CIRCLE, 2900, -700, 4100, 500, STEEL)] + stand(3500, 8500, 9500)),
    "打点计时器(实物图).tif": (side(50, 0.5), [
        row(RECT, 0, 3000, 10000, 4200, "fill=3A5FA0"), row(RECT, 1500, 800, 7000, 3000, "fill=6A8FD0"),
        row(TICKER_TAPE, -1000, 2300, 11000, 2900), row(LINE, 4000, 800, 8500, 800, "width=120"),
        row(LINE, 8500, 800, 8500, 2300, "width=80")] + terminal(2500, 800) + terminal(5500, 800, RED)),
    "弹簧秤(实物图).tif": (side(60, 0.5), [row(SPRING_BALANCE, 0, 0, 0, 8000)]),
    "游标卡尺(实物图).tif": (side(80, 0.5), [row(CALIPER, 0, 0, 9000, 4000)]),
    "砝码(实物图).tif": (side(40, 1.0), [
        row(WEIGHT_10G, 0, 1000, 2800, 4000), row(WEIGHT_5G, 3300, 1800, 5500, 4000),
        row(WEIGHT_2G, 6000, 2400, 7600, 4000), row(WEIGHT_1G, 8100, 2800, 9300, 4000)]),
    "杆秤(实物图).tif": (side(80, 1.0), [
        row(RULER, 0, 1500, 14000, 2300), row(LINE, 2000, 0, 2000, 1500, "width=40"),
        row(LINE, 800, 2300, 800, 3600, "width=40"), row(HOOK_HEAVY, -1000, 3600, 2600, 7200),
        row(LINE, 9000, 2300, 9000, 3600, "width=40"), row(HEAVY, 7900, 3600, 10100, 5800, DARK)]),
    "钩码(实物图).tif": (side(20, 1.0), [row(HOOK_HEAVY, 0, 0, 2000, 2000)]),
    "钩码2(实物图).tif": (side(30, 1.0), [row(HEAVY, 0, 0, 2000, 1600), row(HEAVY, 0, 1700, 2000, 3300),
                                         row(HEAVY, 0, 3400, 2000, 5000)]),
    "螺钉(实物图).tif": (side(30, 0.5), [
        row(RECT, 1500, 1800, 8000, 3200, STEEL), row(RECT, 0, 800, 1500, 4200, "fill=8A9098")]
        + [row(LINE, 2200 + 600 * k, 1800, 2700 + 600 * k, 3200, "width=40") for k in range(9)]),
    "螺旋浆(实物图).tif": (side(40, 0.5), [
        row(ELLIPSE, 3600, 0, 5400, 4600, "fill=6A8FB0"), row(ELLIPSE, 3600, 4400, 5400, 9000, "fill=6A8FB0", "turn=0"),
        row(ELLIPSE, 0, 3600, 4600, 5400, "fill=6A8FB0"), row(ELLIPSE, 4400, 3600, 9000, 5400, "fill=6A8FB0"),
        row(CIRCLE, 3700, 3700, 5300, 5300, DARK)]),
    "潜艇(实物图).tif": (side(60, 0.5), [
        row(RECT, 4500, 800, 6800, 2600, "fill=55687A"), row(ELLIPSE, 0, 2000, 13000, 5200, "fill=55687A"),
        row(LINE, 6000, 800, 6000, -600, "width=80"), row(LINE, 6000, -600, 6800, -600, "width=80"),
        row(ELLIPSE, 12600, 2800, 13400, 4400, DARK)]
        + [row(CIRCLE, 2500 + 1600 * k, 3300, 3100 + 1600 * k, 3900, "fill=E0E8F0") for k in range(4)]),
    "手电筒(实物图).tif": (side(50, 1.0), [
        row(RECT, 3000, 1200, 11000, 3400, RED), row(TRAPEZOID, 500, 500, 3000, 4100, "fill=909AA4", "turn=27000"),
        row(RECT, 6500, 800, 7500, 1200, BLACK), row(LINE, 400, 700, 400, 3900, "width=120", "pen=F0D040")]
        + [row(LINE, 200, 2300, -2600, 2300 + dy, "pen=E0B000", "style=2") for dy in (-2000, -1000, 0, 1000, 2000)]),
    "铁球(实物图).tif": (side(30, 1.0), [row(BALL, 0, 0, 4000, 4000, "fill=5A5F66")]),
    "橡胶轮(实物图).tif": (side(30, 1.0), [
        row(CIRCLE, 0, 0, 6000, 6000, "fill=2A2A2A"), row(CIRCLE, 1400, 1400, 4600, 4600, "fill=B8BDC4"),
        row(CIRCLE, 2600, 2600, 3400, 3400, BLACK)]),
    "音叉(实物图).tif": (side(50, 1.0), [row(TUNING_FORK, 2000, 0, 7000, 6000), row(RECT, 0, 6000, 9000, 8500, WOOD)]),
    "子弹(实物图).tif": (side(20, 1.0), [
        row(ELLIPSE, 4000, 1000, 8500, 3000, "fill=B87333"), row(RECT, 0, 1000, 5500, 3000, "fill=C8A040"),
        row(RECT, 0, 800, 500, 3200, "fill=A08030")]),
    "条形磁铁(实物图).tif": (side(60, 0.5), [
        row(RECT, 0, 0, 5000, 2000, RED), row(RECT, 5000, 0, 10000, 2000, BLUE),
        text(2000, 250, "N", 22), text(7000, 250, "S", 22)]),
    # Two pole pieces whose faces the armature between them hollows.
    "电机磁铁(实物图).tif": (side(50, 0.5), [
        row(RECT, 0, 0, 4200, 5000, RED), row(RECT, 6800, 0, 11000, 5000, BLUE),
        row(CIRCLE, 3100, 100, 7900, 4900, "fill=FFFFFF"), row(CIRCLE, 4600, 1600, 6400, 3400, STEEL),
        text(900, 1800, "N", 22), text(9300, 1800, "S", 22)]),
    "坩埚钳(实物图).tif": (side(60, 1.0), [
        row(LINE, 0, 0, 9000, 2600, "width=100", "pen=6A7078"), row(LINE, 0, 2600, 9000, 0, "width=100", "pen=6A7078"),
        row(LINE, 9000, 2600, 10200, 1600, "width=100", "pen=6A7078"),
        row(LINE, 9000, 0, 10200, 1000, "width=100", "pen=6A7078"), row(CIRCLE, 4200, 1000, 4800, 1600, BLACK)]),
    # People, as lines, with what they act on.
    "人物-举.tif": (side(40, 1.0), figure(pose((3000, 1700), (3000, 2400), (3000, 5400), (2000, 1600), (1800, 300),
                                              (4000, 1600), (4200, 300), (2600, 7000), (2300, 8800), (3400, 7000),
                                              (3700, 8800)))
                   + [row(LINE, 0, 300, 6000, 300, "width=120"), row(RECT, 100, -700, 700, 1300, DARK),
                      row(RECT, 5300, -700, 5900, 1300, DARK), row(FLOOR, -500, 8900, 6500, 8900)]),
    "人物-拉.tif": (side(50, 1.0), figure(pose((2500, 1200), (2900, 1900), (4000, 4800), (4300, 3000), (5600, 3300),
                                              (4500, 3100), (5800, 3500), (3800, 6500), (2600, 8100), (4300, 6500),
                                              (3400, 8200)))
                   + [row(LINE, 5700, 3400, 10500, 6200, "width=80"), row(BLOCK, 10000, 5800, 13000, 8200),
                      row(FLOOR, 0, 8200, 14000, 8200)]),
    "人物-推.tif": (side(50, 1.0), figure(pose((4500, 1500), (4000, 2200), (2700, 5000), (5000, 3200), (6300, 3300),
                                              (5100, 3400), (6300, 3700), (2200, 6700), (1200, 8200), (3000, 6700),
                                              (2600, 8200)))
                   + [row(BLOCK, 6400, 2600, 10000, 8200), row(FLOOR, 0, 8200, 11000, 8200)]),
    "人物-砸.tif": (side(40, 1.0), figure(pose((3000, 1800), (3000, 2500), (3000, 5500), (2500, 1600), (2300, 400),
                                              (3500, 1600), (2500, 500), (2500, 7100), (2000, 8900), (3500, 7100),
                                              (4000, 8900)))
                   + [row(LINE, 2400, 450, 5000, -1500, "width=170", "pen=8A5A2A"),
                      row(RECT, 4500, -2400, 5800, -900, DARK), row(FLOOR, 0, 9000, 6500, 9000)]),
    "人物-走.tif": (side(40, 1.0), figure(pose((3000, 1200), (3000, 1900), (3000, 4900), (2300, 3300), (2000, 4600),
                                              (3700, 3300), (4300, 4400), (3800, 6500), (4300, 8200), (2400, 6500),
                                              (1600, 8000)))
                   + [row(FLOOR, 0, 8300, 6500, 8300)]),
    "人物-跳.tif": (side(40, 1.0), figure(pose((3000, 800), (3000, 1500), (3000, 4500), (2000, 700), (1500, -400),
                                              (4000, 700), (4500, -400), (2200, 5700), (2500, 6900), (3800, 5700),
                                              (3500, 6900)))
                   + [row(FLOOR, 0, 9500, 6500, 9500), row(LINE, 1500, 7600, 1500, 8800, "style=2"),
                      row(LINE, 3000, 7600, 3000, 8800, "style=2"), row(LINE, 4500, 7600, 4500, 8800, "style=2")]),
    "人物-跳2.tif": (side(50, 1.0), figure(pose((3000, 1000), (3300, 1700), (4300, 4400), (4500, 2500), (6000, 2400),
                                               (4200, 2800), (5800, 3100), (6000, 4600), (7600, 4800), (5800, 5000),
                                               (7400, 5400)))
                    + [row(FLOOR, 0, 8000, 10000, 8000)]
                    + [row(LINE, 500, 2600 + 700 * k, 2400, 2600 + 700 * k, "style=2") for k in range(3)]),
    "人物-坐.tif": (side(40, 1.0), figure(pose((2000, 800), (2000, 1500), (2000, 4500), (2700, 3000), (3800, 3300),
                                              (2500, 3100), (3600, 3600), (4000, 4500), (4000, 7300), (4000, 4700),
                                              (3800, 7300)))
                   + [row(DESK, 500, 4500, 3500, 7400), row(FLOOR, 0, 7400, 6000, 7400)]),
    "抛物体(实物图).tif": (side(60, 1.0), figure(pose((1500, 2200), (1500, 2900), (1500, 5900), (2200, 2100), (2700, 1000),
                                                 (800, 3800), (400, 5000), (1100, 7500), (700, 9200), (1900, 7500),
                                                 (2300, 9200)))
                      + [row(BALL, 2500, 300, 3300, 1100, DARK), row(ARC, 3000, 800, 12000, 8500, "style=2"),
                         row(FLOOR, 0, 9300, 13000, 9300)]),
}


def table():
    """The picture table as the writer reads it."""
    from gen_object_packages import writer_table

    return writer_table(("picture %s %d" % (name, pixels), rows) for name, (pixels, rows) in PICTURES.items())


def build_tool():
    from gen_object_packages import build_writer

    return build_writer("dravix_physicspictures", "gen_physics_package")


def draw_pictures(folder, tool=None):
    """Writes every picture of the table into folder."""
    tool = tool or build_tool()
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen", ASAN_OPTIONS="detect_leaks=0")
    subprocess.run([tool, folder], input=table().encode("utf-8"), check=True, env=env)


def physics_pictures(tool=None):
    """name -> TIFF bytes of every picture of the table."""
    with tempfile.TemporaryDirectory() as folder:
        draw_pictures(folder, tool)
        out = {}
        for name in PICTURES:
            with open(os.path.join(folder, name), "rb") as f:
                out[name] = f.read()
    return out


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("folder")
    parser.add_argument("--tool", help="the picture writer (built when not given)")
    args = parser.parse_args()
    os.makedirs(args.folder, exist_ok=True)
    draw_pictures(args.folder, args.tool)
    print("%d pictures written to %s" % (len(PICTURES), args.folder))


if __name__ == "__main__":
    sys.exit(main())
