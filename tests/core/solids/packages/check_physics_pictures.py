#!/usr/bin/env python3
"""Draws the physics package's pictures that scripts/gen_physics_package.py
composes of the editor's objects, with the writer of this build, and has the
writer compare each with its entry of the Physics.dat compiled into the core;
then checks that every entry of the package has a source, a clip-art drawing
or a composed picture, so that no name plate is left.

    check_physics_pictures.py <writer>
"""
import os
import subprocess
import sys

TOP = os.path.abspath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", ".."))
sys.path.insert(0, os.path.join(TOP, "scripts"))

from gen_object_packages import PHYSICS  # noqa: E402
from gen_physics_package import PICTURES, table  # noqa: E402


def main():
    writer = sys.argv[1]
    without = [name for name, svg in PHYSICS if not svg and name not in PICTURES]
    assert not without, "entries without a source: " + ", ".join(without)
    unknown = [name for name in PICTURES if name not in dict(PHYSICS)]
    assert not unknown, "composed pictures the package does not hold: " + ", ".join(unknown)
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
    subprocess.run([writer, "--check"], input=table().encode("utf-8"), check=True, env=env)
    print("%d composed pictures match the package" % len(PICTURES))


if __name__ == "__main__":
    main()
