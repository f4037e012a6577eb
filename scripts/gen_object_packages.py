#!/usr/bin/env python3
"""Writes the object packages core/resources/Physics.dat and chemistry.dat.

An object package is the bytes "NLOPKG", a u32 version 0x01000000, a u32
entry count, a u32 package length (all little-endian), then one 50-byte
directory entry per file (a 42-byte GB2312 name padded with NUL bytes, a u32
data offset, a u32 size) and the files, in directory order without gaps.

Physics.dat holds 64 little-endian TIFF pictures, at most 400 pixels a side
in palette colours: a public-domain drawing of Debian's openclipart-svg where
the table below names one (rendered by rsvg-convert of librsvg2-bin,
deflate-compressed), else the picture that scripts/gen_physics_package.py
composes of the editor's own objects (apparatus, meters, magnets, and
people drawn as lines with what they act on). chemistry.dat holds the 22
whole-set object-group files that scripts/gen_chemistry_package.py composes
of the editor's own apparatus.

The Debian packages it needs are installed when it runs (scripts/deps.sh,
DRAVIX_GENERATOR_PACKAGES), never by CI.

    scripts/gen_object_packages.py [--out folder]
"""
import argparse
import io
import os
import struct
import subprocess
import sys
import tempfile

TOP = os.path.abspath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
CLIPART = "/usr/share/openclipart/svg"
MAX_SIDE = 400
HEAD, ENTRY, NAME = 18, 50, 42

# The physics pictures in package order, each with the drawing it is made
# from (a path below the clip-art folder), or None for one composed of the
# editor's objects (scripts/gen_physics_package.py).
PHYSICS = [
    ("安培表(实物图).tif", None),
    ("半圆导体球(实物图).tif", None),
    ("打点计时器(实物图).tif", None),
    ("弹簧秤(实物图).tif", None),
    ("导体球(实物图).tif", None),
    ("灯泡(实物图).tif", "electronics/bulb/lightbulb_jon_phillips_01.svg"),
    ("电灯(实物图).tif", "office/desk_lamp_gerald_g._01.svg"),
    ("电度表(实物图).tif", None),
    ("电流表(实物图).tif", None),
    ("电源1(实物图).tif", "electronics/battery/battery_01.svg"),
    ("电源2(实物图).tif", "electronics/battery/battery_snuatautisticido_01.svg"),
    ("电阻箱(实物图).tif", None),
    ("法拉第圆筒(实物图).tif", None),
    ("伏特表(实物图).tif", None),
    ("坩埚钳(实物图).tif", None),
    ("感应线圈(实物图).tif", None),
    ("滑动变阻(实物图).tif", None),
    ("开关(实物图).tif", None),
    ("秒表(实物图).tif", "recreation/sports/cronometro_mauro_olivo_01.svg"),
    ("示教表(实物图).tif", None),
    ("天平(实物图).tif", "science/scale_01.svg"),
    ("万用表(实物图).tif", None),
    ("验电器(实物图).tif", None),
    ("游标卡尺(实物图).tif", None),
    ("砝码(实物图).tif", None),
    ("飞机侧视(实物图).tif", "transportation/vehicles/airplane_nicu_buculei_01.svg"),
    ("飞机俯视(实物图).tif", "transportation/vehicles/aircraft_jarno_vasamaa1.svg"),
    ("杆秤(实物图).tif", None),
    ("钩码2(实物图).tif", None),
    ("钩码(实物图).tif", None),
    ("火箭(实物图).tif", "transportation/vehicles/rocket.svg"),
    ("剪刀(实物图).tif", "education/scissors_02.svg"),
    ("轿车(实物图).tif", "transportation/vehicles/car.svg"),
    ("静电计(实物图).tif", None),
    ("蜡烛(实物图).tif", "unsorted/candela.svg"),
    ("榔头(实物图).tif", "tools/hammer_nicu_buculei_01.svg"),
    ("螺钉(实物图).tif", None),
    ("螺旋浆(实物图).tif", None),
    ("汽车(实物图).tif", "transportation/vehicles/bus_01.svg"),
    ("潜艇(实物图).tif", None),
    ("手电筒(实物图).tif", None),
    ("铁球(实物图).tif", None),
    ("铁轮(实物图).tif", "tools/ruota_dentata_grigia_arc_01.svg"),
    ("线圈(实物图).tif", "electronics/bobine_czara1_christophe_01.svg"),
    ("橡胶轮(实物图).tif", None),
    ("小车(实物图).tif", "recreation/toys/wagon_01.svg"),
    ("音叉(实物图).tif", None),
    ("炸弹(实物图).tif", "tools/weapons/bomb_01.svg"),
    ("子弹(实物图).tif", None),
    ("足球(实物图).tif", "recreation/sports/soccer_ball_ganson.svg"),
    ("条形磁铁(实物图).tif", None),
    ("U型磁铁(实物图).tif", "tools/calamita_architetto_fran_01.svg"),
    ("电机磁铁(实物图).tif", None),
    ("小磁针(实物图).tif", "tools/bussola_mauro_olivo_01.svg"),
    ("人物-举.tif", None),
    ("人物-拉.tif", None),
    ("抛物体(实物图).tif", None),
    ("人物-跑.tif", "recreation/runner_simple_with_wake_marks_01.svg"),
    ("人物-跳2.tif", None),
    ("人物-跳.tif", None),
    ("人物-推.tif", None),
    ("人物-砸.tif", None),
    ("人物-走.tif", None),
    ("人物-坐.tif", None),
]



def install_generator_tools():
    deps = os.path.join(TOP, "scripts", "deps.sh")
    subprocess.run(["bash", "-c", 'source "$0" && dravix_install_generator_tools', deps], check=True)


def package(entries):
    """The package bytes of (name, data) pairs."""
    offset = HEAD + ENTRY * len(entries)
    total = offset + sum(len(d) for _, d in entries)
    out = bytearray(b"NLOPKG" + struct.pack("<III", 0x01000000, len(entries), total))
    for name, data in entries:
        raw = name.encode("gb2312")
        if len(raw) > NAME:
            raise ValueError("entry name longer than %d bytes: %s" % (NAME, name))
        out += raw.ljust(NAME, b"\0") + struct.pack("<II", offset, len(data))
        offset += len(data)
    for _, data in entries:
        out += data
    assert len(out) == total
    return bytes(out)


def writer_table(groups):
    """The table a writer of the editor reads: each group's head line, then a
    line of blank-separated values per row."""
    lines = []
    for head, rows in groups:
        lines.append(head)
        for r in rows:
            lines.append(" ".join(str(v) for v in r))
    return "\n".join(lines) + "\n"


def build_writer(target, folder):
    """A writer program built with the core in DRAVIX_GEN_BUILD_DIR (default:
    build-test of the worktree, configured when missing)."""
    build = os.environ.get("DRAVIX_GEN_BUILD_DIR", os.path.join(TOP, "build-test"))
    if not os.path.exists(os.path.join(build, "CMakeCache.txt")):
        subprocess.run(["cmake", "-S", TOP, "-B", build, "-G", "Ninja", "-DCMAKE_BUILD_TYPE=Release"], check=True)
    subprocess.run(["cmake", "--build", build, "--target", target, "--parallel", "3"], check=True)
    return os.path.join(build, "scripts", folder, target)


def fit(image):
    """The image within MAX_SIDE pixels a side, on white."""
    from PIL import Image
    image = image.convert("RGBA")
    box = image.getbbox()
    if box:
        image = image.crop(box)
    scale = min(1.0, MAX_SIDE / max(image.size))
    size = (max(1, round(image.width * scale)), max(1, round(image.height * scale)))
    image = image.resize(size, Image.LANCZOS)
    white = Image.new("RGBA", image.size, (255, 255, 255, 255))
    return Image.alpha_composite(white, image).convert("RGB")


def drawing(svg):
    from PIL import Image
    png = subprocess.run(["rsvg-convert", "-a", "-w", str(MAX_SIDE), "-h", str(MAX_SIDE), os.path.join(CLIPART, svg)],
                         check=True, stdout=subprocess.PIPE).stdout
    return fit(Image.open(io.BytesIO(png)))


def tiff(image):
    """Little-endian TIFF of palette colours, deflate-compressed."""
    from PIL import Image
    small = image.convert("P", palette=Image.ADAPTIVE, colors=64)
    out = io.BytesIO()
    small.save(out, format="TIFF", compression="tiff_deflate")
    data = out.getvalue()
    assert data[:4] == b"II*\0", "a little-endian TIFF"
    return data


def physics_package(tool=None):
    from gen_physics_package import physics_pictures

    composed = physics_pictures(tool)
    missing = [name for name, svg in PHYSICS if not svg and name not in composed]
    if missing:
        raise ValueError("no drawing and no composed picture for " + ", ".join(missing))
    return package([(name, tiff(drawing(svg)) if svg else composed[name]) for name, svg in PHYSICS])


def chemistry_package():
    from gen_chemistry_package import chemistry_package as sets

    return sets()


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--out", default=os.path.join(TOP, "core", "resources"))
    args = parser.parse_args()
    install_generator_tools()
    for name, data in (("Physics.dat", physics_package()), ("chemistry.dat", chemistry_package())):
        with open(os.path.join(args.out, name), "wb") as f:
            f.write(data)
        print("%s: %d bytes" % (name, len(data)))


if __name__ == "__main__":
    sys.exit(main())
